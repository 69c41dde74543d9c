#pragma once

#include "game/net/IMsgHandler.h"
#include "protocol/RechargeMessages.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonValue;
class LoadDataEvent;
struct MsgBillingResponse;

/// Raised on HandlerRecharge.
struct HandlerRechargeEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_RECEIVE_RECHARGE_INFO);  ///< The sale list has been read. A failed load raises nothing.
    EVENT_ID(EVENT_BILLING_RESPONSE);       ///< With the store's code and text.
    EVENT_ID(EVENT_FIRST_RECHARGE_INFO);
    EVENT_ID(EVENT_FIRST_RECHARGE_RESULT);  ///< With the server's code.
    EVENT_ID(FIRST_RECHARGE_BONUS);

    int32_t code = 0;  ///< 0 is success.
    std::string text;
};

/// The shop: its offers, purchases through the host's store, and the gift and the bonus for a first purchase.
/// What is bought never passes through here: the game server credits it.
class HandlerRecharge : public IMsgHandler {
public:
    using GiftState = MsgChargeGiftInit::State;
    using Gift = MsgChargeGiftInit::_ST_GIFT;

    /// One offer of the sale list.
    struct RECHARGE_ORDER_INFO_tag {
        enum class Flag : int32_t { PLAIN = 0, HOT = 3, STAR = 5, SPECIAL_GIFT = 6 };

        std::string productId;
        std::string name;
        int64_t amount = 0;  ///< Gems; for a membership, the coins that come with it.
        std::string type;
        Flag flag = Flag::PLAIN;
        int32_t creditRate = 0;  ///< For a membership, its days.
        float price = 0;         ///< In `CURRENCY_TAG`.
        std::string priceConfig;
        std::string memo;  ///< What stands before a "%" is the offer's bonus.
        int32_t freePoints = 0;
        bool selected = false;
    };
    using Offer = RECHARGE_ORDER_INFO_tag;

    static HandlerRecharge& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    /// Keeps the offers and the gift until the server sends others.
    bool reset() override;

    /// False while an earlier load is under way.
    bool startLoadingSaleList();
    /// The price in `currency` of a config such as "USD:4.99|EUR:4.49"; 0 when it is not listed.
    static float getPriceFromConfig(std::string_view config, std::string_view currency);

    const std::vector<Offer>& getRechargeInfo() const { return m_offers; }
    /// The offers of gems.
    const std::vector<Offer>& getRecharegeBuyList() const { return m_shopOffers; }
    const std::vector<Offer>& getStarBuyList() const { return m_starOffers; }
    /// Both are empty until a sale list has had one, and outlast lists that have none.
    const Offer& getSpecialGift() const { return m_specialGift; }
    const Offer& getSpecialOldGift() const { return m_specialOldGift; }
    /// Among all offers; -1 for none.
    int32_t getSelectedOrderIndex() const;

    /// Has the host's store sell the product. EVENT_BILLING_RESPONSE follows.
    bool requestBilling(const std::string& productId);

    /// False, with nothing sent, unless the gift is collectable.
    bool requestChargeGift();
    const std::vector<Gift>& getFirstRechargeGift() const { return m_gifts; }
    GiftState getFirstRechargeGiftState() const { return m_giftState; }
    bool isChargeGiftFetched() const { return m_giftState == GiftState::Collected; }
    bool isInitChargeInfo() const { return m_giftReceived; }

    bool hasFirstChargedBonus() const { return m_bonusActive; }
    int32_t getFirstChargedBonusPercent() const { return m_bonusPercent; }

    void onGetRechargeInfo(LoadDataEvent& event);
    void onBillingResponse(const MsgBillingResponse& message);
    void onMsgInitChargeGift(const MsgChargeGiftInit& message);
    void onMsgChargeGiftAck(const MsgChargeGiftAck& message);
    void onMsgChargePromotion(const MsgChargePromotion& message);

private:
    void addOffer(const JsonValue& json);
    void raise(std::string_view id, int32_t code = 0, const std::string& text = {});

    bool m_loadingSaleList = false;
    std::vector<Offer> m_offers;
    std::vector<Offer> m_shopOffers;
    std::vector<Offer> m_starOffers;
    Offer m_specialGift;
    Offer m_specialOldGift;

    GiftState m_giftState = GiftState::NotEarned;
    std::vector<Gift> m_gifts;
    bool m_giftReceived = false;

    bool m_bonusActive = false;
    int32_t m_bonusPercent = 0;
};
