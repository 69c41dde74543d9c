/*
 * Keeps, for each player, which guide parts are still due and lists them at login. Later reports
 * from the client clear the flags, so a finished part is not offered again.
 */
#include "server/features/Guide.h"

#include "protocol/NewbieMessages.h"

#include <utility>

namespace server {

namespace {

struct PartsDue {
    static constexpr std::string_view kKey = "guide";

    // A fresh record has every part due.
    bool round = true;
    bool lucky7 = true;
    bool task = true;

    void fields(auto& io) { io("round", round)("lucky7", lucky7)("task", task); }
};

}  // namespace

Guide::Guide(World& world) : Feature(world)
{
    handle(&Guide::onPartOver);
}

void Guide::onLogin(Player& player)
{
    if (!m_offered || player.profile().veteran)
        return;
    const auto& due = player.state<PartsDue>();
    MsgNewbiesHelp parts;
    parts.mainGuide = due.round;
    parts.lucky7Guide = due.lucky7;
    parts.taskGuide = due.task;
    if (due.round || due.lucky7 || due.task)
        player.send(parts);
}

void Guide::onPartOver(Player& player, const MsgNewbiesHelpOver& message)
{
    auto& due = player.edit<PartsDue>();
    switch (message.step) {
        using enum MsgNewbiesHelpOver::Step;
    case Skipped: due.round = false; return;
    case MainOver:
        // The exchange clears the flag and yields its old value, so the result goes out once: a
        // repeated report, or one after Skipped, sends nothing.
        if (std::exchange(due.round, false))
            player.send(MsgNewbiesHelpResult{});
        return;
    case Lucky7Over: due.lucky7 = false; return;
    case TaskOver: due.task = false; return;
    case BoostOver: return;
    }
    // Every case returns, so only a step outside the listed values gets here.
    player.drop("ended a part that the guide does not have");
}

}  // namespace server
