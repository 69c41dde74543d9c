#pragma once

#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/custom_controls/RowPool.h"

#include <functional>

/// A window's "m_ScrollContainer" and "m_PanelScrollBar", as a column of rows that are made once and used again.
template <class Row>
class RankList {
public:
    /// `templateId` names the row inside the container that all others are copies of.
    void bind(IWindow& owner, std::string_view templateId)
    {
        m_container = owner.requireChild<DynamicallyScrollContainer>("m_ScrollContainer");
        m_rows.takeTemplate(m_container->requireChild<Row>(templateId));
        m_container->setVernier(owner.requireChild<PanelVernier>("m_PanelScrollBar"));
        m_container->setScrollState(ScrollContainer::SCROLL_STATE_PAGING, false);
        m_container->setScrollState(ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT, true);
        m_container->setBasePosition({0, 0}, DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
        m_container->setPageSize({0, m_container->getSize().height});
        m_container->updateContainer();
    }

    /// Shows a row for each record, filled by `fill(row, record)`, from the top.
    void show(const auto& records, const auto& fill)
    {
        m_container->removeAllChildren();
        for (size_t index = 0; index < records.size(); ++index) {
            m_container->addChildToContainer(&m_rows[index]);
            std::invoke(fill, m_rows[index], records[index]);
        }
        m_container->setScrollPosition(0, 0);
        m_container->updateContainer();
    }

private:
    DynamicallyScrollContainer* m_container = nullptr;
    RowPool<Row> m_rows;
};
