/*
 * Keeps the list of a round's winners, one row per place. Bingo events come to onBingo(), which
 * adds an icon through insertWinner() and then animates and sounds it; initRankList() sends the
 * events of a running round through insertWinner() alone, so earlier wins appear silently. m_icons
 * points at icons that sit in the scroll container, so the two are changed together. Call
 * resetRankList() before listing a new round, as initRankList() does not empty the list.
 */
#include "game/modules/in_game/PanelRankList.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "base/Random.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/role/HandlerHead.h"
#include "game/modules/role/HandlerOtherUserInfo.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/sound/SoundMgr.h"
#include "ui/widgets/ScrollContainer.h"

namespace {

// The place test protects insertWinner(), which uses rank - 1 as an index and a row. A failed
// bingo of one's own, or a place of 0, adds nothing.
bool tellsOfWinner(const HandlerGameEvent& event)
{
    const bool ownWin = event.getId() == HandlerGameEvent::EVENT_BINGO_RESULT && event.success;
    return (ownWin || event.getId() == HandlerGameEvent::EVENT_BINGO_OTHER_PLAYER) && event.rank >= 1;
}

int32_t headOfWinner(const HandlerGameEvent& event)
{
    if (event.getId() == HandlerGameEvent::EVENT_BINGO_RESULT)
        return event.headId;
    // A boosted bingo gets a random built-in head if there are any. The draw starts at 1, since
    // PanelRankIcon takes an id below 1 to mean no built-in head.
    const int32_t heads = HandlerHead::getInstance().getSystemHeadNum();
    return event.boostBingo && heads > 0 ? Random::shared().between(1, heads)
                                         : HandlerRoom::getInstance().getPlayerSysHead(event.playerId);
}

}  // namespace

bool PanelRankList::postAttachedFromXml()
{
    m_PanelRankIconTemplate = detachChild(requireChild<PanelRankIcon>("m_PanelRankIconTemplate"));
    if (!m_PanelRankIconTemplate)
        return false;
    for (int index = 0; Panel * &placeholder : m_placeholders) {
        placeholder = requireChild<Panel>(strformat("m_PanelIcon%d", index++));
        placeholder->setVisible(false);
    }
    // The template lies where place 1 goes and m_placeholders[1] where place 2 goes, so their
    // distance is one row.
    m_rowHeight = m_placeholders[1]->getPosition().y - m_PanelRankIconTemplate->getPosition().y;

    m_ScrollContainer = requireChild<ScrollContainer>("m_ScrollContainer");
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_HORIZONTAL, false);
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT, true);
    m_ScrollContainer->setPageSize({0, m_rowHeight});
    return true;
}

void PanelRankList::initRankList()
{
    for (Panel* placeholder : m_placeholders)
        placeholder->setVisible(true);
    m_ScrollContainer->setScrollPosition(0, 0);
    if (m_recent)
        m_recent->clear();
    HandlerGame& game = HandlerGame::getInstance();
    game.registerEvent(HandlerGameEvent::EVENT_BINGO_RESULT, this, &PanelRankList::onBingo);
    game.registerEvent(HandlerGameEvent::EVENT_BINGO_OTHER_PLAYER, this, &PanelRankList::onBingo);
    if (game.isGameStart()) {
        for (const HandlerGameEvent& event : game.getRoundEvents())
            insertWinner(event);
    }
}

void PanelRankList::resetRankList()
{
    HandlerGame::getInstance().unregisterEvent(this);
    HandlerOtherUserInfo::getInstance().clearRequestCallBack();
    m_icons.clear();
    m_ScrollContainer->removeAllChildren();
    m_ScrollContainer->updateContainer();
    m_ScrollContainer->setScrollPosition(0, 0);
}

bool PanelRankList::isCurrPage(int32_t rank) const
{
    // Pages count from 0 and are one row high: at index 2, places 1 and 2 are above the view and
    // place 3 passes. Rows below the view pass too.
    return rank > m_ScrollContainer->getPageIndexY();
}

bool PanelRankList::removeRankInfo(int64_t playerId)
{
    const auto found = std::ranges::find(m_icons, playerId, &PanelRankIcon::getPlayerId);
    if (found == m_icons.end())
        return false;
    // The icon is removed while the entry still points at it. Other rows stay where they are,
    // since a position follows from the place.
    m_ScrollContainer->removeChild(*found);
    m_icons.erase(found);
    return true;
}

void PanelRankList::onBingo(const HandlerGameEvent& event)
{
    PanelRankIcon* icon = insertWinner(event);
    if (!icon)
        return;
    const int32_t rank = event.rank;
    // The view is checked when the entry animation ends, as the list may have scrolled by then.
    icon->registerEvent(PanelRankIconEvent::EVENT_RANK_CHANGE, this,
                        [this, icon, rank] { icon->playChangeParticle(isCurrPage(rank)); });
    icon->playAnimIn();
    if (rank <= std::ssize(m_placeholders) && event.playerId == HandlerRole::getInstance().getVornId())
        SoundMgr::getInstance().playSfx(strformat(SoundConfig::SFX_PLACE, rank));
    playRankChangeSfx(rank);
}

PanelRankIcon* PanelRankList::insertWinner(const HandlerGameEvent& event)
{
    if (!tellsOfWinner(event))
        return nullptr;
    const int32_t rank = event.rank;
    // Chosen once, so that the row and m_recent show the same head even when it is random.
    const int32_t headId = headOfWinner(event);
    PanelRankIcon* icon = m_icons.emplace_back(m_ScrollContainer->addChild(cloneWindow(*m_PanelRankIconTemplate)));
    icon->setPlayerInfo(event.playerId, rank, headId);
    icon->setPosition(0, static_cast<float>(rank - 1) * m_rowHeight);
    if (m_recent)
        m_recent->setPlayerInfo(event.playerId, rank, headId);

    // The height never shrinks here: when place 3 arrives after place 5, there is still room for
    // five rows.
    const Size content = m_ScrollContainer->getContentSize();
    m_ScrollContainer->setContentSize(
        {content.width, std::max(content.height, static_cast<float>(rank) * m_rowHeight)});
    if (rank > std::ssize(m_placeholders))
        m_ScrollContainer->scrollToPageY(m_ScrollContainer->getNumPagesY() - 1);
    else
        m_placeholders[static_cast<size_t>(rank - 1)]->setVisible(false);
    return icon;
}

void PanelRankList::playRankChangeSfx(int32_t rank)
{
    constexpr std::chrono::milliseconds kShortestPause{300};
    constexpr double kLoudFromShare = 0.7;
    const Clock::Duration now = Clock::monotonic();
    // Measured from the last sound played, not the last one skipped: after one at 0 ms, wins at
    // 200 and 300 ms are silent and one at 350 ms sounds.
    if (m_lastSound && now - *m_lastSound <= kShortestPause) {
        LogUtil::debug("skip play rank change sfx interval = %lf",
                       std::chrono::duration<double, std::milli>(now - *m_lastSound).count());
        return;
    }
    m_lastSound = now;
    const int32_t bingos = HandlerRoom::getInstance().getMaxBingo();
    // With a maximum of 20 bingos, place 13 gives 0.65 and place 15 gives 0.75, so only the latter
    // counts as late. With a maximum of 0 nothing does.
    const bool late = bingos > 0 && static_cast<double>(rank) / bingos >= kLoudFromShare;
    SoundMgr::getInstance().playSfx(late ? SoundConfig::SFX_RANK_CHANGE_PER60_VOLUME
                                         : SoundConfig::SFX_RANK_CHANGE_PER20_VOLUME);
}
