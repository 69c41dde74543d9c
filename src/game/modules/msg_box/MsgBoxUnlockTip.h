#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

#include <deque>

class Label;
class Picture;
struct SceneSwitchActEvent;

/// Announces a room or slot theme that has opened, offers to go there, and names the next one to open. Each showing
/// takes the oldest notice that is waiting.
class MsgBoxUnlockTip : public MsgBoxBase, public SharedWindow<MsgBoxUnlockTip> {
public:
    enum class UNLOCK_TYPE : int32_t {
        INFO_KEY = 0,  ///< The id is a level of config/unlockInfo.xml, and the box keeps what it showed last.
        THEME = 1,     ///< The id is a room's or a slot theme's.
    };

    MsgBoxUnlockTip() : MsgBoxBase("ui/huds/1280x720/MsgBoxUnlock.xml", MSGBOX_TYPE::UNLOCK) {}

    /// Queues the box with a notice of this room or slot theme. Without a running UI it does nothing.
    static void announce(int32_t id);
    /// Adds a notice for a later showing; queue the box once for each.
    void setupUi(UNLOCK_TYPE kind, int32_t id) { m_pending.push_back({kind, id}); }
    /// Not while the player has prize cards to pick.
    [[nodiscard]] bool isAutoPopUp() const override;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxUnlockTip>(); }
    bool onInitialized() override;
    void onShow() override;
    void onBtnCloseClicked() override;

private:
    struct UNLOCK_INFO_tag {
        UNLOCK_TYPE kind;
        int32_t id;
    };

    void showUnlocked(int32_t id);
    void showNextUnlock(const std::string& pattern);
    void onBtnPlayNowClicked();
    void onSwitchActStop(const SceneSwitchActEvent& event);
    void jump();
    void stopWaitingToJump();

    IWindow* m_PanelMask = nullptr;
    Label* m_LblUnlockDes = nullptr;
    Label* m_LblNextUnlockDes = nullptr;
    Picture* m_PicUnlockSlot = nullptr;
    Picture* m_PicUnlockBingo = nullptr;
    Picture* m_PicNextUnlcoBingo = nullptr;
    Picture* m_PicNextUnlockSlot = nullptr;
    std::deque<UNLOCK_INFO_tag> m_pending;
    int32_t m_targetId = 0;    ///< Of the notice on the screen.
    int32_t m_jumpTarget = 0;  ///< Of the notice on which Play Now was pressed.
};
