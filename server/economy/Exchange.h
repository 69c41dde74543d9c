#pragma once

#include "server/Feature.h"

#include <map>

struct MsgCurrencyExchangeReq;

namespace server {

/// Changes gems into coins and coins into gems, at fixed offers.
class Exchange final : public Feature {
public:
    explicit Exchange(World& world);

    void onLogin(Player& player) override;

private:
    struct Settings {
        std::map<int32_t, int32_t> gemsToCoins;  ///< Price to amount received, as is the next.
        std::map<int32_t, int32_t> coinsToGems;

        void fields(auto& io) { io("gemsToCoins", gemsToCoins)("coinsToGems", coinsToGems); }
    };

    void onRequest(Player& player, const MsgCurrencyExchangeReq& request);

    Settings m_settings;
};

}  // namespace server
