/*
 * Tracks the player's stay in one slot theme, from the request to enter until the way back to the
 * lobby or on to another theme. Server messages drive it: their handlers update the session and
 * its tables and raise events for the rest of the game. The state goes from None through Entering
 * to Entered and Leaving, and a request made in the wrong state is refused. Apart from the
 * session, a catalogue read from XML turns theme ids into names.
 */
#include "game/modules/slot/HandlerTheme.h"

#include "base/Assert.h"
#include "base/FileUtil.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "base/Xml.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/mini_game/MiniGameMgr.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "game/utils/GameDefine.h"

#include <algorithm>

namespace {

void endLoadingInLobby()
{
    LoadingMgr& loading = LoadingMgr::getInstance();
    loading.endLoading(SCENE_IDS::LOBBY, loading.getCurrLoadingPanel());
}

}  // namespace

HandlerTheme& HandlerTheme::getInstance()
{
    static HandlerTheme instance;
    return instance;
}

bool HandlerTheme::initialize()
{
    subscribeMessage(this, &HandlerTheme::onEnterThemeReturn);
    subscribeMessage(this, &HandlerTheme::onLeaveThemeReturn);
    subscribeMessage(this, &HandlerTheme::onSyncThemeInfo);
    subscribeMessage(this, &HandlerTheme::onLevelupUpdateBetInfo);
    subscribeMessage(this, &HandlerTheme::onFreeSpinEnd);
    subscribeMessage(this, &HandlerTheme::onThemeSpecialIconInfo);
    return true;
}

bool HandlerTheme::reset()
{
    // Icons, bets, the free spin summary and the catalogue are not part of the session and stay.
    m_session = {};
    return true;
}

bool HandlerTheme::requestEnterTheme(int32_t themeId)
{
    if (m_session.state != State::None)
        return false;
    if (sendMessage(MsgSlotEnterThemeReq::of(themeId)))
        LogUtil::debug("HandlerTheme::requestEnterTheme theme id = %d", themeId);
    m_session.state = State::Entering;
    return true;
}

void HandlerTheme::onEnterThemeReturn(const MsgSlotEnterThemeAck& message)
{
    if (message.result != 0)
        return onEntryRefused(message);

    m_session.state = State::Entered;
    m_session.themeId = message.themeId;
    m_session.unlockLevel = message.unlockLevel;
    m_session.maxLines = std::clamp<int32_t>(message.maxLines, 0, GameDefine::MAX_LINE);
    m_session.defaultLines = message.defaultLines;
    m_session.defaultBet = message.defaultBet;
    // Both counts start equal, so entering does not look like a spin gained or used.
    m_session.freeSpins = m_session.previousFreeSpins = message.freeSpinsLeft;
    // Only ever switched on here and in onSyncThemeInfo: a count of 0 does not end free spins, but
    // onFreeSpinEnd or a reset does.
    m_session.inFreeSpins |= message.freeSpinsLeft > 0;
    m_session.fixedBet = message.fixedBet == 1;
    m_icons = message.icons;
    m_bets = message.bets;
    LogUtil::debug("HandlerTheme::onEnterThemeReturn success");

    HandlerThemeEvent event(HandlerThemeEvent::ENTER_THE_THEME);
    event.themeId = message.themeId;
    dispatchEvent(event);
}

void HandlerTheme::onEntryRefused(const MsgSlotEnterThemeAck& message)
{
    // The lobby waits for the answer to its request on the loading scene, and nothing else would take the player
    // back from there. A refusal that answers nothing leaves whatever is loading alone.
    const bool awaited = isEnteringGame() && LoadingMgr::getInstance().isLoading();
    m_session.state = State::None;
    LogUtil::debug("HandlerTheme::onEnterThemeReturn failed theme id = %d enterRet = %d", message.themeId,
                   message.result);
    // Copied first because reset clears it, and the test below still needs it.
    const bool reentering = m_session.reentering;
    if (reentering)
        reset();
    if (reentering || awaited)
        endLoadingInLobby();
    // Raised last, with the state back at None, so that a listener can ask to enter again.
    raise(HandlerThemeEvent::ENTER_THE_THEME_FAILED);
}

bool HandlerTheme::requestLeaveTheme(int32_t themeId, LEAVE_REASON reason)
{
    if (!isEnteredGame() || getBonusGameCount() > 0 || MiniGameMgr::getInstance().isInProgress())
        return false;
    m_session.state = State::Leaving;
    m_session.leaveReason = reason;
    sendMessage(MsgSlotLeaveThemeReq::of(themeId));
    return true;
}

void HandlerTheme::onLeaveThemeReturn(const MsgSlotLeaveThemeAck& message)
{
    GAME_ASSERT(isLeavingGame());
    const bool left = message.result == 0;
    // For any other reason the leave is one half of a switch, which deals with failure in its own
    // way.
    if (m_session.leaveReason != LEAVE_REASON::BACK_TO_LOBBY)
        return switchTheme(left);

    if (!left) {
        // The machine is still on the screen, and the player must be able to try again.
        if (isLeavingGame())
            m_session.state = State::Entered;
        return raise(HandlerThemeEvent::LEAVE_THE_THEME_FAILED);
    }
    m_session.state = State::None;
    // The session still holds the theme's data for listeners to this event; those to
    // LEAVE_THE_THEME find it cleared.
    raise(HandlerThemeEvent::PRE_LEAVE_THE_THEME);
    reset();
    raise(HandlerThemeEvent::LEAVE_THE_THEME);
}

void HandlerTheme::switchTheme(bool left)
{
    // This puts the state back to None, without which requestEnterTheme would refuse the new
    // theme. reentering has to be set after it, or it would be wiped and onEntryRefused would not
    // know that a switch had failed.
    reset();
    if (!left)
        return endLoadingInLobby();
    m_session.reentering = true;
    LoadingMgr::getInstance().setLoadingPercent(0, locateGetTranslation("entering the theme..."));
    PanelLobby::getInstance().requestEnterTheme(
        HandlerSlotLobby::getInstance().getMaxUnlockThemeId(HandlerSlotLobby::LOCK_TYPE::LEVEL));
}

void HandlerTheme::onSyncThemeInfo(const MsgSlotSyncThemeInfo& message)
{
    // A late message for a theme already left or replaced must not overwrite the current one.
    if (!isEnteredGame() || message.themeId != m_session.themeId)
        return;
    m_session.defaultLines = message.defaultLines;
    m_session.defaultBet = message.defaultBet;
    // If 5 were left and the message says 4, this keeps 5 as previous and 4 as current.
    m_session.previousFreeSpins = std::exchange(m_session.freeSpins, message.freeSpinsLeft);
    m_session.inFreeSpins |= message.freeSpinsLeft > 0;
    m_session.bonusGames = message.bonusGamesLeft;
    raise(HandlerThemeEvent::THEME_INFO_UPDATED);
}

void HandlerTheme::onLevelupUpdateBetInfo(const MsgSlotBetInfo& message)
{
    m_bets = message.bets;
    raise(HandlerThemeEvent::LEVLUP_UPDATE_BET_INFO);
}

void HandlerTheme::onFreeSpinEnd(const MsgSlotFreespinEnd& message)
{
    m_session.freeSpinsEnded = true;
    m_session.inFreeSpins = false;
    m_freeSpinSummary = message;
}

void HandlerTheme::onThemeSpecialIconInfo(const MsgSlotThemeSpeciIcon& message)
{
    m_session.specialIcons = {message.bonusIconCount, message.scatterIconCount, message.extra1, message.extra2};
    raise(HandlerThemeEvent::THEME_SPECIAL_ICON_INFO);
}

bool HandlerTheme::pays(const IconInfo& icon)
{
    // One positive entry is enough; the list must not be empty, as max needs an element.
    return std::ranges::max(icon.pays) > 0;
}

int64_t HandlerTheme::getBetCoins(int32_t index) const
{
    // An index outside the list gives 0 instead of reading past its end.
    return index >= 0 && index < getNumBetIndex() ? m_bets[index] : 0;
}

int32_t HandlerTheme::getDefaultBetIndex() const
{
    // A default bet that is not in the list falls back to index 0, the same result as a match on
    // the first bet.
    const auto found = std::ranges::find(m_bets, m_session.defaultBet);
    return found == m_bets.end() ? 0 : static_cast<int32_t>(found - m_bets.begin());
}

void HandlerTheme::loadThemeNameXml()
{
    if (const auto text = FileUtil::readFileIntoString("config/themeInfo.xml"))
        fromXml(*text);
}

void HandlerTheme::fromXml(const std::string& text)
{
    const auto document = Xml::parse(text);
    if (!document)
        return;
    // Cleared only once the text has parsed, so a broken file leaves the old names in place.
    m_catalogue.clear();
    for (const TiXmlElement* theme : Xml::children(Xml::root(document), "themeinfo")) {
        const int32_t id = Xml::getInt(theme, "themeid");
        // emplace keeps the first entry when an id occurs twice. Names are translated here, at
        // loading, and not on lookup.
        m_catalogue.emplace(id, THEME_BASE_INFO_tag{id, Xml::getInt(theme, "resid"),
                                                    locateGetTranslation(Xml::getString(theme, "name"))});
    }
}

std::string HandlerTheme::getThemeNameFromId(int32_t themeId) const
{
    const auto found = m_catalogue.find(themeId);
    return found == m_catalogue.end() ? std::string() : found->second.name;
}
