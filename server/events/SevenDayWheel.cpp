#include "server/events/SevenDayWheel.h"

#include "protocol/LobbyMessages.h"
#include "server/economy/Membership.h"

namespace server {
namespace {

constexpr uint8_t kDaysInWeek = 7;
constexpr uint8_t kRefused = 1;

struct WheelState {
    static constexpr std::string_view kKey = "sevenDayWheel";

    int32_t date = 0;  ///< Of the last visit.
    uint8_t day = 0;   ///< 1 to 7.
    int32_t spinsUsed = 0;
    uint8_t progress = 0;

    void fields(auto& io) { io("date", date)("day", day)("spinsUsed", spinsUsed)("progress", progress); }
};

}  // namespace

SevenDayWheel::SevenDayWheel(World& world) : Feature(world), m_settings(world.rules().read<Settings>("sevenDayWheel"))
{
    m_settings.spinsPerDay.resize(kDaysInWeek);
    handle(&SevenDayWheel::onSpin);
    handle(&SevenDayWheel::onCollectSpecial);
}

void SevenDayWheel::onLogin(Player& player)
{
    sendState(player, beginDay(player));
}

void SevenDayWheel::onTick()
{
    for (Player* player : world().onlinePlayers()) {
        const bool newDay = beginDay(*player);
        if (newDay || spinsLeft(*player) != m_toldSpins[player->id()])
            sendState(*player, newDay);
    }
}

/// False when the player has been here today already.
bool SevenDayWheel::beginDay(Player& player) const
{
    if (player.state<WheelState>().date == world().today())
        return false;
    WheelState& state = player.edit<WheelState>();
    const bool unbroken = state.date + 1 == world().today();
    state.day = unbroken ? state.day % kDaysInWeek + 1 : 1;
    state.date = world().today();
    state.spinsUsed = 0;
    return true;
}

uint8_t SevenDayWheel::spinsLeft(const Player& player) const
{
    const WheelState& state = player.state<WheelState>();
    const int32_t extra = world().feature<Membership>().isMember(player) ? m_settings.starSpins : 0;
    const int32_t granted = m_settings.spinsPerDay[(state.day - 1u) % kDaysInWeek] + extra;
    return static_cast<uint8_t>(std::clamp(granted - state.spinsUsed, 0, UINT8_MAX));
}

/// At least 1: to the client 0 means that there is nothing to wait for.
int32_t SevenDayWheel::secondsIntoDay() const
{
    return std::max(static_cast<int32_t>(world().unixTime() % World::kSecondsPerDay), 1);
}

void SevenDayWheel::sendState(Player& player, bool newDay)
{
    Msg7DayRewardInit message;
    message.firstLoginToday = newDay ? 1 : 0;
    message.currentDay = player.state<WheelState>().day;
    message.spinsLeft = m_toldSpins[player.id()] = spinsLeft(player);
    message.starSpins = static_cast<uint8_t>(m_settings.starSpins);
    message.maxSchedule = m_settings.spinsPerSpecial;
    message.schedule = player.state<WheelState>().progress;
    message.elapsedSeconds = secondsIntoDay();
    message.spinsPerDay = m_settings.spinsPerDay;
    for (const WheelPrize& prize : m_settings.prizes)
        message.wheelValues.push_back(prize.cash);
    player.send(message);
}

void SevenDayWheel::onSpin(Player& player, const Msg7DayRewardSpinReq& request)
{
    Msg7DayRewardSpinAck answer;
    if (request.day != player.state<WheelState>().day || spinsLeft(player) == 0 || m_settings.prizes.empty()) {
        answer.result = kRefused;
        player.send(answer);
        return;
    }

    WheelState& state = player.edit<WheelState>();
    ++state.spinsUsed;
    if (state.progress < UINT8_MAX)
        ++state.progress;
    const size_t index = takeStacked(m_stacked).value_or(spinWheel(world().random(), m_settings.prizes));

    answer.result = 0;
    answer.spinsLeft = m_toldSpins[player.id()] = spinsLeft(player);
    answer.spinIndex = static_cast<uint8_t>(index + 1);
    answer.bonus = m_settings.prizes[index].cash;
    answer.maxSchedule = m_settings.spinsPerSpecial;
    answer.schedule = state.progress;
    answer.elapsedSeconds = secondsIntoDay();
    player.send(answer);
    player.pay(Reward::cash(answer.bonus));
}

void SevenDayWheel::onCollectSpecial(Player& player, const Msg7DayRewardScheduleReq&)
{
    Msg7DayRewardScheduleAck answer;
    const uint8_t price = m_settings.spinsPerSpecial;
    if (price == 0 || player.state<WheelState>().progress < price || m_settings.specials.empty()) {
        answer.result = kRefused;
        player.send(answer);
        return;
    }

    const Reward& reward = world().random().pick(m_settings.specials);
    answer.rewardType = static_cast<uint8_t>(reward.type);
    answer.rewardId = reward.id;
    answer.rewardCount = static_cast<int32_t>(reward.count);
    answer.maxSchedule = price;
    answer.schedule = player.edit<WheelState>().progress -= price;
    player.send(answer);
    player.pay(reward);
}

}  // namespace server
