#pragma once

#include "game/custom_controls/SharedWindow.h"
#include "game/scene/SceneIds.h"
#include "ui/Panel.h"
#include "ui/action/ProtectedAction.h"

#include <memory>

class Label;
class PanelCardInfoArea;
class PanelMiniGameStars;
class Picture;
class RoomStateDisplay;
struct HandlerGameEvent;
struct HandlerRoomEvent;

/// What the player sees of a bingo room between their rounds: its state, the pages for buying cards and for the last
/// round's rewards, the star meter and the way to the boost shop. It slides away for the table, and back after it.
class PanelRoom : public Panel, public SharedWindow<PanelRoom> {
public:
    PanelRoom();
    ~PanelRoom() override;

    static bool isInited() { return hasInstance(); }
    bool onCreated();
    bool postAttachedFromXml() override;

    void onEnterScreen();
    void onExitScreen();

    /// Ends on the table, or slides back when no round has started after all.
    void playEnterGameAct();
    void playLeaveGameAct();
    void resetChildPos();

    bool isCountDown() const;
    /// While the big number shows, the end of its count starts the slide to the table; the round's start does not.
    bool isPlayCountDownMc() const;

    void updateClientBingoTimes();
    PanelCardInfoArea& getCardInfoArea() const { return *m_PaneCardInfoArea; }
    PanelMiniGameStars& getMiniGameStars() const { return *m_PanelMiniGameStars; }
    Point getBuyPropBtnScreenPos() const;
    Point getBuyPropBtnScreenCenterPos() const;

protected:
    /// It draws as a panel does: its parts slide through their own positions.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelRoom>(); }
    bool onKeyPressed(KEY_CODE code) override;

private:
    void listen();
    /// On screen, and not being folded in or out.
    bool isInFullView() const;
    void updateRoomState();
    void showThemeTitle();
    void updatePropCount();
    void updateBuyPropCaption();

    void onEnterRoom(const HandlerRoomEvent& event);
    void onLeaveRoom();
    void onUpdateRoomState();
    void onCountDownOver();
    void onGameOver();
    void onReportNum(const HandlerGameEvent& event);
    void onScreenSwitched();
    void onActSlideOutStopped();
    void onBuyPropClicked();

    PanelCardInfoArea* m_PaneCardInfoArea = nullptr;
    Picture* m_PicThemeTitle = nullptr;
    Panel* m_PanelOperateArea = nullptr;
    PanelMiniGameStars* m_PanelMiniGameStars = nullptr;
    Label* m_LblBtnBuy = nullptr;
    Picture* m_PicRandomProp = nullptr;
    Label* m_LblPropCounts = nullptr;
    std::unique_ptr<RoomStateDisplay> m_stateDisplay;

    Point m_areaHome;
    Point m_operateHome;
    Point m_titleHome;
    SCENE_IDS m_lastSceneSeen = SCENE_IDS::NONE;
    bool m_onScreen = false;
    bool m_slidingOut = false;
    bool m_summaryPending = false;
    bool m_roundOverSoundPending = false;
    ProtectedActionHandle m_slide{this};
    ProtectedActionHandle m_captionPulse{this};
};
