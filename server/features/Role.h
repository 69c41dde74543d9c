#pragma once

#include "server/Feature.h"

struct MsgIconUpdateReq;
struct MsgPing;
struct MsgServerTime;

namespace server {

/// On which days a player has come.
struct Attendance {
    static constexpr std::string_view kKey = "attendance";

    int32_t days = 0;
    int32_t lastDay = 0;

    void fields(auto& io) { io("days", days)("lastDay", lastDay); }
};

/// The player's own record and head, and the server's clock.
class Role final : public Feature {
public:
    explicit Role(World& world);

    void onLogin(Player& player) override;

private:
    void sendRecord(Player& player);
    void countAttendance(Player& player);

    void onPing(Player& player, const MsgPing& ping);
    void onTimeRequest(Player& player, const MsgServerTime& request);
    void onHeadRequest(Player& player, const MsgIconUpdateReq& request);
};

}  // namespace server
