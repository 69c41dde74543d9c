/*
 * Fills a scrolling list with one row per winner, using rows from a pool built on the template in
 * the layout. setupUi can be called again with each new list, as it empties the container before
 * it adds rows.
 */
#include "game/modules/in_game/jackpot/PanelJackpotList.h"

#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/PanelVernier.h"

namespace {

constexpr size_t kRowsInView = 6;

}  // namespace

bool PanelJackpotList::postAttachedFromXml()
{
    m_ScrollContainer = requireChild<DynamicallyScrollContainer>("m_ScrollContainer");
    m_PanelScrollBar = requireChild<PanelVernier>("m_PanelScrollBar");
    m_rows.takeTemplate(m_ScrollContainer->requireChild<PanelJackpotRankItem>("m_PanelTemplate"));

    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT, true);
    m_ScrollContainer->setVernier(m_PanelScrollBar);
    m_ScrollContainer->setBasePosition({0, 0}, DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
    m_ScrollContainer->setPageSize({0, m_ScrollContainer->getSize().height});
    return true;
}

void PanelJackpotList::setupUi(const std::vector<HandlerJackpot::JACKPOT_RANK_INFO_tag>& winners)
{
    m_ScrollContainer->removeAllChildren();
    for (size_t index = 0; index < winners.size(); ++index) {
        m_rows[index].setPlayInfo(winners[index]);
        // The container is given the address of a row that m_rows holds, so the pool must keep
        // that row in place while it is shown.
        m_ScrollContainer->addChildToContainer(&m_rows[index]);
    }
    m_ScrollContainer->updateContainer();
    // Scrolling goes by the measured height, but the scroll bar by the count: it appears from the
    // seventh winner.
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_VERTICAL,
                                      m_ScrollContainer->getContentSize().height > m_ScrollContainer->getSize().height);
    m_PanelScrollBar->setVisible(winners.size() > kRowsInView);
}
