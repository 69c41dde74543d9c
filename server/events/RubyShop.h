#pragma once

#include "protocol/RedGemMessages.h"
#include "server/Feature.h"

#include <vector>

namespace server {

struct ItemGranted;

/// Keeps the players' rubies, and sells each player three things for them, which renew after a time or for coins.
class RubyShop final : public Feature {
public:
    struct Offer {
        Reward goods;
        int32_t price = 0;

        void fields(auto& io) { io("goods", goods)("price", price); }
    };

    explicit RubyShop(World& world);

    void onTick() override;
    static int32_t rubiesOf(const Player& player);

private:
    struct Settings {
        int32_t renewSeconds = 0;
        int32_t renewCoins = 0;
        std::vector<Offer> offers;

        void fields(auto& io) { io("renewSeconds", renewSeconds)("renewCoins", renewCoins)("offers", offers); }
    };

    bool isStale(const Player& player) const;
    void renew(Player& player) const;
    void sendShop(Player& player) const;
    void onItemGranted(const ItemGranted& event);
    void onQuery(Player& player, const MsgRubyShopQuery&) { sendShop(player); }
    void onRefresh(Player& player, const MsgRubyShopRefresh& request);
    void onBuy(Player& player, const MsgRubyShopBuy& request);

    Settings m_settings;
};

}  // namespace server
