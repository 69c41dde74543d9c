/*
 * Asks the server for a set's reward when the timeline begins, keeps it running until the answer
 * comes, and then adds the rising text as a sub-timeline. Both the normal end and a skipped start
 * go through dispose.
 */
#include "game/modules/collection/CollectionWinDailyGemsATL.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/effects/LabelRaiseATL.h"
#include "game/modules/collection/HandlerCollection.h"

#include <utility>

using engine::Ref;

Ref<CollectionWinDailyGemsATL> CollectionWinDailyGemsATL::createATL(INFO_tag info, std::string name)
{
    return Ref<CollectionWinDailyGemsATL>::adopt(new CollectionWinDailyGemsATL(std::move(info), std::move(name)));
}

CollectionWinDailyGemsATL::CollectionWinDailyGemsATL(INFO_tag info, std::string name)
    : TimeLine(std::move(name)), m_info(std::move(info))
{}

void CollectionWinDailyGemsATL::onBegin()
{
    HandlerCollection& collections = HandlerCollection::getInstance();
    // Listening starts before the request is sent, so that an early answer is not missed.
    collections.registerEvent(HandlerCollectionEvent::EVENT_COLLECT_REWARD, this,
                              &CollectionWinDailyGemsATL::onServerResp);
    collections.requestCollectReward(m_info.collectId);
}

void CollectionWinDailyGemsATL::onServerResp(const HandlerCollectionEvent& event)
{
    // The order matters: an answer for another set must not mark this one as answered. A refusal
    // does mark it, so the wait ends without a text, and a repeated answer adds no second one.
    if (event.collectId != m_info.collectId || std::exchange(m_answered, true) || !event.success)
        return;

    // The text begins at the point: the login icon stands too near the edge of the screen to centre it there.
    const LabelRaiseATL::INFO_tag text{.text = strformat(locateGetTranslation("Daliy Gems+ %d"), m_info.dailyGems),
                                       .centre = m_info.position,
                                       .parent = m_info.host,
                                       .labelState = Label::LABEL_STATE_LEFT};
    // The text is hung on the icon's timeline if there is one, otherwise directly on this one.
    TimeLine* stay = addSubTimeLine(std::move(m_info.stayInLoginIcon));
    (stay ? stay : this)->addSubTimeLine(LabelRaiseATL::createATL(text, "CollectionWinDailyGemsATL:TextRaiseATL"));
}

void CollectionWinDailyGemsATL::dispose()
{
    // The handler is a singleton that outlives this timeline and must not keep calling it.
    HandlerCollection::getInstance().unregisterEvent(this);
    m_info.stayInLoginIcon = nullptr;
}
