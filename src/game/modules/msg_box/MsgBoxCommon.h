#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

class Label;
class ToggleButton;

/// The box for any question or notice:
///
///     MsgBoxCommon& box = MsgBoxCommon::getInstance();
///     box.setupUi(message, title, MsgBoxCommon::kYes | MsgBoxCommon::kNo);
///     box.show(this, &PanelLobby::onExitAnswered);
class MsgBoxCommon : public MsgBoxBase, public SharedWindow<MsgBoxCommon> {
public:
    // The parts that can be shown.
    static constexpr uint32_t kYes = 1;
    static constexpr uint32_t kNo = 2;
    static constexpr uint32_t kOk = 4;
    static constexpr uint32_t kClose = 8;
    static constexpr uint32_t kCheckBox = 16;

    // Translated once the box exists.
    static inline std::string STR_YES;
    static inline std::string STR_OK;
    static inline std::string STR_NO;
    static inline std::string STR_CANCEL;
    static inline std::string STR_CHECK_BOX;

    MsgBoxCommon();

    void setupUi(const std::string& message, const std::string& title, uint32_t parts,
                 const std::string& yesText = STR_YES, const std::string& okText = STR_OK,
                 const std::string& noText = STR_NO, const std::string& checkBoxText = STR_CHECK_BOX,
                 bool checked = false);
    [[nodiscard]] bool isChecked() const;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxCommon>(); }
    bool onInitialized() override;
    void onBtnCloseClicked() override { finish(MsgBoxEvent::BUTTON::CLOSE); }

private:
    Label* m_LblTitle = nullptr;
    Label* m_LblMessage = nullptr;
    Button* m_BtnYes = nullptr;
    Button* m_BtnOk = nullptr;
    Button* m_BtnNo = nullptr;
    Label* m_LblCheckBoxMsg = nullptr;
    ToggleButton* m_TgbCheckBox = nullptr;
};
