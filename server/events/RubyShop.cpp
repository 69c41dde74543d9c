#include "server/events/RubyShop.h"

#include "server/GameEvents.h"

#include <algorithm>

namespace server {
namespace {

constexpr size_t kOffersShown = 3;

struct RubyShopState {
    static constexpr std::string_view kKey = "rubyShop";

    int32_t rubies = 0;
    std::vector<RubyShop::Offer> offers;  ///< Empty until the player first looks.
    uint32_t boughtMask = 0;
    int64_t renewsAt = 0;

    void fields(auto& io) { io("rubies", rubies)("offers", offers)("boughtMask", boughtMask)("renewsAt", renewsAt); }
};

void addRubies(Player& player, int32_t change)
{
    player.send(MsgRubyUpdate::of(player.edit<RubyShopState>().rubies += change));
}

}  // namespace

RubyShop::RubyShop(World& world) : Feature(world), m_settings(world.rules().read<Settings>("rubyShop"))
{
    handle(&RubyShop::onQuery);
    handle(&RubyShop::onRefresh);
    handle(&RubyShop::onBuy);
    observe(&RubyShop::onItemGranted);
}

int32_t RubyShop::rubiesOf(const Player& player)
{
    return player.state<RubyShopState>().rubies;
}

void RubyShop::onTick()
{
    for (Player* player : world().onlinePlayers()) {
        if (!player->state<RubyShopState>().offers.empty() && isStale(*player))
            sendShop(*player);
    }
}

bool RubyShop::isStale(const Player& player) const
{
    return world().unixTime() >= player.state<RubyShopState>().renewsAt;
}

void RubyShop::renew(Player& player) const
{
    RubyShopState& state = player.edit<RubyShopState>();
    state.offers = m_settings.offers;
    world().random().shuffle(state.offers);
    state.offers.resize(std::min(state.offers.size(), kOffersShown));
    state.boughtMask = 0;
    state.renewsAt = world().unixTime() + std::max(m_settings.renewSeconds, 1);
}

void RubyShop::sendShop(Player& player) const
{
    if (isStale(player))
        renew(player);
    const RubyShopState& state = player.state<RubyShopState>();
    MsgRubyShopInfo shop;
    shop.refreshSeconds = static_cast<int32_t>(state.renewsAt - world().unixTime());
    shop.refreshCoinCost = m_settings.renewCoins;
    shop.boughtMask = state.boughtMask;
    for (const Offer& offer : state.offers)
        shop.items.push_back({offer.goods.toWire(), offer.price});
    player.send(shop);
}

void RubyShop::onItemGranted(const ItemGranted& event)
{
    if (event.reward.type == RewardType::Ruby)
        addRubies(event.player, static_cast<int32_t>(event.reward.count));
}

void RubyShop::onRefresh(Player& player, const MsgRubyShopRefresh&)
{
    if (player.charge(Reward::coins(m_settings.renewCoins)))
        renew(player);
    sendShop(player);
}

void RubyShop::onBuy(Player& player, const MsgRubyShopBuy& request)
{
    const RubyShopState& state = player.state<RubyShopState>();
    const auto index = static_cast<size_t>(request.index);
    if (index < state.offers.size() && (state.boughtMask >> index & 1) == 0 &&
        state.rubies >= state.offers[index].price) {
        const Offer offer = state.offers[index];
        player.edit<RubyShopState>().boughtMask |= 1u << index;
        addRubies(player, -offer.price);
        player.pay(offer.goods);
    }
    sendShop(player);
}

}  // namespace server
