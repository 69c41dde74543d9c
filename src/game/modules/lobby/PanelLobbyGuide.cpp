/*
 * Ties the lobby to the guide for new players, with guide events and the end of a scene change
 * coming in and a mask, a dialog or a hint going out. resumeGuide picks the stage: an open offer
 * masks the screen and schedules the entry dialogs, a running guide marks the normal room list,
 * and otherwise the guide's tasks may be checked. The answer to the offer then sets or clears the
 * marks on that list.
 */
#include "game/modules/lobby/PanelLobby.h"

#include "game/custom_controls/PanelNewbie.h"
#include "game/modules/lobby/PanelRoomInfoList.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/newbie/DialogNewbie.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/scene/SceneMgr.h"
#include "ui/UiSystem.h"

// The lobby's part in the guide for new players.

using enum PanelBottomTabBar::TAB_DEFINE;

namespace {

// The numbers are sent to the server log as they stand, so renumbering a step changes what is
// logged.
enum class OfferStep : uint32_t { Shown = 0, Accepted = 1, Refused = 2 };

void logOffer(OfferStep step)
{
    HandlerMise::getInstance().serverLog(MsgLog::EVENT_TYPE::NewbieGuide, static_cast<uint32_t>(step));
}

}  // namespace

void PanelLobby::bindGuide()
{
    // The hint leaves the lobby's tree and is owned here, because onShowTaskHint puts it on
    // whichever screen is current.
    m_PanelNewbie = detachChild(requireChild<PanelNewbie>("m_PanelNewbie"));

    using Event = HandlerNewbieEvent;
    HandlerNewbie& guide = HandlerNewbie::getInstance();
    guide.registerEvent(Event::NEWBIE_EVENT_OFFERED, this, &PanelLobby::resumeGuide);
    guide.registerEvent(Event::NEWBIE_EVENT_CONTINUE, this, &PanelLobby::onContinueNewbieHelp);
    guide.registerEvent(Event::NEWBIE_EVENT_CANCEL, this, &PanelLobby::onCancelNewbieHelp);
    guide.registerEvent(Event::NEWBIE_EVENT_SHOW_TASK_HINT, this, &PanelLobby::onShowTaskHint);
    // Only by then has the top bar put itself on the screen, and a mask must cover it.
    SceneMgr::getInstance().registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this, &PanelLobby::resumeGuide);
}

void PanelLobby::resumeGuide()
{
    if (UiSystem::getInstance().getCurrentScreen() != getParent())
        return;
    HandlerNewbie& guide = HandlerNewbie::getInstance();
    if (guide.checkNewbieHelpShow()) {
        // However often the offer comes, only its dialog lifts the mask.
        guide.maskFullScreen();
        scheduleEntryDialogs();
    } else if (guide.isNewbieHelp()) {
        m_roomLists[TAB_NORMAL]->showNewbiePanel(true);
    } else if (HandlerLobby::getInstance().isShowDialog()) {
        guide.checkNewbieTask();
    }
}

void PanelLobby::showGuideOffer()
{
    logOffer(OfferStep::Shown);
    DialogNewbie::getInstance().show();
    HandlerNewbie::getInstance().setNewbieHelpShow(false);
}

void PanelLobby::onContinueNewbieHelp()
{
    // The tab is changed first, so that the list marked next is the one in view.
    selectTab(TAB_NORMAL);
    m_roomLists[TAB_NORMAL]->showNewbiePanel(true);
    logOffer(OfferStep::Accepted);
}

void PanelLobby::onCancelNewbieHelp()
{
    m_roomLists[TAB_NORMAL]->showNewbiePanel(false);
    HandlerNewbie::getInstance().checkNewbieTask();
    logOffer(OfferStep::Refused);
}

void PanelLobby::onShowTaskHint(const HandlerNewbieEvent& event)
{
    if (!m_PanelNewbie)
        return;
    m_PanelNewbie->showHint(event.show, true);
    // Without a screen, or when the hint is to go, it is only detached; m_PanelNewbie keeps it for
    // the next event.
    if (IScreen* screen = UiSystem::getInstance().getCurrentScreen(); screen && event.show)
        screen->addChild(m_PanelNewbie.get());
    else
        m_PanelNewbie->removeFromParent();
}
