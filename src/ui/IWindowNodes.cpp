#include "ui/IWindow.h"

#include "engine/Graphics.h"
#include "engine/Node.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/render/UiRenderer.h"

#include <algorithm>
#include <optional>

bool IWindow::addNode(engine::Node* node, uint32_t flags, uint32_t tag, Point offset)
{
    if (!node || findNode(node))
        return false;
    const NODE_INFO_tag& info = m_nodes.emplace_back(NODE_INFO_tag{node, {}, offset, BitFlags(flags), tag});
    invalidateRender();
    if (!info.flags.has(NODE_LAYER_NO_RESET_POSITION))
        node->setPosition(CoordinateUtil::uiPosition2ScenePosition(getScreenPositionCenter()) + offset);
    if (info.flags.has(NODE_LAYER_LISTEN_UPDATE))
        UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &IWindow::onUpdate);
    return true;
}

bool IWindow::removeNode(engine::Node* node)
{
    if (!findNode(node))
        return false;
    removeNodesIf([node](const NODE_INFO_tag& info) { return info.node == node; });
    return true;
}

void IWindow::removeAllNodes()
{
    removeNodesIf([](const NODE_INFO_tag&) { return true; });
}

void IWindow::removeAllNodesWithTag(uint32_t tag)
{
    removeNodesIf([tag](const NODE_INFO_tag& info) { return info.tag == tag; });
}

void IWindow::removeNodesIf(const std::function<bool(const NODE_INFO_tag&)>& matches)
{
    // The node of the window's own content is its drawing's, which alone takes it away.
    const auto attached = [&matches](const NODE_INFO_tag& info) {
        return !info.flags.has(NODE_LAYER_FLAG_CONTENT) && matches(info);
    };
    // The records leave before any callback runs, so a callback may change the list or destroy this window.
    std::vector<NODE_INFO_tag> removed;
    std::ranges::copy_if(m_nodes, std::back_inserter(removed), attached);
    if (std::erase_if(m_nodes, attached) > 0)
        invalidateRender();
    for (const NODE_INFO_tag& info : removed) {
        if (info.onRemoved)
            info.onRemoved();
    }
}

bool IWindow::findNode(const engine::Node* node) const
{
    return std::ranges::any_of(m_nodes, [node](const NODE_INFO_tag& info) {
        return info.node == node && !info.flags.has(NODE_LAYER_FLAG_CONTENT);
    });
}

IWindow::NODE_INFO_tag* IWindow::findNodeInfo(const engine::Node* node)
{
    const auto found = std::ranges::find_if(m_nodes, [node](const NODE_INFO_tag& info) { return info.node == node; });
    return found == m_nodes.end() ? nullptr : &*found;
}

bool IWindow::setNodeTag(const engine::Node* node, uint32_t tag)
{
    NODE_INFO_tag* info = findNodeInfo(node);
    if (info)
        info->tag = tag;
    return info != nullptr;
}

bool IWindow::setNodeRemoveCb(const engine::Node* node, std::function<void()> onRemoved)
{
    NODE_INFO_tag* info = findNodeInfo(node);
    if (info)
        info->onRemoved = std::move(onRemoved);
    return info != nullptr;
}

uint64_t IWindow::s_nodesDrawn = 0;

namespace {

bool drawsIn(const engine::Node& node, const BitFlags& flags, uint32_t layer)
{
    return flags.has(layer) && node.isVisible();
}

}  // namespace

bool IWindow::drawsNodes(uint32_t layer) const
{
    return std::ranges::any_of(m_nodes,
                               [layer](const NODE_INFO_tag& info) { return drawsIn(*info.node, info.flags, layer); });
}

void IWindow::setContentNode(engine::Node* node)
{
    const auto content = std::ranges::find_if(
        m_nodes, [](const NODE_INFO_tag& info) { return info.flags.has(NODE_LAYER_FLAG_CONTENT); });
    if (content == m_nodes.end() && node)
        m_nodes.push_back({node, {}, {}, BitFlags(NODE_LAYER_FLAG_CONTENT), 0});
    else if (content != m_nodes.end() && node)
        content->node = node;
    else if (content != m_nodes.end())
        m_nodes.erase(content);
}

void IWindow::renderNodes(Point origin, uint32_t layer)
{
    // A window draws the nodes of a layer that none of them is in, nor ever will be without a change of its own.
    const auto concerns = [layer](const NODE_INFO_tag& info) {
        return info.flags.has(layer) || info.flags.has(NODE_LAYER_UPDATE_POSITION);
    };
    if (std::ranges::none_of(m_nodes, concerns))
        return;
    // What a node draws is never kept: a record keeps the place where the nodes are drawn, and draws them again there
    // as they are then.
    UiRenderer& renderer = UiRenderer::getInstance();
    RenderRecord* const recording = renderer.setRecording(nullptr);
    if (recording)
        recording->addNodes(*this, origin, layer);
    std::optional<Point> center;
    bool drew = false;
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const NODE_INFO_tag& info = m_nodes[i];
        const engine::Ref<engine::Node> node = info.node;
        if (info.flags.has(NODE_LAYER_UPDATE_POSITION)) {
            if (!center)
                center = CoordinateUtil::uiPosition2ScenePosition(getChildOrigin(origin) + halfOf(m_size));
            node->setPosition(*center + info.offset);
        }
        if (drawsIn(*node, info.flags, layer)) {
            renderer.flushBatches();
            drew = true;
            // A node of the window's own drawing does not move on while drawn: inside a clip that shows nothing it is
            // left out.
            if (info.flags.has(NODE_LAYER_FLAG_CONTENT) && renderer.isClipShut())
                continue;
            ++s_nodesDrawn;
            node->visit();
        }
    }
    renderer.noteNodes(*this, layer, drew);
    engine::Graphics::getInstance().setBlend(engine::Blend::Premultiplied);
    renderer.setRecording(recording);
}

void IWindow::onUpdate(const SystemEvent& event)
{
    const auto listens = [](const NODE_INFO_tag& info) { return info.flags.has(NODE_LAYER_LISTEN_UPDATE); };
    if (std::ranges::none_of(m_nodes, listens)) {
        UiSystem::getInstance().unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &IWindow::onUpdate);
        return;
    }

    // An update may attach or detach any node, or destroy this window. The copies share one stack, so that a frame
    // allocates nothing.
    static std::vector<engine::Ref<engine::Node>> pending;
    const size_t first = pending.size();
    for (const NODE_INFO_tag& info : m_nodes)
        pending.push_back(info.node);

    const Point center = CoordinateUtil::uiPosition2ScenePosition(getScreenPositionCenter());
    const WeakRef<IWindow> self = this;
    for (size_t i = first; i < pending.size() && self; ++i) {
        const NODE_INFO_tag* info = findNodeInfo(pending[i].get());
        if (info && info->flags.has(NODE_LAYER_UPDATE_POSITION))
            info->node->setPosition(center + info->offset);
        if (info && listens(*info))
            info->node->update(info->flags.has(NODE_LAYER_ZERO_DT) ? 0 : event.dt);
    }
    pending.resize(first);
}
