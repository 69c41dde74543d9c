#include "server/economy/Exchange.h"

#include "protocol/PlayerMessages.h"

namespace server {
namespace {

constexpr uint8_t kExchanged = 0;
constexpr uint8_t kRefused = 1;

MsgCurrencyExchangeConfig offersMessage(ExchangeKind kind, const std::map<int32_t, int32_t>& offers)
{
    MsgCurrencyExchangeConfig message;
    message.kind = kind;
    message.offers = offers;
    return message;
}

}  // namespace

Exchange::Exchange(World& world) : Feature(world), m_settings(world.rules().read<Settings>("exchange"))
{
    handle(&Exchange::onRequest);
}

void Exchange::onLogin(Player& player)
{
    player.send(offersMessage(ExchangeKind::GemsToCoins, m_settings.gemsToCoins));
    player.send(offersMessage(ExchangeKind::CoinsToGems, m_settings.coinsToGems));
}

// The client adds the coins itself when it reads the answer, so the new balance must follow it, never precede it.
void Exchange::onRequest(Player& player, const MsgCurrencyExchangeReq& request)
{
    const bool forCoins = request.kind == ExchangeKind::GemsToCoins;
    if (!forCoins && request.kind != ExchangeKind::CoinsToGems)
        return player.drop("there is no such exchange");

    const auto& offers = forCoins ? m_settings.gemsToCoins : m_settings.coinsToGems;
    const auto offer = offers.find(request.price);
    if (offer == offers.end() || !player.charge(forCoins ? Reward::cash(request.price) : Reward::coins(request.price)))
        return player.send(MsgCurrencyExchangeAck::of(kRefused, request.kind, request.price, 0));

    player.pay(forCoins ? Reward::coins(offer->second) : Reward::cash(offer->second));
    player.send(MsgCurrencyExchangeAck::of(kExchanged, request.kind, request.price, offer->second));
}

}  // namespace server
