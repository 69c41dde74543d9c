#pragma once

#include "engine/Ref.h"
#include "ui/Panel.h"
#include "ui/action/ActionHandle.h"

class FlipPicture;
class Label;
class MovieClipParticle;
class Picture;
class ProgressBarH;
class TimeLine;
struct HandlerLobbyEvent;

/// Raised by a room card on itself.
struct PanelRoomItemEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(ICON_SELECTED);
};

/// One room's card in the lobby or, with the room id 0, the card that promises more rooms.
class PanelRoomItem : public Panel {
public:
    /// From the card's centre, y up.
    static constexpr Point PLAY_NOW_MC_OFFSET{120, -130};

    bool postAttachedFromXml() override;

    /// Shows the room as HandlerLobby has it now.
    void setRoomId(int32_t roomId);
    [[nodiscard]] int32_t getRoomId() const { return m_roomId; }
    [[nodiscard]] int32_t getThemeResId() const { return m_themeResId; }
    [[nodiscard]] bool isUnlocked() const { return m_unlocked; }

    /// How much of the theme's packages has come, 0 to 1.
    void setLoadingProgress(float fraction);
    void updatePlayerNum(int32_t players);
    /// While the guide runs, every room but its own looks locked.
    void setThemeState(bool newbie);
    /// Fits the touch area to the card's scale.
    void updateBtnMaskSize();

    void showLockHint();
    void playHint();
    /// The pulse of a card that has been chosen.
    engine::Ref<TimeLine> createSelATL();
    /// Plays `clip` once, and leaves it on the card.
    engine::Ref<TimeLine> createPlayNowATL(engine::Ref<MovieClipParticle> clip);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelRoomItem>(); }

private:
    void updateRoomState(bool unlocked, int32_t level);
    void updateLoadState();
    void updateCollectionProgress();
    void onPlayerNumberUpdated(const HandlerLobbyEvent& event);
    void onMaskTouched();
    void watchTouch();

    Picture* m_PicTheme = nullptr;
    FlipPicture* m_PicTitle = nullptr;
    IWindow* m_PicInfo = nullptr;
    Label* m_LblPlayerNum = nullptr;
    IWindow* m_PicCollection = nullptr;
    Label* m_LblCollectionProgress = nullptr;
    IWindow* m_PicComing = nullptr;
    IWindow* m_BtnMask = nullptr;
    Picture* m_PicRoomFlag = nullptr;
    IWindow* m_PicNoBoost = nullptr;
    IWindow* m_PanelPreloading = nullptr;
    ProgressBarH* m_PbrDownloadProgress = nullptr;
    Label* m_LblProgress = nullptr;
    IWindow* m_PanelStars = nullptr;
    Picture* m_PicLock = nullptr;
    Label* m_LblUnlockDes = nullptr;
    Picture* m_lockCopy = nullptr;

    Rect m_wholeInfo;  ///< With the collection.
    int32_t m_roomId = 0;
    int32_t m_themeResId = 0;
    bool m_unlocked = false;
    ActionHandle m_lockHint{this};
};
