/*
 * Builds both loading panels once, then shows whichever one is asked for and hides the other. A
 * panel reports LOADING_COMPLETE, and that event is what leads to SceneMgr. The chosen type and
 * the destination are kept between calls, so endLoading, setSpeedUp and the completion handler act
 * on the panel last started.
 */
#include "game/modules/loading/SceneLoading.h"

#include "base/LogUtil.h"
#include "game/modules/loading/PanelLoading.h"
#include "game/modules/loading/PanelLoading2.h"
#include "game/scene/SceneMgr.h"
#include "ui/layout/UiParser.h"

template <class LoadingPanel>
PanelLoadingBase* SceneLoading::createPanel(const std::string& layout)
{
    PanelLoadingBase* panel = createChild<LoadingPanel>();
    // A panel without its layout is taken out again and null is stored in its place, which is why
    // the loops and lookups test for null.
    if (!UiParser::getInstance().attachFromFile(layout, panel)) {
        removeChild(panel);
        return nullptr;
    }
    panel->registerEvent(PanelLoadingEvent::LOADING_COMPLETE, this, &SceneLoading::onLoadingComplete);
    return panel;
}

bool SceneLoading::initialize()
{
    // The order must follow the values of LOADING_PANEL_TYPE, which getLoadingPanel uses as
    // indices.
    m_panels = {createPanel<PanelLoading>("ui/huds/1280x720/loading.xml"),
                createPanel<PanelLoading2>("ui/huds/1280x720/loading2.xml")};
    return true;
}

void SceneLoading::startLoading(LOADING_PANEL_TYPE panel, SCENE_IDS destination)
{
    m_panelType = panel;
    m_destination = destination;
    PanelLoadingBase* current = getLoadingPanel(panel);
    for (IWindow* child : getChildren())
        child->setVisible(child == current);
    // Left running, the hidden panel would complete later and switch scenes under the player.
    for (PanelLoadingBase* other : m_panels) {
        if (other && other != current)
            other->abandonLoading();
    }
    if (current)
        current->startLoading();
}

void SceneLoading::endLoading(SCENE_IDS destination)
{
    // Set before the panel is told to end, so that its completion finds the new destination.
    m_destination = destination;
    if (PanelLoadingBase* current = getLoadingPanel(m_panelType))
        current->endLoading();
}

void SceneLoading::abandonLoading()
{
    for (PanelLoadingBase* panel : m_panels) {
        if (panel)
            panel->abandonLoading();
    }
}

void SceneLoading::setSpeedUp(float factor)
{
    if (PanelLoadingBase* current = getLoadingPanel(m_panelType))
        current->setSpeedUp(factor);
}

PanelLoadingBase* SceneLoading::getLoadingPanel(LOADING_PANEL_TYPE type) const
{
    // A negative value turns into a huge index here and fails the same bounds test as one that is
    // too large.
    const auto index = static_cast<size_t>(type);
    return index < m_panels.size() ? m_panels[index] : nullptr;
}

void SceneLoading::onLoadingComplete()
{
    LogUtil::debug("SceneLoading::onLoadingComplete switchScreenTo %d", m_destination);
    SceneMgr::getInstance().switchSceneTo(m_destination);
}
