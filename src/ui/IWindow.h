#pragma once

#include "base/IEventDispatcher.h"
#include "engine/Ref.h"
#include "ui/BitFlags.h"
#include "ui/Geometry.h"
#include "ui/UiEvents.h"
#include "ui/layout/LayoutXml.h"
#include "ui/render/RenderRecord.h"
#include "ui/resources/IStyle.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {
class Node;
}
class IGraphicsStyle;
class IWindowParser;

enum class KEY_CODE { BACK = 1, MENU = 2 };

/// A node of the UI tree: it places, draws and routes input to its children, and can carry engine nodes.
///
/// Coordinates are design pixels with y pointing down. A position is the top-left corner in the parent's content space.
///
/// A child is either owned (given as a `unique_ptr`, made by `createChild` or by a layout) and dies with its parent, or
/// lent (given as a plain pointer by whoever keeps owning it) and merely leaves. Any window may be destroyed from
/// inside its own event handlers and input hooks; hold one that you do not own through `WeakRef`.
class IWindow : public IEventDispatcher {
public:
    /// Reads this class's properties from a layout; a widget with properties of its own names another.
    using Parser = IWindowParser;

    static constexpr uint32_t WINDOW_STATE_TOUCHED = 1;  ///< Under the finger. Belongs to `UiSystem`.
    static constexpr uint32_t WINDOW_STATE_VISIBLE = 2;
    static constexpr uint32_t WINDOW_STATE_ENABLE = 4;   ///< A disabled window draws grey and swallows touches.
    static constexpr uint32_t WINDOW_STATE_VIRTUAL = 8;  ///< Touches pass through the window and its children.
    static constexpr uint32_t WINDOW_STATE_TOUCH_WHILE_DISABLED = 32;
    static constexpr uint32_t WINDOW_STATE_FOCUSED = 64;  ///< Receives typed text. Belongs to `UiSystem`.
    static constexpr uint32_t WINDOW_STATE_DEFAULT = WINDOW_STATE_VISIBLE | WINDOW_STATE_ENABLE;

    static constexpr uint32_t NODE_LAYER_FLAG_BACK = 1;          ///< Drawn behind the background.
    static constexpr uint32_t NODE_LAYER_FLAG_FRONT = 2;         ///< Drawn in front of the children.
    static constexpr uint32_t NODE_LAYER_UPDATE_POSITION = 4;    ///< Follows the window's centre.
    static constexpr uint32_t NODE_LAYER_NO_RESET_POSITION = 8;  ///< `addNode` leaves it where it is.
    static constexpr uint32_t NODE_LAYER_LISTEN_UPDATE = 16;     ///< The window calls its `update` every frame...
    static constexpr uint32_t NODE_LAYER_ZERO_DT = 32;           ///< ...with a time step of 0.
    /// Drawn where the window's own drawing has `renderNodes` draw it, and changed only by that drawing. Unlike the
    /// others it does not move on while drawn, so it is not drawn inside a clip that shows nothing.
    static constexpr uint32_t NODE_LAYER_FLAG_CONTENT = 64;

    /// The index that puts a child above all its siblings.
    static constexpr size_t kOnTop = SIZE_MAX;

    /// Whether a window clips, and to which rectangle of the screen.
    struct CLIP_INFO_tag {
        bool clip = false;
        Rect rect;
    };

    IWindow();
    ~IWindow() override;
    IWindow(const IWindow&) = delete;
    IWindow& operator=(const IWindow&) = delete;

    // The tree. Later children are drawn on top and hit first.

    /// Makes an owned child on top of the others.
    template <std::derived_from<IWindow> Window, class... Args>
    Window* createChild(Args&&... args)
    {
        return addChild(std::make_unique<Window>(std::forward<Args>(args)...));
    }

    /// Takes `child` as an owned child and returns it; null for null.
    template <std::derived_from<IWindow> Window>
    Window* addChild(std::unique_ptr<Window> child, size_t index = kOnTop)
    {
        Window* window = child.get();
        adoptChild(std::move(child), index);
        return window;
    }

    /// Moves `child` here from wherever it is. If its old parent owned it, this window now does; otherwise it is lent.
    /// False for null, for a window that is a child already and for this window or one of its ancestors.
    bool addChild(IWindow* child, size_t index = kOnTop);

    /// Takes `child` out, destroying it if it is owned. False when it is not a child.
    bool removeChild(IWindow* child);
    /// `removeChild` for every child; false when there is none.
    virtual bool removeAllChildren();
    /// `removeChild` on the parent, if any: an owned window is gone when this returns.
    void removeFromParent();

    /// Takes `child` out alive and hands over its ownership; null for a lent child and for a stranger.
    template <std::derived_from<IWindow> Window>
    [[nodiscard]] std::unique_ptr<Window> detachChild(Window* child)
    {
        return std::unique_ptr<Window>(takeChild(child).release() ? child : nullptr);
    }

    /// Swaps the places of two children; false when either is not a child.
    bool swapChidren(IWindow* a, IWindow* b);
    /// Puts this window above its siblings; false without a parent.
    bool bringToTop();

    [[nodiscard]] IWindow* getParent() const { return m_parent; }
    /// Whether the parent owns this window, rather than borrowing it. False without a parent.
    [[nodiscard]] bool isOwnedByParent() const { return m_ownedByParent; }
    /// Copy the list before adding or removing children in a loop over it.
    [[nodiscard]] const std::vector<IWindow*>& getChildren() const { return m_children; }
    [[nodiscard]] int getNumChildren() const { return static_cast<int>(m_children.size()); }
    [[nodiscard]] IWindow* getChild(int index) const;             ///< Null outside the list.
    [[nodiscard]] int getChildIndex(const IWindow* child) const;  ///< -1 for a stranger.
    [[nodiscard]] bool findChild(const IWindow* child) const;
    [[nodiscard]] IWindow* findChildById(std::string_view id) const;  ///< The first direct child with that id.

    /// The window at `path`, ids of direct children joined by '/'; null when there is none or it is not a `Window`.
    template <std::derived_from<IWindow> Window = IWindow>
    [[nodiscard]] Window* findChildAs(std::string_view path) const
    {
        return dynamic_cast<Window*>(findChildByPath(path));
    }

    /// `findChildAs` for a child that the layout must have. Never null: a missing child shows the assertion box and is
    /// replaced by a stand-in that is never drawn, so the caller carries on without checks.
    template <std::derived_from<IWindow> Window = IWindow>
    Window* requireChild(std::string_view path, std::source_location caller = std::source_location::current())
    {
        if (Window* child = findChildAs<Window>(path))
            return child;
        auto standIn = std::make_unique<Window>();
        Window* window = standIn.get();
        keepStandIn(std::move(standIn), path, caller);
        return window;
    }

    void setId(std::string_view id) { m_id = id; }
    [[nodiscard]] const std::string& getId() const { return m_id; }

    /// Dispatches `event` from this window and then from each ancestor.
    void dispatchBubblingEvent(IEvent& event);

    // Layouts

    /// Called when a layout has filled this window and made its children: the place to bind them.
    virtual bool postAttachedFromXml() { return true; }
    /// Called just before `postAttachedFromXml` with the element that filled this window. The first one is kept.
    virtual void fetchXmlData(const LayoutXml& xml);
    /// What `cloneWindow` builds from; empty for a window that was made in code.
    [[nodiscard]] const LayoutXml& getXmlData() const { return m_xmlData; }

    // Geometry

    void setPosition(Point position) { changeRendered(m_position, position); }
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    [[nodiscard]] Point getPosition() const { return m_position; }

    /// To react to a new size, override `onSizeChanged`.
    void setSize(Size size);
    void setSize(float width, float height) { setSize(Size{width, height}); }
    [[nodiscard]] Size getSize() const { return m_size; }

    /// How far the content has moved left and up. Raises SCROLL_CHANGE.
    void setScrollPosition(Point scroll);
    void setScrollPosition(float x, float y) { setScrollPosition(Point{x, y}); }
    [[nodiscard]] Point getScrollPosition() const { return m_scroll; }

    /// Shifts the children and nodes where they are drawn, but not where they are hit.
    void setOffsetPosition(Point offset) { changeRendered(m_offset, offset); }
    [[nodiscard]] Point getOffsetPosition() const { return m_offset; }

    [[nodiscard]] Point getScreenPosition() const;
    [[nodiscard]] Point getScreenPositionCenter() const;

    // Look. Scale, rotation and the matrix affect drawing only: hit tests and clips ignore them.

    void setScale(Point scale) { changeMatrix(m_scale, scale); }
    void setScale(float x, float y) { setScale(Point{x, y}); }
    void setScale(float scale) { setScale(Point{scale, scale}); }
    [[nodiscard]] Point getScale() const { return m_scale; }

    /// Radians, counter-clockwise.
    void setRotation(float rotation) { changeMatrix(m_rotation, rotation); }
    [[nodiscard]] float getRotation() const { return m_rotation; }

    /// The pivot of scale and rotation, in fractions of the size from the top left.
    void setAchorPoint(Point anchor) { changeMatrix(m_anchor, anchor); }
    [[nodiscard]] Point getAchorPoint() const { return m_anchor; }

    /// Tints the window and its children; a child's own tint replaces it. Returns whether it changed.
    bool setTintColor(Color tint) { return changeRendered(m_tint, tint); }
    [[nodiscard]] Color getTintColor() const { return m_tint; }
    /// Sets the tint to white with this alpha. At 0 the window is neither drawn nor given keys, but is still hit.
    void setAlpha(float alpha) { setTintColor({1, 1, 1, alpha}); }
    [[nodiscard]] float getAlpha() const { return m_tint.a; }

    /// Applied about the anchor together with scale and rotation.
    void setTransformMatrix(const std::optional<Matrix>& matrix);
    [[nodiscard]] const Matrix* getTransformMatrix() const { return m_transform.get(); }
    /// Multiplies the RGBA of everything that the window and its children draw.
    void setColorTransform(const std::optional<Matrix>& matrix);
    [[nodiscard]] const Matrix* getColorTransform() const { return m_colorTransform.get(); }

    /// Clips the window and its children to a rectangle measured from its top left.
    void setClipRect(const std::optional<Rect>& rect) { changeRendered(m_clipRect, rect); }
    [[nodiscard]] const std::optional<Rect>& getClipRect() const { return m_clipRect; }
    [[nodiscard]] virtual CLIP_INFO_tag getScreenClipInfo() const;

    /// Returns whether the style changed. "null", like an unknown name, draws nothing.
    virtual bool setBgStyle(std::string_view name);
    [[nodiscard]] const IGraphicsStyle* getBgStyle() const { return m_bgStyle; }

    // State

    /// Sets or clears WINDOW_STATE bits and returns whether any changed.
    virtual bool setWindowState(uint32_t bits, bool on);
    [[nodiscard]] bool checkWindowState(uint32_t bits) const { return m_state.has(bits); }
    virtual void setVisible(bool visible) { setWindowState(WINDOW_STATE_VISIBLE, visible); }
    [[nodiscard]] bool isVisible() const { return checkWindowState(WINDOW_STATE_VISIBLE); }
    void setEnable(bool enable) { setWindowState(WINDOW_STATE_ENABLE, enable); }
    [[nodiscard]] bool isEnable() const { return checkWindowState(WINDOW_STATE_ENABLE); }
    [[nodiscard]] bool isTouched() const { return checkWindowState(WINDOW_STATE_TOUCHED); }

    void setCustomData(int data) { m_customData = data; }
    [[nodiscard]] int getCustomData() const { return m_customData; }
    void setCustomDataPtr(void* data) { m_customDataPtr = data; }
    [[nodiscard]] void* getCustomDataPtr() const { return m_customDataPtr; }

    // Engine nodes. The window holds a reference on each. The functions return false when there was nothing to do.

    /// Attaches `node` with NODE_LAYER flags, at the window's centre plus `offset` (whose y points up).
    bool addNode(engine::Node* node, uint32_t flags, uint32_t tag = 0, Point offset = {});
    bool removeNode(engine::Node* node);
    void removeAllNodes();
    void removeAllNodesWithTag(uint32_t tag);
    [[nodiscard]] bool findNode(const engine::Node* node) const;
    bool setNodeTag(const engine::Node* node, uint32_t tag);
    /// `onRemoved` runs when the node has left this window, just before the reference on it is dropped.
    bool setNodeRemoveCb(const engine::Node* node, std::function<void()> onRemoved);

    // Entry points for `UiSystem` and for parents. Points and origins are in the parent's content space.

    /// True on the window's rectangle, edges included, and on children that stick out of it.
    [[nodiscard]] virtual bool isOnMe(Point point) const;
    [[nodiscard]] IWindow* findChildUnderPoint(Point point) const;
    [[nodiscard]] IWindow* findWindowUnderPoint(Point point);

    void systemTouchBegin(Point point);
    void systemTouchMove(Point point);
    void systemTouchEnd(Point point);
    void systemTouchCancelled(Point point);
    /// Offers the key to this window and then to its children from the top down; true when one handled it.
    bool systemKeyPressed(KEY_CODE code);
    void systemChar(const std::string& text);
    /// `origin` is where the parent's content space begins on the screen.
    void systemRender(Point origin, IStyle::STATE state);

protected:
    /// What this window draws has changed: it draws afresh in the next frame, and its ancestors take in what it draws
    /// then. Setters of what a window draws call it.
    void invalidateRender();
    /// Stores `value` and invalidates the drawing when it differs; returns whether it did.
    template <class Field, class Value>
    bool changeRendered(Field& field, const Value& value)
    {
        if (!assignIfChanged(field, value))
            return false;
        invalidateRender();
        return true;
    }
    /// The same for what places the window's drawing: its scale, rotation, pivot or matrix. From one matrix to another
    /// the window draws the same, only elsewhere, and its record still holds; to or from none, its parent takes in that
    /// it is drawn under a matrix of its own, or no longer.
    template <class Field, class Value>
    void changeMatrix(Field& field, const Value& value)
    {
        const bool hadMatrix = hasMatrix();
        if (assignIfChanged(field, value))
            takeMatrixChange(hadMatrix);
    }
    /// Whether an unchanged window of this class may draw what it drew before instead of drawing afresh: whether all
    /// that it draws follows from state whose setters call `invalidateRender`. A class answers for itself alone, since
    /// a derived class may draw otherwise; one that does not answer draws afresh in every frame, and its children may
    /// still keep what they drew.
    [[nodiscard]] virtual bool retainsDrawing() const { return isExactly<IWindow>(); }
    template <class Self>
    [[nodiscard]] bool isExactly() const
    {
        return typeid(*this) == typeid(Self);
    }

    virtual void onSizeChanged() {}
    /// `child` has left the list, by whatever way. It may be in its destructor: use it for comparison only.
    virtual void onChildRemoved(IWindow* /*child*/) {}

    // Drawing, in call order. The window's top left is `origin + getPosition()`.
    virtual void preRender(Point origin, IStyle::STATE state);
    virtual void render(Point origin, IStyle::STATE state);
    virtual void systemRenderChildren(Point origin, IStyle::STATE state);
    virtual void postRender(Point origin, IStyle::STATE state);

    /// Attaches `node` as the one node of the window's own content (NODE_LAYER_FLAG_CONTENT), in place of the one
    /// before, or takes that one away for null. It tells no change: the window draws it with `renderNodes` as it draws
    /// itself, and says itself when that changes.
    void setContentNode(engine::Node* node);
    /// Draws the attached nodes of one layer, each after a flush of the renderer. A record that is being made keeps the
    /// place, and draws them there again as they are then.
    void renderNodes(Point origin, uint32_t layer);

    /// The origin that this window's children are drawn with.
    [[nodiscard]] Point getChildOrigin(Point origin) const { return origin + m_position + m_offset - m_scroll; }
    /// Draws the children that `wanted(const IWindow&)` accepts.
    template <class Predicate>
    void renderChildrenIf(Point origin, IStyle::STATE state, Predicate wanted)
    {
        const Point childOrigin = getChildOrigin(origin);
        // By index: some windows add or remove children while they are drawn.
        for (size_t i = 0; i < m_children.size(); ++i) {
            if (wanted(*m_children[i]))
                m_children[i]->systemRender(childOrigin, state);
        }
    }

    /// Whether it draws `child` among its children, which are drawn from `origin`: all of them, unless a class leaves
    /// some out by a rule of its own, as a list leaves out the rows that lie outside it. The answer may depend only on
    /// `origin` and on what invalidates the drawing of the window or of the child, since it is asked again only when
    /// one of them has changed.
    [[nodiscard]] virtual bool choosesChild(const IWindow& /*child*/, Point /*origin*/) const { return true; }

    /// Whether the window is visible, takes touches, and its own rectangle holds `point`.
    [[nodiscard]] bool isOnMyRect(Point point) const;

    /// True when the key is handled.
    virtual bool onKeyPressed(KEY_CODE /*code*/) { return false; }
    virtual void onChar(const std::string& /*text*/) {}

    // Touch hooks; points are in this window's content space.
    // On the way down, for every window passed. False keeps the touch from the children.
    virtual bool onPreTouchBegin(Point point);
    virtual bool onPreTouchMove(Point /*point*/) { return true; }
    virtual bool onPreTouchEnd(Point /*point*/) { return true; }
    virtual bool onPreTouchCancelled(Point /*point*/) { return true; }
    // For the target alone.
    virtual void onTouchBegin(Point /*point*/) {}
    virtual void onTouchMove(Point /*point*/) {}
    virtual void onTouchEnd(Point /*point*/) {}
    virtual void onTouchCancelled(Point /*point*/) {}
    // On the way up, for the target and each of its ancestors.
    virtual void onPostTouchBegin(Point /*point*/, IWindow* /*target*/) {}
    virtual void onPostTouchMove(Point /*point*/, IWindow* /*target*/) {}
    virtual void onPostTouchEnd(Point point, IWindow* target);
    virtual void onPostTouchCancelled(Point point, IWindow* target);

    const IGraphicsStyle* m_bgStyle;  ///< Never null.

private:
    struct TouchPhase;

    struct NODE_INFO_tag {
        engine::Ref<engine::Node> node;
        std::function<void()> onRemoved;
        Point offset;
        BitFlags flags;
        uint32_t tag = 0;
    };

    void adoptChild(std::unique_ptr<IWindow> child, size_t index);
    std::unique_ptr<IWindow> takeChild(IWindow* child);
    [[nodiscard]] IWindow* findChildByPath(std::string_view path) const;
    void keepStandIn(std::unique_ptr<IWindow> standIn, std::string_view path, const std::source_location& caller);

    [[nodiscard]] Point toLocal(Point point) const { return point - m_position + m_scroll; }
    [[nodiscard]] bool isHittable() const { return isVisible() && !checkWindowState(WINDOW_STATE_VIRTUAL); }
    [[nodiscard]] bool handlesTouches() const;
    [[nodiscard]] bool isShown() const { return isVisible() && m_tint.a > 0; }
    /// Whether it is drawn under a matrix of its own: scaled, turned or given a matrix.
    [[nodiscard]] bool hasMatrix() const { return m_rotation != 0 || m_scale != Point{1, 1} || m_transform; }
    void takeMatrixChange(bool hadMatrix);
    void routeTouch(const TouchPhase& phase, Point point);
    void receiveTouch(const TouchPhase& phase, Point local);
    void bubbleTouch(const TouchPhase& phase, Point local);

    /// Draws the window and its subtree, or what they drew before when nothing has changed; false when nothing of it
    /// can be seen.
    bool renderOrReplay(Point origin, IStyle::STATE given);
    void renderNow(Point origin, IStyle::STATE given);
    /// Draws what a record of this window's kept; windows in it that have changed are drawn afresh.
    void replay(RenderRecord& record);
    void replayOps(const RenderRecord& record, uint32_t from, uint32_t to);
    /// `replayOps` of the whole record, where the ops of the windows that have changed take in what they keep now.
    void replayPatching(RenderRecord& record);
    void replayWindow(const RenderRecord::WindowOp& op);
    /// A record that a frame begins with: the ranges of the children that have changed are drawn again and take the
    /// place of what they drew before, and where its triangles went among the batches is kept.
    void replayTop(RenderRecord& record, bool patching);
    void redrawRange(RenderRecord& record, size_t range);
    [[nodiscard]] bool isPatchedInPlace() const;
    /// Whether the window's record is the one that `op`, which draws it, was kept with, and still holds.
    [[nodiscard]] bool isKeptAsIn(const RenderRecord::WindowOp& op) const;
    /// Whether drawing it again from a parent's record draws what it drew the last time, in the same order, until it
    /// changes: it keeps a whole record that draws no window afresh, under its own matrix if it has one.
    [[nodiscard]] bool drawsSteadily() const { return m_record.isWhole() && m_record.isSteady(); }
    /// Whether `op`, which draws it in a parent's record, still draws it steadily.
    [[nodiscard]] bool isSteadyAsIn(const RenderRecord::WindowOp& op) const;
    /// Whether the window of `op` and every window in its record are unchanged since they were kept.
    static bool flattensWhole(const RenderRecord::WindowOp& op);
    /// Copies the ops of `from` from position `begin` to `end` into `into`, with the records of the unchanged windows
    /// among them; `whole` when every window in them is known to come in whole.
    static void flattenInto(const RenderRecord& from, uint32_t begin, uint32_t end, RenderRecord& into,
                            bool whole = false);
    static void flattenInPlace(RenderRecord& record);
    void renderInto(RenderRecord* outer, Point origin, IStyle::STATE state);
    /// Notes that `outer`, which keeps no ranges, draws this window as an op of its own or has a copy of its drawing.
    void notePlace(const RenderRecord& outer, bool ownOp);
    /// The ancestors take in what this window draws now.
    void invalidateAbove();
    /// Whether nothing that the window draws could show now, as it lies inside a clip that shows nothing, and drawing
    /// it would change nothing for later frames either.
    [[nodiscard]] bool isShutOut() const;
    [[nodiscard]] bool keepsWholeRecord();
    /// The record that a parent may take for what the window draws, or null. One made under the window's own matrix
    /// is drawn only by the window, under that matrix: its bounds lie where the matrix moves them from.
    [[nodiscard]] const RenderRecord* getKeptForParent() const
    {
        return m_record.isWhole() && !hasMatrix() ? &m_record : nullptr;
    }
    enum class KeptChildren : uint8_t { REPLAYED, RECORDING, IN_WHOLE_RECORD, NOT_KEPT };
    /// Draws the children from the record, or begins one that `endKeptChildren` ends.
    KeptChildren beginKeptChildren(Point origin, IStyle::STATE state);
    static void endKeptChildren();
    /// Whether anything that `record` holds can be seen where the matrices in force put it.
    [[nodiscard]] static bool isInSight(const RenderRecord& record);
    /// Whether what the window draws, though out of sight now, may come into sight with no record's changing: a
    /// record made now must not leave it out. `ownMatrix`: it is drawn under a matrix of its own.
    [[nodiscard]] static bool mayComeIntoSightUnseen(bool ownMatrix);

    /// Pushes the window's matrix and returns true, unless it has none.
    bool transform(Point origin) const;
    static void revertTransform();
    void renderTinted(Point origin, IStyle::STATE state);
    void renderRecolored(Point origin, IStyle::STATE state);
    void renderContent(Point origin, IStyle::STATE state);

    NODE_INFO_tag* findNodeInfo(const engine::Node* node);
    /// Whether drawing its nodes of `layer` draws any.
    [[nodiscard]] bool drawsNodes(uint32_t layer) const;
    void removeNodesIf(const std::function<bool(const NODE_INFO_tag&)>& matches);
    void onUpdate(const SystemEvent& event);

    Point m_position;
    Point m_scroll;
    Point m_offset;
    Size m_size;
    Point m_anchor{0.5f, 0.5f};
    Point m_scale{1, 1};
    float m_rotation = 0;
    Color m_tint{1, 1, 1, 1};
    BitFlags m_state{WINDOW_STATE_DEFAULT};
    std::optional<Rect> m_clipRect;
    std::unique_ptr<Matrix> m_transform;
    std::unique_ptr<Matrix> m_colorTransform;

    IWindow* m_parent = nullptr;
    bool m_ownedByParent = false;
    /// Whether its class keeps what it draws, once asked.
    enum class Retention : uint8_t { UNKNOWN, RETAINS, DRAWS_AFRESH } m_retention = Retention::UNKNOWN;
    std::vector<IWindow*> m_children;
    std::vector<NODE_INFO_tag> m_nodes;
    std::vector<std::unique_ptr<IWindow>> m_standIns;

    RenderRecord m_record;
    bool m_renderStale = true;    ///< What it draws itself, or which children, has changed since `m_record` was made.
    bool m_belowChanged = false;  ///< A window below it has changed since then, so that the record is made again.
    /// A child that its record draws as a window of its own has changed since: the record is drawn with that child
    /// drawn again in its place, and only its op takes in what the child keeps now.
    bool m_childChanged = false;
    /// Whether engine nodes were drawn in its subtree when it was last drawn: some move on only while drawn.
    bool m_drewNodes = false;
    /// Where its drawing lies in a given generation of its parent's record: its range, if that record keeps ranges,
    /// else whether an op of its own draws it there.
    uint32_t m_placeIndex = 0;
    uint64_t m_placeIn = 0;
    static constexpr uint32_t kCopiedPlace = UINT32_MAX;
    /// It is not shown, and its ancestors have taken that in since it last was: they draw nothing of it.
    bool m_goneAbove = false;
    /// The renderer's epoch when it was last drawn inside a clip that showed nothing, or 0, which no epoch is.
    uint64_t m_drawnEpoch = 0;
    /// Engine nodes drawn so far, by any window.
    static uint64_t s_nodesDrawn;

    std::string m_id;
    LayoutXml m_xmlData;
    int m_customData = 0;
    void* m_customDataPtr = nullptr;
};

/// A new, parentless `Window` built from the layout element that `prototype` came from. It is as the layout describes
/// it, whatever has happened to the prototype since. Null when the prototype was not made from a layout.
template <std::derived_from<IWindow> Window>
[[nodiscard]] std::unique_ptr<Window> cloneWindow(const Window& prototype)
{
    return prototype.getXmlData().template create<Window>();
}
