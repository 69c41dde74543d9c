/*
 * Declares the chat dialog and what it keeps between calls: pointers to widgets of its layout, the
 * two bubble templates and the bubbles now in the list. The widget pointers are filled by the bind
 * methods during initialization, and the other methods use them without a check.
 */
#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/modules/in_game/HandlerGame.h"

#include <array>
#include <deque>

class DynamicallyScrollContainer;
class PanelTalkMessage;
class RichEditBox;
class TabBar;
class ToggleButton;

/// The room's chat, and its settings. It keeps the newest lines, also while it is closed.
class DialogTalk : public DialogBase, public SharedWindow<DialogTalk> {
public:
    static constexpr size_t kMostBubbles = 30;

    DialogTalk() : DialogBase("ui/huds/1280x720/chat.xml") {}
    ~DialogTalk() override;

    /// With `refresh` the list scrolls to the new line.
    void AddTalkMessage(const HandlerGame::TALK_MESSAGE_INFO_tag& line, bool own, bool refresh);
    /// Keeps the list's relative scroll position.
    void setFontSize(int size);

protected:
    bool onInitialized() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogTalk>(); }
    void onShow() override;
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

private:
    // The first size is the default. The layout needs one numbered button for each entry, so the
    // two have to change together.
    static constexpr std::array kFontSizes{30, 40, 50};

    bool bindList();
    void bindInput();
    void bindSettings();
    void scrollToNewest();

    void onBtnSendClicked();
    void onTalk(const HandlerGameEvent& event);
    void chooseFontSize(int size);
    void chooseListShown(bool shown);
    void chooseNotification(bool on);

    DynamicallyScrollContainer* m_ScrollContainer = nullptr;
    RichEditBox* m_EditBoxInput = nullptr;
    TabBar* m_TabBar = nullptr;
    IWindow* m_LblNotifyOn = nullptr;
    IWindow* m_LblNotifyOff = nullptr;
    Button* m_BtnHideAll = nullptr;
    Button* m_BtnShowAll = nullptr;
    std::array<Button*, kFontSizes.size()> m_fontButtons{};

    // Templates from which each new bubble is created.
    LayoutXml m_leftBubble;
    LayoutXml m_rightBubble;
    // Oldest first. The pointers do not own the bubbles; an entry has to go when its bubble leaves
    // the container.
    std::deque<PanelTalkMessage*> m_bubbles;
    int m_fontSize = kFontSizes[0];
};
