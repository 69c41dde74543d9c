#pragma once

#include "game/net/IMsgHandler.h"
#include "game/utils/CustomTimer.h"
#include "protocol/RedGemMessages.h"

#include <cstdint>
#include <string>

/// Raised on HandlerRedGem.
struct HandlerRedGemEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_RUBY_INFO);
    EVENT_ID(EVENT_RUBY_GO);  ///< The dice have fallen, and the position has moved.
    EVENT_ID(EVENT_RUBY_NUM);
    EVENT_ID(EVENT_SHOP_INFO);
};

/// The mirror of the red gem adventure: a board walked by dice, and a shop for the rubies won on it.
class HandlerRedGem : public IMsgHandler {
public:
    /// The last square. Position 0 is the start, and beyond the goal lies the sea.
    static constexpr int32_t kGoal = 21;
    static constexpr size_t kShopOffers = 3;

    static HandlerRedGem& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    bool reset() override;

    bool isInfoReceived() const { return m_infoReceived; }
    const MsgRubyInfoAck& getInfo() const { return m_info; }
    int32_t getPosition() const { return m_info.position; }
    int32_t getRubyCount() const { return m_info.rubies; }
    /// Negative once plays have been paid for.
    int32_t getFreePlaysLeft() const;
    /// Whether the dice can be thrown.
    bool isStart() const { return m_info.started != 0 && m_info.position < kGoal; }
    /// The server does not report the end of a play.
    void endGame() { m_info.started = 0; }

    const MsgRubyShopInfo& getShop() const { return m_shop; }
    /// Seconds until the offers renew.
    int32_t getRemainRefreshTime() const { return m_refreshTimer.getRemain(); }

    /// The piece of a reward's icon; empty when there is none.
    static std::string getItemPieceInfo(RewardType type, int32_t id = 0);
    /// For the log, when the shop has not the three offers that the screens are made for.
    static void logWrongOfferCount();

    void sendRubyReq() { sendMessage(MsgRubyInfoReq{}); }
    void sendRubyStart() { sendMessage(MsgRubyStartReq{}); }
    void sendRubyEnd() { sendMessage(MsgRubyEndReq{}); }
    void sendRubyGo() { sendMessage(MsgRubyGoReq{}); }
    void sendRubyShopReq() { sendMessage(MsgRubyShopQuery{}); }
    void sendRubyShopRefresh() { sendMessage(MsgRubyShopRefresh{}); }
    void sendRubyShopBuy(int32_t index) { sendMessage(MsgRubyShopBuy::of(index)); }

    void onMsgRubyInfo(const MsgRubyInfoAck& message);
    void onMsgRubyGo(const MsgRubyGoAck& message);
    void onMsgRubyShopInfo(const MsgRubyShopInfo& message);
    void onMsgRubyUpdate(const MsgRubyUpdate& message);

private:
    void raise(std::string_view id) { dispatchEvent(HandlerRedGemEvent(id)); }

    bool m_infoReceived = false;
    MsgRubyInfoAck m_info;
    MsgRubyShopInfo m_shop;
    CustomTimer m_refreshTimer;
};
