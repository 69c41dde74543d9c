#pragma once

#include "base/Clock.h"
#include "game/custom_controls/Carousel.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/lobby/PanelRoomItem.h"
#include "ui/timeline/TimeLineHandle.h"

class ActionCombine;
class PreLoadingMgrEvent;

/// Raised by a room list on itself, for an unlocked room.
struct PanelRoomInfoListEvent : IEvent {
    PanelRoomInfoListEvent(std::string_view id, int32_t room) : IEvent(id), roomId(room) {}

    EVENT_ID(MENU_START_SELECTED);  ///< The room has been chosen.
    EVENT_ID(MENU_SELECTED);        ///< Its card has finished its pulse.

    int32_t roomId;
};

/// The carousel of one tab's bingo rooms, in the server's order. It keeps the background on the theme of the room in
/// the middle.
class PanelRoomInfoList : public Panel {
public:
    PanelRoomInfoList();
    ~PanelRoomInfoList() override;

    bool postAttachedFromXml() override;

    void setRoomType(HandlerLobby::ROOM_TYPE type);
    /// Fills the cards anew and goes back to the first.
    void initRoomList();

    /// Does what a tap on the room's card does.
    void setSelectedRoom(int32_t roomId);
    // Null when there is none.
    [[nodiscard]] PanelRoomItem* getRoomIcon(int index) const { return m_carousel.getItem(index); }
    [[nodiscard]] PanelRoomItem* findRoomIcon(int32_t roomId) const;
    /// -1 and 0 before any choice.
    [[nodiscard]] int getSelectedRoomIndex() const { return m_carousel.indexOf(m_selected); }
    [[nodiscard]] int32_t getSelectedRoomId() const { return m_selected ? m_selected->getRoomId() : 0; }
    [[nodiscard]] bool isPlayingSelAct() const { return m_selectedAct.isActive(); }

    /// Turns the title of the room in the middle.
    void playHint();
    /// While the guide runs, the list stands still and only the guide's room looks open.
    void showNewbiePanel(bool shown);
    /// Asks for the numbers of players in the rooms in view, at most every ten seconds.
    void requestUpdateRoomPlayerNum();
    void updateCurrThemeBgRes() { setNextThemeBgRes(m_carousel.getPage()); }

    // The way into a room and back. Angles are radians.
    void setCurrItemScale(float angleX, float angleY);
    void playSlideOutAct(ActionCombine& combine);
    void playSlideInAct(ActionCombine& combine);
    void restoreCurrItem();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelRoomInfoList>(); }

private:
    void bindCarousel();
    void internalUpdateView();
    void onPageChosen(const CarouselEvent& event);
    void onPageReached();
    void showPlayNow();
    void hidePlayNow();
    void setNextThemeBgRes(int page);
    void onLevelUpdated();
    void onLoadingProgress(const PreLoadingMgrEvent& event);
    void setThemeResLoadingProgress(int32_t themeResId, float fraction);
    void onIconSelected(IEvent& event);
    void setSelectedRoomSprite(PanelRoomItem& item);
    void playSelectedAct(PanelRoomItem& item, float delay);
    void addSlideOutAct(ActionCombine& combine, int index, bool in);

    Carousel<PanelRoomItem> m_carousel;
    HandlerLobby::ROOM_TYPE m_roomType{};
    PanelRoomItem* m_selected = nullptr;
    engine::Ref<MovieClipParticle> m_playNowClip;
    Clock::Duration m_lastPlayerNumRequest = Clock::monotonic();
    TimeLineHandle m_selectedAct{this};
    TimeLineHandle m_playNow{this};
};
