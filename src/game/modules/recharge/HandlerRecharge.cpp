/*
 * Loads the shop's offers from a URL, hands purchases to the host's store, and tracks the gift and
 * bonus that the server announces. Requests return at once, and their answers arrive later in the
 * on... methods, which update the state they concern before they raise an event, so listeners can
 * read the new values through the getters. The sale list takes its own path: startLoadingSaleList
 * asks the loader, onGetRechargeInfo checks and parses the answer, and addOffer sorts the entries.
 * Store and server messages reach the object once initialize has subscribed to them.
 */
#include "game/modules/recharge/HandlerRecharge.h"

#include "base/Constants.h"
#include "base/Deployment.h"
#include "base/JsonValue.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "base/StringUtil.h"
#include "base/Url.h"
#include "game/loader/LoaderMgr.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/modules/role/HandlerRole.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"

#include <algorithm>

namespace {

enum class BillingResult : uint32_t {
    Bought = 0,
    StoreFailed = 1,
    OrderFailed = 2,
    EarlierOrderDelivered = 3,
    EarlierOrderFailed = 4,
    SameItemDelivered = 5,
    DeliveryFailed = 6,
    Cancelled = 7,
};

void showBox(const std::string& message, const char* title)
{
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    box.setupUi(message, locateGetTranslation(title), MsgBoxCommon::kOk);
    box.showUnheard();
}

void congratulate(const char* message)
{
    showBox(locateGetTranslation(message), "Congratulation!");
}

void reportBilling(const MsgBillingResponse& message)
{
    // The result is a raw number from the message. One that matches no case shows and logs nothing
    // here, yet the event that follows still carries it to the listeners.
    switch (static_cast<BillingResult>(message.result)) {
    case BillingResult::Bought:
        return congratulate("your purchase is success, please waiting for a minites to receive the benefits");
    case BillingResult::StoreFailed:
    case BillingResult::OrderFailed:
    case BillingResult::DeliveryFailed:
        return showBox(strformat(locateGetTranslation("purchase failed, error string=%s"), message.text),
                       "Purchase Error");
    case BillingResult::EarlierOrderDelivered:
        return congratulate("A previous order has been delivered. The Coins or Gems will arrive soon. If you don't "
                            "receive the befefit, please check your Vorn id, the purchase may be made from another "
                            "account.");
    case BillingResult::SameItemDelivered:
        return congratulate("A previous order of the same item was found and delivered. If you don't receive the "
                            "befefit, please check your Vorn id, the purchase may be made from another account.");
    // These last two results are logged without a box: the first concerns an older order, and the
    // second was the user's own choice.
    case BillingResult::EarlierOrderFailed: return LogUtil::error("A previous purchase has failed.");
    case BillingResult::Cancelled: return LogUtil::debug("User cancel purchase");
    }
}

}  // namespace

HandlerRecharge& HandlerRecharge::getInstance()
{
    static HandlerRecharge instance;
    return instance;
}

bool HandlerRecharge::initialize()
{
    subscribeMessage(this, &HandlerRecharge::onBillingResponse);
    subscribeMessage(this, &HandlerRecharge::onMsgInitChargeGift);
    subscribeMessage(this, &HandlerRecharge::onMsgChargeGiftAck);
    subscribeMessage(this, &HandlerRecharge::onMsgChargePromotion);
    return true;
}

bool HandlerRecharge::reset()
{
    m_loadingSaleList = false;  // A restart drops the request, and no answer will come.
    m_bonusActive = false;
    m_bonusPercent = 0;
    return true;
}

bool HandlerRecharge::startLoadingSaleList()
{
    // Tests and sets the flag in one step. It stays set until the answer arrives or reset runs, so
    // a second call in between starts no other load.
    if (std::exchange(m_loadingSaleList, true))
        return false;
    const std::string url =
        Url::format(deployment().SALING_LIST_URL, deployment().GAME_ID, HandlerRole::getInstance().getVornId());
    LoaderMgr::getInstance().loadData(url, this, &HandlerRecharge::onGetRechargeInfo);
    return true;
}

void HandlerRecharge::onGetRechargeInfo(LoadDataEvent& event)
{
    // Cleared before the checks below, so that a failed or unreadable answer does not block the
    // next load.
    m_loadingSaleList = false;
    // The lists are emptied even when the load turns out to have failed. No event is raised then,
    // so listeners are not told that the getters now return empty lists. The two special offers
    // are kept.
    m_offers.clear();
    m_shopOffers.clear();
    m_starOffers.clear();

    if (!event.isSuccess())
        return LogUtil::error("HandlerRecharge::onGetRechargeInfo failed!");
    const JsonValue root = JsonValue::parse(event.data);
    if (!root)
        return LogUtil::error("parse recharge info failed!");
    // Valid JSON of another kind is refused, while an empty array passes and raises the event with
    // no offers.
    if (!root.isArray())
        return LogUtil::error("parse recharge info failed, is not a array!");

    LogUtil::debug("start parse recharge info");
    for (const JsonValue& element : root.elements())
        addOffer(element);
    if (m_starOffers.size() > 2)
        m_specialOldGift = m_starOffers[1];
    raise(HandlerRechargeEvent::EVENT_RECEIVE_RECHARGE_INFO);
}

void HandlerRecharge::addOffer(const JsonValue& json)
{
    const std::string priceConfig = json["pcc_price_cfg"].asString();
    // The reference points into m_offers and holds until that vector grows again. Below, it is
    // copied into other containers, so it stays valid to the end of this call.
    const Offer& offer = m_offers.emplace_back(Offer{
        .productId = json["pc_id"].asString(),
        .name = json["pc_name"].asString(),
        .amount = StringUtil::str2int64(json["pc_point"].asString()),
        .type = json["pc_type"].asString(),
        .flag = static_cast<Offer::Flag>(StringUtil::str2int(json["pc_flag"].asString())),
        .creditRate = StringUtil::str2int(json["pc_credit_rate"].asString()),
        .price = getPriceFromConfig(priceConfig, CURRENCY_TAG),
        .priceConfig = priceConfig,
        .memo = json["pcc_memo"].asString(),
        .freePoints = json["pc_free_point"].asInt(),
        .selected = json["pc_selected"].asString() == "1",
    });

    // Each offer goes to one place besides m_offers. HOT, PLAIN and flag numbers without a name
    // all land in the shop list. If a list has several special gifts, the last one stays.
    if (offer.flag == Offer::Flag::STAR)
        m_starOffers.push_back(offer);
    else if (offer.flag == Offer::Flag::SPECIAL_GIFT)
        m_specialGift = offer;
    else
        m_shopOffers.push_back(offer);
}

float HandlerRecharge::getPriceFromConfig(std::string_view config, std::string_view currency)
{
    // With "USD:4.99|EUR:4.49" and "EUR", the first piece fails the comparison and the second
    // gives 4.49. A piece that does not split into exactly two parts is skipped, and the first
    // match wins.
    for (const std::string& piece : StringUtil::splitString(config, "|")) {
        const std::vector<std::string> parts = StringUtil::splitString(piece, ":");
        if (parts.size() == 2 && parts[0] == currency)
            return StringUtil::str2float(parts[1]);
    }
    return 0;
}

int32_t HandlerRecharge::getSelectedOrderIndex() const
{
    const auto found = std::ranges::find_if(m_offers, &Offer::selected);
    // If several offers are marked as selected, the first counts. The index fits getRechargeInfo,
    // not the shop or star lists, which leave offers out.
    return found != m_offers.end() ? static_cast<int32_t>(found - m_offers.begin()) : -1;
}

bool HandlerRecharge::requestBilling(const std::string& productId)
{
    // This hands the request over and no more: true does not mean that anything was bought. The
    // outcome comes through onBillingResponse.
    ISystemUtil::getInstance().sendLocalMessage(MsgBillingRequest::of(productId));
    return true;
}

void HandlerRecharge::onBillingResponse(const MsgBillingResponse& message)
{
    reportBilling(message);
    raise(HandlerRechargeEvent::EVENT_BILLING_RESPONSE, static_cast<int32_t>(message.result), message.text);
}

bool HandlerRecharge::requestChargeGift()
{
    // The state does not change on sending, but on a good answer, so a request that the server
    // refuses can be made again.
    if (m_giftState != GiftState::Collectable) {
        LogUtil::debug("HandlerRecharge requestChargeGift failed, state = %d", m_giftState);
        return false;
    }
    sendMessage(MsgChargeGiftReq{});
    return true;
}

void HandlerRecharge::onMsgInitChargeGift(const MsgChargeGiftInit& message)
{
    m_giftState = message.state;
    m_gifts = message.gifts;
    // Tells a listener that registers late that the gift data is already here, since the event
    // will not be repeated for it.
    m_giftReceived = true;
    raise(HandlerRechargeEvent::EVENT_FIRST_RECHARGE_INFO);
}

void HandlerRecharge::onMsgChargeGiftAck(const MsgChargeGiftAck& message)
{
    // Any other result leaves the state as it was. The event is raised in both cases, and its code
    // tells them apart.
    if (message.result == 0)
        m_giftState = GiftState::Collected;
    raise(HandlerRechargeEvent::EVENT_FIRST_RECHARGE_RESULT, message.result);
}

void HandlerRecharge::onMsgChargePromotion(const MsgChargePromotion& message)
{
    m_bonusActive = message.bonusActive == 1;
    m_bonusPercent = message.bonusPercent;
    raise(HandlerRechargeEvent::FIRST_RECHARGE_BONUS);
}

void HandlerRecharge::raise(std::string_view id, int32_t code, const std::string& text)
{
    HandlerRechargeEvent event(id);
    event.code = code;
    event.text = text;
    dispatchEvent(event);
}
