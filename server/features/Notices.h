#pragma once

#include "server/Feature.h"

#include <string>
#include <vector>

struct MsgQueryNotice;

namespace server {

/// The texts of the notice bar, and the activities that the lobby's pop-up advertises.
class Notices final : public Feature {
public:
    explicit Notices(World& world);

    void onLogin(Player& player) override;

private:
    struct Activity {
        int32_t id = 0;  ///< Of its entry in the served activity.xml.
        int32_t goTarget = 0;

        void fields(auto& io) { io("id", id)("goTarget", goTarget); }
    };

    struct Settings {
        std::vector<std::string> texts;
        std::vector<Activity> activities;

        void fields(auto& io) { io("texts", texts)("activities", activities); }
    };

    void onQuery(Player& player, const MsgQueryNotice& query);

    Settings m_settings;
};

}  // namespace server
