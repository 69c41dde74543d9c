#pragma once

#include "server/Feature.h"

struct MsgNewbiesHelpOver;

namespace server {

/// Which parts of the guide a player has yet to see. The client plays them by itself.
class Guide final : public Feature {
public:
    explicit Guide(World& world);

    void onLogin(Player& player) override;

    /// For tests of other features: while false, nobody is told of any part.
    void setOffered(bool offered) { m_offered = offered; }

private:
    void onPartOver(Player& player, const MsgNewbiesHelpOver& message);

    bool m_offered = true;
};

}  // namespace server
