#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/modules/game_setting/GameSettingMgr.h"

#include <functional>
#include <map>

class Label;
class ToggleButton;
struct HandlerBindEvent;

/// The settings: the switches, the player's account and the ways to get help on one page, and the game's version and
/// legal pages on another.
class DialogGameSetting : public DialogBase, public SharedWindow<DialogGameSetting> {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogGameSetting>(); }
    // The subjects of e-mails to the support.
    static constexpr const char* TITLE_PURCHASING_ISSUE = "Purchasing Issue";
    static constexpr const char* TITLE_CONNECTION_ISSUE = "Connection Issue";
    static constexpr const char* TITLE_OTHER_PROBLEM = "Other Problem";
    static constexpr const char* TITLE_GIVE_FEEDBACK = "Give Feedback";

    DialogGameSetting() : DialogBase("ui/huds/1280x720/settings.xml") {}

    /// Shows the stored settings and the current account. Nothing happens before the first showing.
    void updateUi();

protected:
    bool onInitialized() override;
    void onShow() override;
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

private:
    Button* bindButton(std::string_view path, std::function<void()> onClicked);
    void bindSwitches();
    void bindAccount();
    void bindSupport();
    void bindAbout();
    void bindGmPanel(IWindow& page);

    void onBtnNotifyChecked();
    void onBtnBindClicked();
    void onBindResult(const HandlerBindEvent& event);

    std::map<GAME_SETTING, ToggleButton*> m_switches;
    Label* m_LblVornId = nullptr;
    Label* m_LblName = nullptr;
    Button* m_BtnLogin = nullptr;
    Button* m_BtnBind = nullptr;
    IWindow* m_PanelSendMail = nullptr;
};
