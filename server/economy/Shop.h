#pragma once

#include "protocol/RechargeMessages.h"
#include "server/Feature.h"

#include <string>
#include <vector>

namespace server {

/// The payment service with its sandbox store, which charges nothing, and the gift and bonus for a first purchase.
class Shop final : public Feature {
public:
    explicit Shop(World& world);

    void onLogin(Player& player) override;

private:
    /// Gems, or with `days` a membership that comes with coins.
    struct Product {
        int32_t id = 0;
        std::string name;
        int32_t cents = 0;
        int32_t amount = 0;
        int32_t morePercent = 0;  ///< Advertised, and added to the gems.
        int32_t days = 0;
        bool featured = false;  ///< Hot gems, or the special gift.

        void fields(auto& io)
        {
            io("id", id)("name", name)("cents", cents)("amount", amount)("morePercent", morePercent);
            io("days", days)("featured", featured);
        }
    };

    struct Settings {
        std::vector<Product> products;
        int32_t firstBonusPercent = 0;  ///< On the first gems that a player buys.
        std::vector<Reward> firstGifts;

        void fields(auto& io)
        {
            io("products", products)("firstBonusPercent", firstBonusPercent)("firstGifts", firstGifts);
        }
    };

    HttpResponse saleList(const HttpRequest& request);
    HttpResponse purchase(const HttpRequest& request);

    Reward deliverGems(Player& player, const Product& product);
    Reward deliverMembership(Player& player, const Product& product);
    int32_t bonusPercent(const Player& player) const;
    void sendGift(Player& player) const;
    void sendBonus(Player& player) const;

    void onGiftRequest(Player& player, const MsgChargeGiftReq& request);

    Settings m_settings;
};

}  // namespace server
