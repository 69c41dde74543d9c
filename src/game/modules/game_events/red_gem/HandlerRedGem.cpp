/*
 * Keeps the last state the server sent for the adventure and its shop, and tells the screens when
 * it changes. Each message handler stores first and raises its event last, so that listeners can
 * read the new state through the getters. The one value worked out here is the position, which
 * grows by the steps of each throw.
 */
#include "game/modules/game_events/red_gem/HandlerRedGem.h"

#include "base/LogUtil.h"
#include "base/Saturating.h"
#include "game/modules/common/RewardIcon.h"
#include "game/modules/mise/HandlerMise.h"

HandlerRedGem& HandlerRedGem::getInstance()
{
    static HandlerRedGem instance;
    return instance;
}

bool HandlerRedGem::initialize()
{
    reset();
    subscribeMessage(this, &HandlerRedGem::onMsgRubyInfo);
    subscribeMessage(this, &HandlerRedGem::onMsgRubyGo);
    subscribeMessage(this, &HandlerRedGem::onMsgRubyShopInfo);
    subscribeMessage(this, &HandlerRedGem::onMsgRubyUpdate);
    return true;
}

bool HandlerRedGem::reset()
{
    m_infoReceived = false;
    m_info = {};
    m_shop = {};
    m_refreshTimer.clear();
    return true;
}

std::string HandlerRedGem::getItemPieceInfo(RewardType type, int32_t id)
{
    return getRewardIcon({.type = type, .id = id});
}

void HandlerRedGem::logWrongOfferCount()
{
    LogUtil::error("ItemInfo length is not 3, maybe cause crash");
}

int32_t HandlerRedGem::getFreePlaysLeft() const
{
    // With 3 free plays and 5 used this gives -2, so callers test for more than zero.
    return saturating::subtract(m_info.freePlays, m_info.playsUsed);
}

void HandlerRedGem::onMsgRubyInfo(const MsgRubyInfoAck& message)
{
    m_info = message;
    m_infoReceived = true;
    raise(HandlerRedGemEvent::EVENT_RUBY_INFO);
}

void HandlerRedGem::onMsgRubyGo(const MsgRubyGoAck& message)
{
    // The position jumps to the end of the throw at once, and may pass the goal: 18 and 5 steps
    // make 23. The page walks its figure there afterwards.
    m_info.position = saturating::add(m_info.position, message.steps);
    raise(HandlerRedGemEvent::EVENT_RUBY_GO);
}

void HandlerRedGem::onMsgRubyShopInfo(const MsgRubyShopInfo& message)
{
    m_shop = message;
    if (m_shop.items.size() != kShopOffers) {
        logWrongOfferCount();
        HandlerMise::getInstance().serverLog(MsgLog::EVENT_TYPE::RubyShop, 0);
    }
    // Started before the event, because the shop dialog reads the remaining time while handling
    // it.
    m_refreshTimer.startup(message.refreshSeconds);
    raise(HandlerRedGemEvent::EVENT_SHOP_INFO);
}

void HandlerRedGem::onMsgRubyUpdate(const MsgRubyUpdate& message)
{
    m_info.rubies = message.rubies;
    raise(HandlerRedGemEvent::EVENT_RUBY_NUM);
}
