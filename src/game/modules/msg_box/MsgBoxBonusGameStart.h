#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

class Label;
class Picture;

/// Welcomes the player to a mini game and tells its rules. Only its start button closes it.
class MsgBoxBonusGameStart : public MsgBoxBase, public SharedWindow<MsgBoxBonusGameStart> {
public:
    MsgBoxBonusGameStart() : MsgBoxBase("ui/huds/1280x720/MsgBoxBonusGameStart.xml") {}

    /// `backgroundImage` is the path of a loose image, or empty. It is freed when the box closes.
    void setupUi(const std::string& welcome, const std::string& description, const std::string& backgroundImage);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxBonusGameStart>(); }
    bool onInitialized() override;
    void onClose() override { destoryBg(); }
    bool onKeyPressed(KEY_CODE code) override { return code == KEY_CODE::BACK; }

private:
    void updateBg(const std::string& path);
    void destoryBg();

    Picture* m_PicBg = nullptr;
    Label* m_LblWelcome = nullptr;
    Label* m_LblDesc = nullptr;
    std::string m_bgPath;
};
