/*
 * Keeps the client's copy of the membership: server messages set the countdown and the state, and
 * events tell listeners to read them again. The state does not follow the countdown by itself;
 * syncStarState brings the two together when a caller asks. The benefit texts are separate, loaded
 * once by initialize and looked up by id.
 */
#include "game/modules/star/HandlerStar.h"

#include "base/Localization.h"
#include "base/LogUtil.h"
#include "base/Lookup.h"
#include "base/Xml.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/lobby/pop_up/NotifyPopupMgr.h"
#include "game/utils/TimeUtil.h"
#include "protocol/StarMessages.h"

#include <algorithm>

HandlerStar& HandlerStar::getInstance()
{
    static HandlerStar instance;
    return instance;
}

bool HandlerStar::initialize()
{
    subscribeMessage(this, &HandlerStar::onMsgGetVipInfo);
    subscribeMessage(this, &HandlerStar::onMsgNotifyBuyTime);
    subscribeMessage(this, &HandlerStar::onMsgPresentVipNotify);
    subscribeMessage(this, &HandlerStar::onMsgVipPromotion);
    loadBonusTexts();
    return true;
}

bool HandlerStar::reset()
{
    m_remaining.startup(0);
    m_state = STAR_STATE::NONE;
    m_initialized = false;
    // With no free star on offer, requestCollectFreeStar sends nothing until the server announces
    // one.
    m_freeStarCollected = true;
    return true;
}

void HandlerStar::loadBonusTexts()
{
    const auto document = Xml::load("config/starBonus.xml");
    for (const TiXmlElement* bonus : Xml::children(Xml::root(document), "starBonus")) {
        if (Xml::has(bonus, "id") && Xml::has(bonus, "content"))
            m_bonusTexts.try_emplace(Xml::getInt(bonus, "id"), locateGetTranslation(Xml::getString(bonus, "content")));
    }
}

std::string HandlerStar::getStarBonusCfgById(int32_t id) const
{
    return valueOrEmpty(m_bonusTexts, id);
}

int32_t HandlerStar::syncStarState()
{
    const int32_t remaining = getRemainSecs();
    if (remaining == 0 && isStar()) {
        // The state changes before the event goes out: a listener that calls back into this method
        // then finds no member and raises nothing, which ends the recursion.
        m_state = STAR_STATE::NONE;
        raise(HandlerStarEvent::EVENT_UPDATE_VIP_INFO);
    }
    return remaining;
}

void HandlerStar::requestCollectFreeStar()
{
    if (!m_freeStarCollected)
        sendMessage(MsgPresentVipTimeReceive{});
}

bool HandlerStar::isNeedPopupPromotion() const
{
    // Any stored value other than today's lets the pop-up through. The setting is only read here.
    return !isStar() &&
           GameSettingMgr::getInstance().getInt64(GAME_SETTING::LAST_GIFT_TIME) != TimeUtil::getLocalTimeOfDay();
}

void HandlerStar::onMsgGetVipInfo(const MsgVipInfo& message)
{
    m_remaining.startup(message.remainingSeconds);
    if (message.remainingSeconds <= 0)
        m_state = STAR_STATE::NONE;
    else
        m_state = message.willExpire == 1 ? STAR_STATE::WILL_EXPIRE : STAR_STATE::MEMBER;
    LogUtil::debug("get vip info state = %d, remainSecs = %d", m_state, message.remainingSeconds);
    m_initialized = true;
    raise(HandlerStarEvent::EVENT_GET_VIP_INFO);
}

void HandlerStar::onMsgNotifyBuyTime(const MsgVipBuyTimeNotify& message)
{
    // The sum is made in 64 bits and clamped before it is narrowed, so large hour counts cannot
    // overflow. With 600 s left, a purchase of 2 hours gives 7800.
    const int64_t seconds = getRemainSecs() + int64_t{message.hours} * TimeUtil::kSecondsPerHour;
    m_remaining.startup(static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, INT32_MAX)));
    // Added time also clears a WILL_EXPIRE state.
    m_state = STAR_STATE::MEMBER;
    raise(HandlerStarEvent::EVENT_UPDATE_VIP_INFO);
}

void HandlerStar::onMsgPresentVipNotify(const MsgPresentVipNotiy& message)
{
    m_freeStarTime = message.freeSeconds;
    m_freeStarCollected = message.collected == 1;
    raise(HandlerStarEvent::EVENT_COLLECT_FREE_STAR);
}

void HandlerStar::onMsgVipPromotion(const MsgPresentVipPromotion&)
{
    // A membership that has just run out is ended first, so that isStar is up to date when the
    // pop-up is queued.
    syncStarState();
    NotifyPopupMgr::getInstance().addPopupInfo(NotifyPopupMgr::NOTIFY_TYPE::VIP_PROMPT);
}
