/*
 * Collects system messages as rows built from a template that is taken out of the layout, and
 * steps through them for the announcement dialog. HandlerMise's ADD_SYSTEM_MESSAGE event feeds
 * addMessage from initialization on. Rows are only appended, so an index handed out once keeps
 * meaning the same message.
 */
#include "game/modules/mise/DialogSystemMessages.h"

#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/mise/PanelOneSystemMessage.h"
#include "ui/layout/UiParser.h"

bool DialogSystemMessages::onCreated()
{
    return UiParser::getInstance().attachFromFile(getLayoutPath(), this);
}

bool DialogSystemMessages::onInitialized()
{
    m_ScrollContainer1 = requireChild<DynamicallyScrollContainer>("m_ScrollContainer1");
    m_ScrollContainer1->setVernier(requireChild<PanelVernier>("m_PanelScrollBar"));
    auto* pattern = m_ScrollContainer1->requireChild<PanelOneSystemMessage>("m_PanelTemplate");
    m_rowXml = pattern->getXmlData();
    m_ScrollContainer1->setBasePosition(pattern->getPosition(), DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
    m_ScrollContainer1->setPageSize(pattern->getSize());
    if (!m_ScrollContainer1->removeChild(pattern))
        return false;
    m_ScrollContainer1->updateContainer();

    HandlerMise::getInstance().registerEvent(HandlerMiseEvent::ADD_SYSTEM_MESSAGE, this,
                                             [this](const HandlerMiseEvent& event) { addMessage(event.text); });
    return true;
}

void DialogSystemMessages::addMessage(const std::string& text)
{
    auto* row = m_ScrollContainer1->addChildToContainer(m_rowXml.create<PanelOneSystemMessage>());
    // The size is read before the row is appended, so the first row gets 0 and each index equals
    // the row's place in m_rows.
    row->setData(static_cast<int>(m_rows.size()), text);
    m_rows.push_back(row);
}

void DialogSystemMessages::getNextMessage(int index) const
{
    // The check for rows also guards the modulo against a zero divisor. With three rows, index 2
    // gives (2 + 1) % 3 = 0, the oldest message.
    if (index >= 0 && !m_rows.empty())
        m_rows[(static_cast<size_t>(index) + 1) % m_rows.size()]->showData();
}
