/*
 * Keeps the room list, the badge counts and the daily reward state in step with the server's
 * messages, and tells the rest of the game through events. Requests only send; the answer comes
 * back later through an onMsg method, which stores the figures first and raises its event
 * afterwards, so that listeners can read the new state through the getters. Rooms live in one
 * vector in the server's order, while the tabs hold room ids that are looked up in it. What must
 * happen once in a run of the game is remembered in m_run, which reset clears.
 */
#include "game/modules/lobby/HandlerLobby.h"

#include "game/modules/collection/HandlerCollection.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxUnlockTip.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "game/utils/GameDefine.h"
#include "game/utils/PieceInfoID.h"
#include "protocol/NoticeMessages.h"

#include <algorithm>

namespace {

using ROOM_TYPE = HandlerLobby::ROOM_TYPE;

constexpr int32_t kFallbackId = 1;  ///< The room, theme and mini game that always exist.
constexpr int32_t kLastTournamentRoomId = 800;
constexpr int32_t kLastSpecialRoomId = 1000;
// An exclusive bound for getNextUnlockedRoomInfo: a locked room whose level is 10000 or more is
// never offered as the next one.
constexpr int32_t kUnreachableLevel = 10000;
constexpr int32_t kSecondsPerHour = 3600;
constexpr int32_t kSecondsPerDay = 24 * kSecondsPerHour;

bool isRoomLocked(const HandlerLobby::RoomInfo& room)
{
    return (room.flags & MsgRoomInfo::kUnlocked) == 0;
}

ROOM_TYPE tabOf(const HandlerLobby::RoomInfo& room)
{
    // Every style not named here, including one added later, lands in the special tab.
    switch (room.roomStyle) {
    case RoomType::Normal: return ROOM_TYPE::NORMAL;
    case RoomType::ScratchCard:
    case RoomType::Duel: return ROOM_TYPE::TOURNAMENT;
    default: return ROOM_TYPE::SPECIAL;
    }
}

/// Unlike the tabs, the badges know a tournament by its id.
ROOM_TYPE badgeOf(const HandlerLobby::RoomInfo& room)
{
    // The style is tested first, so a normal room counts as normal whatever its id.
    if (room.roomStyle == RoomType::Normal)
        return ROOM_TYPE::NORMAL;
    const bool tournament = GameDefine::checkClientRoomType(room.roomId) == GameDefine::CLIENT_ROOM_TYPE::TOURNAMENT;
    return tournament ? ROOM_TYPE::TOURNAMENT : ROOM_TYPE::SPECIAL;
}

/// Counts down what is left of a day that began `elapsedSeconds` ago; 0 means that none is running. A day that begins
/// later, with a negative figure, lasts that much longer. False, with the timer cleared, when nothing is left.
bool waitOutTheDay(CustomTimer& timer, int32_t elapsedSeconds)
{
    // Worked in 64 bits because a very negative figure would overflow. With 3600 elapsed, 86400 -
    // 3600 = 82800 seconds are left; with -600 there are 87000; with 90000 the result is -3600, so
    // the timer is cleared.
    const int64_t left = elapsedSeconds != 0 ? kSecondsPerDay - int64_t{elapsedSeconds} : 0;
    if (left > 0)
        timer.startup(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)));
    else
        timer.clear();
    return left > 0;
}

}  // namespace

HandlerLobby& HandlerLobby::getInstance()
{
    static HandlerLobby instance;
    return instance;
}

bool HandlerLobby::initialize()
{
    subscribeMessage(this, &HandlerLobby::onMsgGetRoomInfo);
    subscribeMessage(this, &HandlerLobby::onMsgPlayerNumber);
    subscribeMessage(this, &HandlerLobby::onMsgUnlockRoom);
    subscribeMessage(this, &HandlerLobby::onMsgLoginRewardInfo);
    subscribeMessage(this, &HandlerLobby::onMsgLoginRewardAck);
    subscribeMessage(this, &HandlerLobby::onMsg7DaysRewardInit);
    subscribeMessage(this, &HandlerLobby::onMsg7DaysRewardSpinAck);
    subscribeMessage(this, &HandlerLobby::onMsg7DaysScheduleAck);
    return true;
}

bool HandlerLobby::reset()
{
    m_rooms.clear();
    m_tabRoomIds.clear();
    m_loginReward = {};
    m_wheel = {};
    m_run = {};
    // Goes through resetNewlyUnlocked instead of clearing the map, so that each tab with a badge
    // gets its event. It comes last, so listeners find the rooms and rewards already emptied.
    for (const ROOM_TYPE type : {ROOM_TYPE::NORMAL, ROOM_TYPE::SPECIAL, ROOM_TYPE::TOURNAMENT})
        resetNewlyUnlocked(type);
    return true;
}

int32_t HandlerLobby::getNumRooms(ROOM_TYPE type) const
{
    // Collections have no entry in m_tabRoomIds, because tabOf never yields that type; their
    // number comes from HandlerCollection.
    if (type == ROOM_TYPE::COLLECTION)
        return HandlerCollection::getInstance().getCollectionNums();
    const auto tab = m_tabRoomIds.find(type);
    return tab != m_tabRoomIds.end() ? static_cast<int32_t>(tab->second.size()) : 0;
}

const HandlerLobby::RoomInfo* HandlerLobby::getRoomInfo(int32_t index, ROOM_TYPE type) const
{
    // This test also guards the at() below: a tab without rooms has no entry in the map, counts as
    // 0, and so returns here for any index.
    if (index < 0 || index >= getNumRooms(type))
        return nullptr;
    if (type == ROOM_TYPE::COLLECTION) {
        const int32_t collectId = HandlerCollection::getInstance().getCollectIdByIndex(index);
        return index < std::ssize(m_rooms) ? findRoomBy(&RoomInfo::collectId, collectId) : nullptr;
    }
    return findRoomInfo(m_tabRoomIds.at(type)[static_cast<size_t>(index)]);
}

const HandlerLobby::RoomInfo* HandlerLobby::findRoomInfo(int32_t roomId) const
{
    // Id 0 stands for no room, as in getNextThemeId and getRoomIdByCollectId, so it is refused
    // without a search.
    return roomId != 0 ? findRoomBy(&RoomInfo::roomId, roomId) : nullptr;
}

const HandlerLobby::RoomInfo* HandlerLobby::findRoomBy(int32_t RoomInfo::* field, int32_t value) const
{
    // A linear search that returns the first match. That matters for themes, which several rooms
    // may share: findMiniGameIdByThemeResId answers for the earliest of them in the list.
    const auto found = std::ranges::find(m_rooms, value, field);
    return found != m_rooms.end() ? &*found : nullptr;
}

HandlerLobby::RoomInfo* HandlerLobby::editRoom(int32_t roomId)
{
    // Casting const away is allowed because m_rooms itself is not const and this method is not
    // either. It lets both kinds of access share one lookup.
    return const_cast<RoomInfo*>(findRoomInfo(roomId));
}

int32_t HandlerLobby::getThemeResId(int32_t id) const
{
    // The id itself tells whether it belongs to a slot theme, whereas getMiniGameId goes by where
    // the player is.
    if (GameDefine::checkClientRoomType(id) == GameDefine::CLIENT_ROOM_TYPE::SLOT)
        return HandlerSlotLobby::getInstance().getThemeResId(id);
    const RoomInfo* room = findRoomInfo(id);
    return room ? room->themeResId : kFallbackId;
}

int32_t HandlerLobby::getMiniGameId(int32_t id) const
{
    if (!HandlerRoom::getInstance().isInBingoRoom()) {
        const auto* slot = HandlerSlotLobby::getInstance().findThemeInfo(id);
        return slot ? slot->theme.miniGameId : kFallbackId;
    }
    const RoomInfo* room = findRoomInfo(id);
    return room ? room->miniGameId : kFallbackId;
}

int32_t HandlerLobby::findMiniGameIdByThemeResId(int32_t themeResId) const
{
    const RoomInfo* room = findRoomBy(&RoomInfo::themeResId, themeResId);
    return room ? room->miniGameId : 0;
}

bool HandlerLobby::isLocked(int32_t roomId) const
{
    const RoomInfo* room = findRoomInfo(roomId);
    return !room || isRoomLocked(*room);
}

bool HandlerLobby::isNoBoostRoom(int32_t roomId) const
{
    const RoomInfo* room = findRoomInfo(roomId);
    return room && (room->flags & MsgRoomInfo::kNoBoosts) != 0;
}

RoomType HandlerLobby::getRoomStyle(int32_t roomId) const
{
    const RoomInfo* room = findRoomInfo(roomId);
    return room ? room->roomStyle : RoomType::Normal;
}

int32_t HandlerLobby::getCollectIdByRoomId(int32_t roomId) const
{
    const RoomInfo* room = findRoomInfo(roomId);
    return room ? room->collectId : 0;
}

int32_t HandlerLobby::getRoomIdByCollectId(int32_t collectId) const
{
    const RoomInfo* room = findRoomBy(&RoomInfo::collectId, collectId);
    return room ? room->roomId : 0;
}

std::string HandlerLobby::getRoomFlagByRoomId(int32_t roomId) const
{
    // An unknown room has the style Normal and therefore gets no flag.
    switch (getRoomStyle(roomId)) {
    case RoomType::Treasure: return PieceInfoID::ROOM_FLAG_TREASURE;
    case RoomType::Easter: return PieceInfoID::ROOM_FLAT_EASTER;
    default: return {};
    }
}

const HandlerLobby::RoomInfo* HandlerLobby::getNextUnlockedRoomInfo() const
{
    const RoomInfo* next = nullptr;
    for (const RoomInfo& room : m_rooms) {
        // The comparison is strict, so among equal levels the earlier room wins: with locked rooms
        // at levels 30, 12 and 12, the second one is returned.
        if (isRoomLocked(room) && room.unlockLevel < (next ? next->unlockLevel : kUnreachableLevel))
            next = &room;
    }
    return next;
}

int32_t HandlerLobby::getMinlockedRoomId() const
{
    // Goes by the order of the list and not by unlockLevel, so the result can differ from
    // getNextUnlockedRoomInfo.
    const auto found = std::ranges::find_if(m_rooms, isRoomLocked);
    return found != m_rooms.end() ? found->roomId : kFallbackId;
}

int32_t HandlerLobby::getMaxUnlockRoomId() const
{
    // Searches from the back. A room's own unlocked flag is not enough, since the special rooms
    // can still be closed as a whole.
    const auto found = std::find_if(m_rooms.rbegin(), m_rooms.rend(), [](const RoomInfo& room) {
        return !isRoomLocked(room) && isSpecRoomCanEnter(room.roomId);
    });
    return found != m_rooms.rend() ? found->roomId : kFallbackId;
}

bool HandlerLobby::isSpecRoomCanEnter(int32_t roomId)
{
    // An id such as 500 or 1200 passes without asking HandlerMise, while 900 depends on the state
    // of SPECIAL_ROOMS.
    return roomId < kLastTournamentRoomId || roomId > kLastSpecialRoomId ||
           HandlerMise::getInstance().getUnlockStateFromType(UNLOCK_TYPE::SPECIAL_ROOMS);
}

int32_t HandlerLobby::getNextThemeId(int32_t roomId) const
{
    auto next = m_rooms.begin();
    if (roomId != 0) {
        next = std::ranges::find(m_rooms, roomId, &RoomInfo::roomId);
        // The bounded advance stays at the end when the room was not found, so an unknown id gives
        // 0 just as the last room does.
        std::ranges::advance(next, 1, m_rooms.end());
    }
    return next != m_rooms.end() ? next->roomId : 0;
}

int32_t HandlerLobby::getNumOfNewlyUnlockedRooms(ROOM_TYPE type) const
{
    const auto found = m_newlyUnlocked.find(type);
    return found != m_newlyUnlocked.end() ? found->second : 0;
}

void HandlerLobby::notifyNewlyUnlocked(ROOM_TYPE type)
{
    // The event carries no number; listeners fetch it with getNumOfNewlyUnlockedRooms, so the
    // count must be changed before this is called.
    if (type == ROOM_TYPE::NORMAL)
        raise(HandlerLobbyEvent::NUM_OF_NEWLY_UNLOCKED_NORMAL_ROOMS_CHANGED);
    else if (type == ROOM_TYPE::TOURNAMENT)
        raise(HandlerLobbyEvent::NUM_OF_NEWLY_UNLOCKED_TOURNAMENT_ROOMS_CHANGED);
    else
        raise(HandlerLobbyEvent::NUM_OF_NEWLY_UNLOCKED_SPECIAL_ROOMS_CHANGED);
}

void HandlerLobby::resetNewlyUnlocked(ROOM_TYPE type)
{
    // Erasing comes first so that listeners read 0. When there was no badge, nothing is raised.
    if (m_newlyUnlocked.erase(type) > 0)
        notifyNewlyUnlocked(type);
}

void HandlerLobby::requestPlayerNumber(const std::vector<int32_t>& roomIds)
{
    MsgRoomPlayNumREQ request;
    for (const int32_t roomId : roomIds)
        request.roomIds.push_back(static_cast<uint8_t>(roomId));
    sendMessage(request);
}

void HandlerLobby::requestQueryNotice()
{
    // The flag is set before the answer is known, so a second call sends nothing until reset has
    // replaced m_run.
    if (!std::exchange(m_run.noticeQueried, true))
        sendMessage(MsgQueryNotice::of(GameSettingMgr::getInstance().getInt(GAME_SETTING::SYSTEM_MSG_READ_TIME)));
}

void HandlerLobby::requestEnterSlotPage()
{
    sendMessage(MsgUiSwitch::of(MsgUiSwitch::Page::Slots));
}

void HandlerLobby::requestLeaveSlotPage()
{
    sendMessage(MsgUiSwitch::of(MsgUiSwitch::Page::Bingo));
}

void HandlerLobby::requestLoginReward()
{
    sendMessage(MsgLoginRewardReq{});
}

void HandlerLobby::request7DaysRewardSpin()
{
    sendMessage(Msg7DayRewardSpinReq::of(m_wheel.day));
}

void HandlerLobby::request7DaySchedule()
{
    sendMessage(Msg7DayRewardScheduleReq{});
}

int32_t HandlerLobby::getLoginRewardHour() const
{
    // Integer division drops the part hour: 7199 seconds left give 1, and 3599 give 0 although the
    // reward is not ready yet.
    return m_loginReward.timer.getRemain() / kSecondsPerHour;
}

void HandlerLobby::notifyUpdateLoginUi(int32_t time, bool over)
{
    // Passes on the caller's figures without touching the reward's timer. The time goes out first,
    // then the event that the wait is over.
    HandlerLobbyEvent event(HandlerLobbyEvent::EVENT_UPDATE_LOGIN_UI_TIME);
    event.time = time;
    dispatchEvent(event);
    if (over)
        raise(HandlerLobbyEvent::LOGIN_REWARD_TIME_OVER);
}

void HandlerLobby::onMsgGetRoomInfo(const MsgRoomInfo& message)
{
    // Replaces the whole vector, so any RoomInfo pointer obtained earlier is invalid from here on.
    // The tabs are rebuilt with it, since they must name only rooms that are in the list.
    m_rooms = message.rooms;
    m_tabRoomIds.clear();
    for (RoomInfo& room : m_rooms) {
        // Theme 0 is replaced in the stored room, so the other methods that read themeResId see 1
        // as well.
        if (room.themeResId == 0)
            room.themeResId = kFallbackId;
        m_tabRoomIds[tabOf(room)].push_back(room.roomId);
    }
    raise(HandlerLobbyEvent::ROOM_LIST_UPDATE);
}

void HandlerLobby::onMsgPlayerNumber(const MsgRoomPlayNumACK& message)
{
    for (const auto& count : message.counts) {
        // Counts for rooms that are not in the list are skipped without an event; each of the
        // others raises its own.
        if (RoomInfo* room = editRoom(count.roomId)) {
            room->playerNum = count.players;
            raise(HandlerLobbyEvent::EVENT_UPDATE_PLAYER_NUMBER, count.roomId);
        }
    }
}

void HandlerLobby::onMsgUnlockRoom(const MsgUnlockUpdate& message)
{
    RoomInfo* listed = editRoom(message.roomId);
    if (!listed)
        return;
    // Changes the one bit and leaves the others, such as kNoBoosts, as they were.
    listed->flags = message.unlocked ? listed->flags | MsgRoomInfo::kUnlocked : listed->flags & ~MsgRoomInfo::kUnlocked;

    // A copy, because a listener to the events below may cause the list to be replaced or reset,
    // which would leave the pointer dangling.
    const RoomInfo room = *listed;
    raise(HandlerLobbyEvent::UPDATE_THEME_UNLOCK_STATE, room.roomId);
    announceUnlock(room);
    if (message.unlocked) {
        // A type without an entry starts from 0 here. The count goes up before the event, so that
        // listeners read the new number.
        ++m_newlyUnlocked[badgeOf(room)];
        notifyNewlyUnlocked(badgeOf(room));
    }
}

// Rooms that share a theme share one notice.
void HandlerLobby::announceUnlock(const RoomInfo& room)
{
    // The insertion succeeds just once per theme, which makes the set both the test and the
    // record.
    if (m_run.announcedThemes.insert(room.themeResId).second)
        MsgBoxUnlockTip::announce(room.roomId);
}

void HandlerLobby::onMsgLoginRewardInfo(const MsgLoginRewardInfo& message)
{
    m_loginReward.normal = message.normalReward;
    m_loginReward.star = message.starReward;
    m_loginReward.collection = message.collectionReward;
    // Just the first message of a run sets the starting amount. If 50 arrives and later 80,
    // firstCollection stays 50 beside a collection of 80 until markCollectionRewardShown levels
    // them.
    if (!std::exchange(m_run.loginRewardKnown, true))
        m_loginReward.firstCollection = message.collectionReward;

    // An elapsed figure of 0 means that no wait is running, so the reward is announced as ready at
    // once.
    const bool waiting = waitOutTheDay(m_loginReward.timer, message.elapsedSeconds);
    raise(waiting ? HandlerLobbyEvent::LOGIN_REWARD_TIMER : HandlerLobbyEvent::LOGIN_REWARD_TIME_OVER);
}

void HandlerLobby::onMsgLoginRewardAck(const MsgLoginRewardAck& message)
{
    if (message.result == 0)
        raise(HandlerLobbyEvent::LOGIN_REWARD_COLLECTED_SUCC);
}

void HandlerLobby::onMsg7DaysRewardInit(const Msg7DayRewardInit& message)
{
    m_wheel.day = message.currentDay;
    m_wheel.spinsLeft = message.spinsLeft;
    m_wheel.starSpins = message.starSpins;
    m_wheel.spinsPerDay = message.spinsPerDay;
    m_wheel.values = message.wheelValues;
    m_wheel.schedule = message.schedule;
    m_wheel.maxSchedule = message.maxSchedule;
    m_wheel.firstLoginToday = message.firstLoginToday == 1;
    raise(HandlerLobbyEvent::SEVEN_DAYS_REWARD_INIT);
    // Must follow the assignment of spinsLeft, which decides whether there is a wait at all. The
    // timer is set after the init event, so a new wait is best read on SEVEN_DAYS_TIMER.
    restartWheelTimer(message.elapsedSeconds);
}

void HandlerLobby::onMsg7DaysRewardSpinAck(const Msg7DayRewardSpinAck& message)
{
    // The result is stored and not tested here, so listeners to the acknowledgement have to check
    // getSpinResult themselves.
    m_wheel.spinResult = message.result;
    m_wheel.spinsLeft = message.spinsLeft;
    m_wheel.spinIndex = message.spinIndex;
    m_wheel.spinBonus = message.bonus;
    m_wheel.schedule = message.schedule;
    m_wheel.maxSchedule = message.maxSchedule;
    raise(HandlerLobbyEvent::SEVEN_DAYS_REWARD_SPIN_ACK);
    restartWheelTimer(message.elapsedSeconds);
}

void HandlerLobby::restartWheelTimer(int32_t elapsedSeconds)
{
    // Unlike the login reward's, a wheel's day has not begun while the figure is not positive.
    const bool waiting = waitOutTheDay(m_wheel.timer, m_wheel.spinsLeft > 0 ? 0 : std::max(elapsedSeconds, 0));
    raise(waiting ? HandlerLobbyEvent::SEVEN_DAYS_TIMER : HandlerLobbyEvent::SEVEN_DAYS_TIME_OVER);
}

void HandlerLobby::onMsg7DaysScheduleAck(const Msg7DayRewardScheduleAck& message)
{
    // A refused request leaves the schedule as it was and raises no event.
    if (message.result != 0)
        return;
    m_wheel.schedule = message.schedule;
    m_wheel.maxSchedule = message.maxSchedule;
    HandlerLobbyEvent event(HandlerLobbyEvent::SEVEN_DAYS_SCHEDULE_ACK);
    event.rewardType = message.rewardType;
    event.boostId = message.rewardId;
    event.amount = message.rewardCount;
    dispatchEvent(event);
}

void HandlerLobby::raise(std::string_view id, int32_t roomId)
{
    // For events that need at most a room id, which stays 0 when the caller gives none. Those with
    // more to carry are filled in and dispatched by their own methods.
    HandlerLobbyEvent event(id);
    event.roomId = roomId;
    dispatchEvent(event);
}
