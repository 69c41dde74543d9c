/*
 * Runs the new player's guide: a main round that is offered and can be refused, and shorter
 * lessons on lucky 7, tasks and boosts. Server messages set the flags in m_parts, and the scripted
 * steps are loaded from XML. doNewbieHelpStep enters a step, perform turns its action into events
 * for the screens, and a timer moves on from automatic steps. The guide's dialogs report back
 * here, and the end of each part is sent to the server. One current step and one timer serve all
 * the parts.
 */
#include "game/modules/newbie/HandlerNewbie.h"

#include "base/LogUtil.h"
#include "base/Lookup.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/star/DialogStar.h"
#include "game/modules/star/HandlerStar.h"
#include "game/utils/TimerDispatcher.h"
#include "protocol/NewbieMessages.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"

#include <utility>

namespace {

using Event = HandlerNewbieEvent;
using Over = MsgNewbiesHelpOver::Step;

// The analytics count the offer, its acceptance and its refusal before the script's steps.
constexpr int32_t kLogStepShift = 3;
// With the shift, steps 1 to 98 are logged as 4 to 101.
constexpr int32_t kLastLoggedStep = 98;
// Lies above the highest shifted step, 101, so the two cannot be confused.
constexpr uint32_t kLogGuideOver = 999;

// Direct children are asked first, then each child's subtree in turn. If an id occurs more than
// once, the first one met in that order is returned.
IWindow* findDescendant(const IWindow& window, std::string_view id)
{
    if (IWindow* child = window.findChildById(id))
        return child;
    for (const IWindow* child : window.getChildren()) {
        if (IWindow* found = findDescendant(*child, id))
            return found;
    }
    return nullptr;
}

// Each part between dots is looked for at any depth below the window found for the part before it,
// so "a.b" finds some b beneath a. A part that is not found makes the next call start from null,
// and the whole path yields null.
IWindow* findByPath(const IWindow* root, std::string_view path)
{
    if (!root || path.empty())
        return nullptr;
    const size_t dot = path.find('.');
    IWindow* first = findDescendant(*root, path.substr(0, dot));
    return dot == std::string_view::npos ? first : findByPath(first, path.substr(dot + 1));
}

}  // namespace

HandlerNewbie& HandlerNewbie::getInstance()
{
    static HandlerNewbie instance;
    return instance;
}

bool HandlerNewbie::initialize()
{
    subscribeMessage(this, &HandlerNewbie::onMsgNewbieHelp);
    subscribeMessage(this, &HandlerNewbie::onMsgNewbieHelpResult);
    loadNewbieConfigFromXml();
    return true;
}

void HandlerNewbie::loadNewbieConfigFromXml()
{
    m_steps = loadNewbieScript("config/newbietip.xml");
}

bool HandlerNewbie::reset()
{
    // The timer goes first, so that no waiting step can run into the cleared state.
    stopWaiting();
    m_parts = {};
    m_round = {};
    m_yOffset = 0;
    // The table lifts its touch catcher only for a step of the round, so the step is forgotten last.
    hideMaskHint();
    raise(Event::NEWBIE_EVENT_SHOW_TASK_HINT);
    raise(Event::NEWBIE_EVENT_SHOW_LUCKY7_HINT);
    m_currentStep = 0;
    return true;
}

void HandlerNewbie::onMsgNewbieHelp(const MsgNewbiesHelp& message)
{
    m_parts.offered = message.mainGuide != 0;
    m_parts.lucky7 = message.lucky7Guide != 0;
    m_parts.task = message.taskGuide != 0;
    // The message carries no flag for the boost lesson, so each new message switches it off.
    m_parts.boost = false;
    if (m_parts.offered)
        raise(Event::NEWBIE_EVENT_OFFERED);
}

void HandlerNewbie::onMsgNewbieHelpResult(const MsgNewbiesHelpResult& message)
{
    // The star dialog follows only the end of the main guide, and only while the free star is
    // uncollected.
    if (static_cast<Over>(message.kind) == Over::MainOver && !HandlerStar::getInstance().isCollectedFreeStar())
        DialogStar::getInstance().show();
    LogUtil::debug("HandlerLobby::onMsgNewbieHelpReward [%d][%d][%d]", message.values[0], message.values[1],
                   message.kind);
}

// The script

void HandlerNewbie::doNewbieHelpStep(int32_t id)
{
    LogUtil::debug("doNewbieHelpStep[%d][%d]", m_currentStep, id);
    const _ST_NEWBIE* step = findValue(m_steps, id);
    // While a timed step is waiting, requests for other steps are dropped, not queued. An id the
    // script lacks is ignored too.
    if (isWaitTimerAction() || !step)
        return;
    if (id >= 1 && id <= kLastLoggedStep)
        HandlerMise::getInstance().serverLog(MsgLog::EVENT_TYPE::NewbieGuide,
                                             static_cast<uint32_t>(id + kLogStepShift));
    // Set before the step is performed, because raise copies it into every event.
    m_currentStep = id;
    perform(*step);
    // Other steps stay until something calls for the next one.
    if (step->Auto)
        m_timerId = TimerDispatcher::getInstance().scheduleTimerFunction(this, &HandlerNewbie::doNextNewbieStep,
                                                                         static_cast<float>(step->Delay), 1);
}

void HandlerNewbie::doNextNewbieStep()
{
    // doNewbieHelpStep refuses to work while a timer is waiting, so this must come first.
    stopWaiting();
    // The number advances even when the script has no such step; the hint is then empty and the
    // target window null.
    doNewbieHelpStep(++m_currentStep);
}

void HandlerNewbie::stopWaiting()
{
    // The id is zeroed before the call is made, so a timer is not cancelled twice.
    TimerDispatcher::getInstance().unScheduleTimerFunction(std::exchange(m_timerId, 0));
}

// Actions that put up a new hint or number first take down the mask where the two would overlap.
// An event raised without the show flag hides its element.
void HandlerNewbie::perform(const _ST_NEWBIE& step)
{
    switch (step.Action) {
        using enum _ST_NEWBIE::ACTION;
    case HINT: hideMaskHint(); return raise(Event::NEWBIE_EVENT_SHOW_HINT, true, step);
    case CALL_NUMBER: hideMaskHint(); return showNumber(step.number, step.specialType);
    case OTHERS_BINGO: return makeOtherPlayerBingo();
    case HINT_CARD_NUMBER: return raise(Event::NEWBIE_EVENT_SHOW_CARD_NUM, true, step);
    case HINT_BINGO: return raise(Event::NEWBIE_EVENT_SHOW_BINGO_NUM, true);
    case HIDE_ALL:
        hideMaskHint();
        raise(Event::NEWBIE_EVENT_SHOW_BINGO_NUM);
        raise(Event::NEWBIE_EVENT_HIDE_INGAME_HINT);
        return raise(Event::NEWBIE_EVENT_SHOW_HINT);
    case MASK_AND_HINT: return raise(Event::NEWBIE_EVENT_SHOW_MASK_HINT, true, step);
    case HIDE_MASK: return hideMaskHint();
    case SHOW_QUICK_BAR: return raise(Event::NEWBIE_EVENT_SHOW_QUICK_BAR);
    case SHOW_UPGRADE_NUM: return raise(Event::NEWBIE_EVENT_SHOW_UPGRADE_NUM, true);
    case HIDE_UPGRADE_NUM: return raise(Event::NEWBIE_EVENT_SHOW_UPGRADE_NUM);
    // Works on a copy with the hint type blanked, so that the same event draws the mask alone and
    // the script keeps its hint.
    case MASK: {
        _ST_NEWBIE bare = step;
        bare.hintType = _ST_NEWBIE::HINT_TYPE::NONE;
        return raise(Event::NEWBIE_EVENT_SHOW_MASK_HINT, true, bare);
    }
    // The task and lucky 7 hints replace each other: showing one first hides the other.
    case SHOW_TASK_HINT:
        raise(Event::NEWBIE_EVENT_SHOW_LUCKY7_HINT);
        return raise(Event::NEWBIE_EVENT_SHOW_TASK_HINT, true);
    case HIDE_TASK_HINT: return raise(Event::NEWBIE_EVENT_SHOW_TASK_HINT);
    case SHOW_LUCKY7_HINT:
        raise(Event::NEWBIE_EVENT_SHOW_TASK_HINT);
        return raise(Event::NEWBIE_EVENT_SHOW_LUCKY7_HINT, true);
    case HIDE_LUCKY7_HINT: return raise(Event::NEWBIE_EVENT_SHOW_LUCKY7_HINT);
    }
}

// The display is taken by value, so moving it does not alter the script and a repeated step starts
// from its original position. With an offset of 30, a step at 200 that asks for it goes out at
// 230, every time.
void HandlerNewbie::raise(std::string_view id, bool show, _ST_NEWBIE display)
{
    if (display.posAdjust == _ST_NEWBIE::kAdjustToTopEdge)
        display.posY = CoordinateUtil::adjustTopMostPos({display.posX, display.posY}).y;
    else if (display.posAdjust == _ST_NEWBIE::kAdjustByOffset)
        display.posY += m_yOffset;

    Event event(id);
    event.show = show;
    event.step = m_currentStep;
    // Moved only after the adjustments above, which still read and write it.
    event.display = std::move(display);
    dispatchEvent(event);
}

void HandlerNewbie::hideMaskHint()
{
    raise(Event::NEWBIE_EVENT_SHOW_MASK_HINT);
}

std::string HandlerNewbie::getNewbieHelpHint() const
{
    const _ST_NEWBIE* step = findValue(m_steps, m_currentStep);
    return step ? step->hint : "";
}

IWindow* HandlerNewbie::getTargetWindow() const
{
    const _ST_NEWBIE* step = findValue(m_steps, m_currentStep);
    if (!step)
        return nullptr;
    const UiSystem& ui = UiSystem::getInstance();
    // The open dialog is searched before the screen beneath it, so the same path in both resolves
    // to the dialog.
    IWindow* inDialog = findByPath(ui.getModalScreen(), step->TargetWindow);
    return inDialog ? inDialog : findByPath(ui.getCurrentScreen(), step->TargetWindow);
}

// The main guide

void HandlerNewbie::continueNewbieHelp(bool accepted)
{
    // A refusal takes down the mask, tells the server and only then lets the screens know.
    if (!accepted) {
        hideMaskHint();
        onSkipNewbieHelp();
        return raise(Event::NEWBIE_EVENT_CANCEL);
    }
    m_parts.running = true;
    // Counts from an earlier round must not carry over into this one.
    m_round = {};
    // The screens hear that the round goes ahead before its first step asks anything of them.
    raise(Event::NEWBIE_EVENT_CONTINUE);
    doNewbieHelpStep(STEP_CHOOSE_ROOM);
}

void HandlerNewbie::onSkipNewbieHelp()
{
    m_parts.running = false;
    // Otherwise an automatic step could still appear after the refusal.
    stopWaiting();
    sendMessage(MsgNewbiesHelpOver::of(Over::Skipped));
}

void HandlerNewbie::onNewbieHelpOver()
{
    // Clearing the flag below makes a second call do nothing, so the end is reported and logged
    // once.
    if (!m_parts.running)
        return;
    hideMaskHint();
    HandlerRoom::getInstance().requestLeaveRoom(HandlerRoom::kNewbieRoomId);
    m_parts.running = false;
    stopWaiting();
    takePrizeBack();
    sendMessage(MsgNewbiesHelpOver::of(Over::MainOver));
    HandlerMise::getInstance().serverLog(MsgLog::EVENT_TYPE::NewbieGuide, kLogGuideOver);
}

// The shorter lessons

void HandlerNewbie::checkNewbieLucky7()
{
    // Lucky 7 comes before the task lesson, which is tried only when lucky 7 is not due.
    if (m_parts.lucky7)
        doNewbieHelpStep(STEP_LUCKY7);
    else
        checkNewbieTask();
}

void HandlerNewbie::onLucky7Over()
{
    // Reads and clears the flag in one go: the first call reports the end, and later ones return
    // here.
    if (!std::exchange(m_parts.lucky7, false))
        return;
    stopWaiting();
    hideMaskHint();
    sendMessage(MsgNewbiesHelpOver::of(Over::Lucky7Over));
}

void HandlerNewbie::checkNewbieTask()
{
    // Its step would take the place of the main guide's mask.
    if (m_parts.task && !m_parts.offered && !m_parts.running)
        doNewbieHelpStep(STEP_TASK);
}

void HandlerNewbie::onTaskOver()
{
    // DialogNewbieTask calls this at every closing, so without a lesson in progress it must do
    // nothing.
    if (!std::exchange(m_parts.task, false))
        return;
    hideMaskHint();
    sendMessage(MsgNewbiesHelpOver::of(Over::TaskOver));
}

void HandlerNewbie::checkNewbieProp()
{
    if (m_parts.boost)
        doNewbieHelpStep(STEP_BOOST_ENTRY);
}

void HandlerNewbie::onBuyProp()
{
    // A purchase made outside the lesson leaves the guide untouched.
    if (m_parts.boost)
        doNewbieHelpStep(STEP_BOOST_BOUGHT);
}

void HandlerNewbie::onPropOver()
{
    // The flag is cleared before the report, so the lesson ends once however often this is called.
    if (!std::exchange(m_parts.boost, false))
        return;
    hideMaskHint();
    sendMessage(MsgNewbiesHelpOver::of(Over::BoostOver));
}
