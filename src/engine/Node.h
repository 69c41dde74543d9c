#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// An element of a scene graph, y up. A node needs no scene: any root may be entered, and drawn with visit().
///
/// A node's own coordinates start at the bottom-left corner of its size; its anchor is the point that lies at its
/// position, and about which it scales and turns.
///
/// Actions, timers and the per-frame update go on only while the node is running, from enter() to exit(). The node is
/// held during each of their calls, so a callback may detach it and go on using it. A running node with a pending timer
/// keeps itself alive; actions and the per-frame update die with the node.
class Node : public RefCounted {
public:
    Node();
    ~Node() override;

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    Vec2 scale() const { return m_scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(Vec2 scale) { m_scale = scale; }
    /// In degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    /// As a share of the size.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    Size size() const { return m_size; }
    void setSize(Size size) { m_size = size; }
    /// Applied after the node's own position, rotation and scale.
    void setExtraTransform(const Affine& transform) { m_extraTransform = transform; }

    Affine toParent() const;
    /// To the coordinates in which the root of the node's tree is placed.
    Affine toRoot() const;

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Of what the node itself draws; children have their own.
    uint8_t opacity() const { return m_opacity; }
    void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    /// Children are drawn by rising z order, equal ones in the order of adding, negative ones behind their parent.
    int zOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);

    Node* parent() const { return m_parent; }
    const std::vector<Ref<Node>>& children() const { return m_children; }
    /// Enters the child when this node runs. Takes it from another parent; does nothing for null or an own child.
    void addChild(Ref<Node> child, int zOrder = 0);
    /// Exits the child. It keeps its actions and timers, which go on if it is entered again, only with `keepWork`.
    void removeChild(Node* child, bool keepWork = false);
    void removeFromParent(bool keepWork = false);
    void removeAllChildren();

    bool isRunning() const { return m_running; }
    /// Makes the node and all below it run; nothing for those that do already.
    void enter();
    /// Pauses the node and all below it.
    void exit();
    /// Drops the actions, timers and per-frame update of the node and of all below it.
    void cancelWork();

    /// Starts an action beside those already there; nothing changes before its first step.
    void run(ActionPtr action);
    void stopActions();
    bool hasActions() const;
    /// Steps the actions by hand, for the owner of a node that does not run.
    void stepActions(float dt);

    /// Calls back once after `seconds` of running, in the next frame at the earliest.
    void callAfter(float seconds, std::function<void()> callback);
    void cancelTimers();

    /// Whether update() is called every frame.
    void setUpdating(bool updating);
    bool isUpdating() const { return m_updating; }

    virtual void update(float dt);
    /// Draws the node alone, in its own coordinates.
    virtual void draw();
    /// Draws the node and its children, when visible, under the current model-view and scissor.
    void visit();

protected:
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Draws the node and its children, in the node's own coordinates.
    virtual void drawTree();

    /// The opacity from 0 to 1.
    float alpha() const { return static_cast<float>(m_opacity) / 255; }

private:
    friend class Scheduler;

    struct RunningAction;
    struct Timer {
        float remaining;
        uint64_t frameOfBirth;
        std::function<void()> callback;
    };

    void insertChild(Ref<Node> child);
    void tick(float dt);
    void stepTimers(float dt);
    void workChanged();

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    Vec2 m_anchor;
    Size m_size;
    float m_rotation = 0;
    Affine m_extraTransform;
    int m_zOrder = 0;
    int m_tag = -1;
    uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_running = false;
    bool m_updating = false;
    bool m_scheduled = false;
    bool m_steppingActions = false;
    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;  ///< In drawing order.
    std::vector<std::unique_ptr<RunningAction>> m_actions;
    std::vector<Timer> m_timers;
    Ref<Node> m_selfWhileWaiting;
};

}  // namespace engine
