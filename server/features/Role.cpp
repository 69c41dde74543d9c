/*
 * Gives the client its basic facts at login: the server version, the time, the player's record,
 * and then the attendance messages. Afterwards it answers pings, time requests and head changes.
 * Experience limits come from the levels feature and the range of heads from the accounts feature,
 * so both must be in the world.
 */
#include "server/features/Role.h"

#include "protocol/LoginMessages.h"
#include "protocol/NoticeMessages.h"
#include "protocol/PlayerMessages.h"
#include "server/features/Accounts.h"
#include "server/features/Levels.h"

#include <ctime>

namespace server {
namespace {

constexpr uint32_t kServerVersion = 1;

MsgServerTime dateMessage(std::time_t time, MsgServerTime::Kind kind)
{
    // The date is in UTC, whatever the machine's time zone. The C library counts years from 1900
    // and months from 0, so March 2024 arrives as 124 and 2.
    std::tm date{};
    gmtime_r(&time, &date);
    return MsgServerTime::of(date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec,
                             kind);
}

}  // namespace

Role::Role(World& world) : Feature(world)
{
    handle(&Role::onPing);
    handle(&Role::onTimeRequest);
    handle(&Role::onHeadRequest);
}

void Role::onLogin(Player& player)
{
    MsgServerVersion version;
    version.version = kServerVersion;
    player.send(version);
    player.send(dateMessage(world().unixTime(), MsgServerTime::Kind::Unasked));
    sendRecord(player);
    countAttendance(player);
}

void Role::sendRecord(Player& player)
{
    const Profile& profile = player.profile();
    const Levels& levels = world().feature<Levels>();
    MsgInitPlayerInfo record;
    record.playerId = static_cast<uint64_t>(player.id());
    record.coins = profile.coins;
    record.cash = profile.cash;
    record.level = profile.level;
    record.experience = profile.experience;
    record.nextLevelExperience = levels.experienceToLeave(profile.level);
    // At level 1 this asks about level 0, for which the answer is 0.
    record.previousLevelExperience = levels.experienceToLeave(profile.level - 1);
    record.headId = profile.headId;
    player.send(record);
}

void Role::countAttendance(Player& player)
{
    Attendance& attendance = player.edit<Attendance>();
    // Tested before the count goes up below, as it is 0 only until the first day is counted.
    if (attendance.days == 0)
        player.send(MsgNotifyFirstLogin::of(1));
    // Stores today and compares the day it replaces, so a second login on the same day neither
    // counts nor sends. The days need not be consecutive: a gap does not reset the count.
    if (std::exchange(attendance.lastDay, world().today()) != world().today())
        player.send(MsgLoginDay::of(++attendance.days));
}

void Role::onPing(Player& player, const MsgPing& ping)
{
    // The client's own time stamps go back unchanged beside the server's time.
    player.send(MsgPong::of(0, ping.sentSeconds, ping.sentMicroseconds, world().unixTime()));
}

void Role::onTimeRequest(Player& player, const MsgServerTime& request)
{
    player.send(dateMessage(world().unixTime(), request.kind));
}

void Role::onHeadRequest(Player& player, const MsgIconUpdateReq& request)
{
    // Head 0 is accepted besides the built-in ones: with 5 heads, 0 to 5 pass, while -1 and 6 drop
    // the player before anything is stored.
    if (request.headId < 0 || request.headId > world().feature<Accounts>().headCount())
        return player.drop("there is no such head");
    player.edit<Profile>().headId = request.headId;
    player.send(MsgIconUpdateAck::of(request.headId));
}

}  // namespace server
