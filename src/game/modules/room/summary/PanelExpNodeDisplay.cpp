/*
 * Lays out a level's prizes along its experience bar and plays them as they are reached.
 * postAttachedFromXml finds the bar and one hidden template; updateLevelNode clones that template
 * as needed and places one clone per prize. playNodeAct works on the nodes the last layout left
 * visible, so updateLevelNode has to come first.
 */
#include "game/modules/room/summary/PanelExpNodeDisplay.h"

#include "base/Saturating.h"
#include "game/custom_controls/ProgressBarSummary.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/summary/PanelLevelNode.h"
#include "game/utils/StringFormater.h"
#include "ui/widgets/Label.h"

namespace {

/// Keeps the last node on the bar.
constexpr float kLastNodeInset = 20;

}  // namespace

bool PanelExpNodeDisplay::postAttachedFromXml()
{
    m_PanelPbrCont = requireChild("m_PanelPbrCont");
    m_PbrLevelUp = m_PanelPbrCont->requireChild<ProgressBarSummary>("m_PbrLevelUp");
    m_PanelLvlNodeTemplate = m_PanelPbrCont->requireChild<PanelLevelNode>("m_PanelLvlNodeTemplate");
    m_PanelLvlNodeTemplate->setVisible(false);
    m_LblCurrLvl = requireChild<Label>("m_LblCurrLvl");
    m_LblNextLvl = requireChild<Label>("m_LblNextLvl");
    return true;
}

void PanelExpNodeDisplay::updateLevelNode(int32_t level)
{
    m_LblCurrLvl->setText(StringFormater::strFormatLevel(level));
    m_LblNextLvl->setText(StringFormater::strFormatLevel(saturating::add(level, 1)));

    const auto& infos = HandlerRole::getInstance().getLevelNodeInfo(level);
    // A level without prizes still gives the bar one node, so the count passed is at least 1.
    m_PbrLevelUp->setNodeCount(std::max(1, static_cast<int>(infos.size())));
    // Nodes are reused: the list only grows, and the loop below hides those a shorter level does
    // not need.
    while (m_nodes.size() < infos.size())
        m_nodes.push_back(m_PanelPbrCont->addChild(cloneWindow(*m_PanelLvlNodeTemplate)));

    for (size_t i = 0; i < m_nodes.size(); ++i) {
        PanelLevelNode& node = *m_nodes[i];
        node.setVisible(i < infos.size());
        if (!node.isVisible())
            continue;
        // Node i ends at its share of the width: on a bar 300 wide with three prizes, 100, 200 and
        // 300, the last drawn back by 20 to 280.
        const float end = m_PbrLevelUp->getSize().width * static_cast<float>(i + 1) / static_cast<float>(infos.size());
        const float inset = i + 1 == infos.size() ? kLastNodeInset : 0;
        node.setPosition(end - inset - node.getSize().width / 2, m_PanelLvlNodeTemplate->getPosition().y);
        node.setNodeInfo(level, infos[i]);
    }
}

void PanelExpNodeDisplay::playNodeAct(int32_t number)
{
    // Nodes hidden since a longer level still exist, hence the visibility test.
    if (number >= 1 && number <= std::ssize(m_nodes) && m_nodes[number - 1]->isVisible())
        m_nodes[number - 1]->playTriggerAct();
}
