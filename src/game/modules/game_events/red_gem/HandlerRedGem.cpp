#include "game/modules/game_events/red_gem/HandlerRedGem.h"

#include "base/LogUtil.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/utils/PieceInfoID.h"

namespace {

constexpr MsgLog::EVENT_TYPE kWrongOfferCountLog{100};

}  // namespace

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
    switch (type) {
    case RewardType::Coins: return PieceInfoID::ICON_COIN;
    case RewardType::Cash: return PieceInfoID::ICON_CASH;
    case RewardType::Boost: return HandlerProp::getInstance().getPropPieceId(id);
    case RewardType::Ruby: return PieceInfoID::ICON_RUBY;
    case RewardType::JackpotTicket: return PieceInfoID::ICON_JACKPOT_TICKET;
    default: return {};
    }
}

void HandlerRedGem::logWrongOfferCount()
{
    LogUtil::error("ItemInfo length is not 3, maybe cause crash");
}

void HandlerRedGem::onMsgRubyInfo(const MsgRubyInfoAck& message)
{
    m_info = message;
    m_infoReceived = true;
    raise(HandlerRedGemEvent::EVENT_RUBY_INFO);
}

void HandlerRedGem::onMsgRubyGo(const MsgRubyGoAck& message)
{
    m_info.position += message.steps;
    raise(HandlerRedGemEvent::EVENT_RUBY_GO);
}

void HandlerRedGem::onMsgRubyShopInfo(const MsgRubyShopInfo& message)
{
    m_shop = message;
    if (m_shop.items.size() != kShopOffers) {
        logWrongOfferCount();
        HandlerMise::getInstance().serverLog(kWrongOfferCountLog, 0);
    }
    m_refreshTimer.startup(message.refreshSeconds);
    raise(HandlerRedGemEvent::EVENT_SHOP_INFO);
}

void HandlerRedGem::onMsgRubyUpdate(const MsgRubyUpdate& message)
{
    m_info.rubies = message.rubies;
    raise(HandlerRedGemEvent::EVENT_RUBY_NUM);
}
