#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

class Label;

/// Tells of a failure, with one button that leads on and one that opens the live support.
class MsgBoxError : public MsgBoxBase, public SharedWindow<MsgBoxError> {
public:
    static constexpr const char* STR_OK = "OK";

    MsgBoxError() : MsgBoxBase("ui/huds/1280x720/MsgBoxError.xml") {}

    /// An empty `errorId` hides its line.
    void setupUi(const std::string& title, const std::string& errorId, const std::string& description,
                 const std::string& buttonText = STR_OK);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxError>(); }
    bool onInitialized() override;

private:
    Label* m_LblTitle = nullptr;
    Label* m_LbErrorId = nullptr;
    Label* m_LbErrorDes = nullptr;
    Button* m_BtnOk = nullptr;
};
