/*
 * Offers the products of the settings over HTTP, delivers purchases and looks after two extras for
 * new buyers. saleList describes the products; purchase hands out gems, or a membership with
 * coins, and then publishes PurchaseMade with the goods that were paid. ShopRecord remembers how
 * far each extra has got: the gift is earned by a first purchase of either kind and collected on
 * request, while the bonus applies only to the first purchase of gems. Login tells the client
 * where both stand.
 */
#include "server/economy/Shop.h"

#include "base/Format.h"
#include "base/StringUtil.h"
#include "server/GameEvents.h"
#include "server/economy/Membership.h"

#include <algorithm>

namespace server {
namespace {

using GiftState = MsgChargeGiftInit::State;

constexpr int32_t kHoursPerDay = 24;

struct ShopRecord {
    static constexpr std::string_view kKey = "shop";

    GiftState gift = GiftState::NotEarned;
    bool boughtGems = false;

    void fields(auto& io) { io("gift", gift)("boughtGems", boughtGems); }
};

const char* saleFlag(bool membership, bool featured)
{
    if (membership)
        return featured ? "6" : "5";
    return featured ? "3" : "0";
}

int64_t raisedBy(int64_t amount, int32_t percent)
{
    // The division rounds down: 5 raised by 10 percent stays 5.
    return amount + amount * percent / 100;
}

}  // namespace

Shop::Shop(World& world) : Feature(world), m_settings(world.rules().read<Settings>("shop"))
{
    // purchase picks the first product with a matching id, so a second one with the same id could
    // never be bought.
    for (const Product& product : m_settings.products) {
        world.rules().require(std::ranges::count(m_settings.products, product.id, &Product::id) == 1,
                              strformat("shop.products lists product %d twice", product.id));
    }
    route("/api/get_game_card.php", &Shop::saleList);
    route("/sandbox/purchase", &Shop::purchase);
    handle(&Shop::onGiftRequest);
}

void Shop::onLogin(Player& player)
{
    sendGift(player);
    sendBonus(player);
}

HttpResponse Shop::saleList(const HttpRequest&)
{
    Json::Value list(Json::arrayValue);
    for (const Product& product : m_settings.products) {
        Json::Value& offer = list.append(Json::objectValue);
        offer["pc_id"] = std::to_string(product.id);
        offer["pc_name"] = product.name;
        offer["pc_type"] = product.days > 0 ? "star" : "gems";
        offer["pc_flag"] = saleFlag(product.days > 0, product.featured);
        offer["pc_point"] = std::to_string(product.amount);
        offer["pc_free_point"] = 0;
        offer["pc_credit_rate"] = std::to_string(product.days);
        offer["pc_selected"] = "0";
        // 499 cents become USD:4.99, and 5 cents USD:0.05.
        offer["pcc_price_cfg"] = strformat("USD:%d.%02d", product.cents / 100, product.cents % 100);
        offer["pcc_memo"] = product.morePercent > 0 ? strformat("%d%% more", product.morePercent) : "";
    }
    return HttpResponse::json(list);
}

HttpResponse Shop::purchase(const HttpRequest& request)
{
    Player* player = world().findPlayer(StringUtil::str2int64(request.value("m_id")));
    const auto product = std::ranges::find(m_settings.products, request.value("product"),
                                           [](const Product& listed) { return std::to_string(listed.id); });
    if (!player || product == m_settings.products.end())
        return HttpResponse::notFound();

    const Reward goods = product->days > 0 ? deliverMembership(*player, *product) : deliverGems(*player, *product);
    // Only the first purchase moves the gift on; later ones leave a waiting or collected gift as
    // it is.
    if (player->state<ShopRecord>().gift == GiftState::NotEarned) {
        player->edit<ShopRecord>().gift = GiftState::Collectable;
        sendGift(*player);
    }
    world().publish(PurchaseMade{*player, product->id, goods});
    return {200, "Delivered"};
}

Reward Shop::deliverGems(Player& player, const Product& product)
{
    // The bonus is worked out before boughtGems is set, or the first purchase would miss it. The
    // raises build on each other: 100 gems with 20 percent more and a 50 percent bonus make 120,
    // then 180.
    const Reward gems = Reward::cash(raisedBy(raisedBy(product.amount, product.morePercent), bonusPercent(player)));
    player.pay(gems);
    // The flag was false only before the first purchase of gems, so the client is told once that
    // the bonus is gone.
    if (!std::exchange(player.edit<ShopRecord>().boughtGems, true))
        sendBonus(player);
    return gems;
}

Reward Shop::deliverMembership(Player& player, const Product& product)
{
    const Reward coins = Reward::coins(product.amount);
    player.pay(coins);
    world().feature<Membership>().extend(player, product.days * kHoursPerDay);
    return coins;
}

int32_t Shop::bonusPercent(const Player& player) const
{
    return player.state<ShopRecord>().boughtGems ? 0 : m_settings.firstBonusPercent;
}

void Shop::sendGift(Player& player) const
{
    MsgChargeGiftInit message;
    message.state = player.state<ShopRecord>().gift;
    for (const Reward& gift : m_settings.firstGifts) {
        // The client reads money from the first number, and boosts from the second.
        const auto count = static_cast<int32_t>(gift.count);
        message.gifts.push_back({static_cast<uint8_t>(gift.type), count, count});
    }
    player.send(message);
}

void Shop::sendBonus(Player& player) const
{
    MsgChargePromotion message;
    message.bonusPercent = bonusPercent(player);
    message.bonusActive = message.bonusPercent > 0;
    player.send(message);
}

void Shop::onGiftRequest(Player& player, const MsgChargeGiftReq&)
{
    const bool collectable = player.state<ShopRecord>().gift == GiftState::Collectable;
    player.send(MsgChargeGiftAck::of(collectable ? 0 : 1));
    if (collectable) {
        // Marked before paying, so a repeated request finds nothing to collect and is answered
        // with 1.
        player.edit<ShopRecord>().gift = GiftState::Collected;
        player.pay(m_settings.firstGifts);
    }
}

}  // namespace server
