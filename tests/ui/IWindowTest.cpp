/*
 * Tests windows on the running UI: who owns a child, which window gets a touch or a key, and how
 * engine nodes follow their window. Layouts are loaded onto the rig's empty screen, touches are
 * given in design coordinates, and `heard` returns the recorded events in order. Several tests
 * destroy windows or nodes from inside a callback, to show that the code which called it stops
 * cleanly. The three aliases name one fixture and merely sort the tests by subject.
 */
#include "ui/IWindow.h"

#include "engine/Node.h"
#include "support/UiTest.h"
#include "ui/CoordinateUtil.h"
#include "ui/widgets/Button.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using WindowTree = UiTest;
using WindowInput = UiTest;
using WindowNodes = UiTest;

// Lets a test decide in `onKey` whether the key is handled; by default it is declined and goes on
// to the next window.
struct KeyPanel : Panel {
    std::function<bool()> onKey = [] { return false; };
    bool onKeyPressed(KEY_CODE) override { return onKey(); }
};

struct TickingNode : engine::Node {
    std::function<void(float)> onUpdate = [](float) {};
    void update(float dt) override { onUpdate(dt); }
};

TEST_F(WindowTree, OwnershipFollowsAMovedChildAndSparesALentOne)
{
    auto first = std::make_unique<Panel>();
    auto second = std::make_unique<Panel>();
    Panel lent;
    // `createChild` makes the parent the owner, while `lent` lives on the stack and must merely be
    // let go. The weak references show when an owned window dies.
    const WeakRef<Panel> owned = first->createChild<Panel>();
    const WeakRef<Panel> detached = first->createChild<Panel>();

    // The second argument sets the order: `lent` is added later but, with 0 against 99, comes
    // first among the children.
    EXPECT_TRUE(second->addChild(owned.get(), 99));
    EXPECT_TRUE(second->addChild(&lent, 0));
    EXPECT_THAT(second->getChildren(), ElementsAre(&lent, owned.get()));
    EXPECT_FALSE(second->addChild(&lent));
    EXPECT_FALSE(owned->addChild(second.get())) << "a cycle";
    EXPECT_FALSE(first->removeChild(&lent));

    // Detaching hands the ownership to `kept`, and the other child now belongs to `second`, so
    // both survive the end of `first`.
    const std::unique_ptr<Panel> kept = first->detachChild(detached.get());
    first.reset();
    EXPECT_TRUE(owned && detached);
    second.reset();
    EXPECT_FALSE(owned);
    EXPECT_EQ(lent.getParent(), nullptr);
}

TEST_F(WindowTree, ADyingChildsListenerMayRemoveItAndDestroyItsParent)
{
    // The listener runs while the parent is still removing the child. It removes the same child
    // again and then destroys the parent, so neither removal may touch the parent afterwards. The
    // second child gives `removeAllChildren` more work to do at that moment.
    for (const bool removeAll : {false, true}) {
        auto* parent = screen->createChild<Panel>();
        auto* child = parent->createChild<Panel>();
        parent->createChild<Panel>();
        child->registerEvent(WindowEvent::WINDOW_DESTROYED, this, [=] {
            parent->removeChild(child);
            parent->removeFromParent();
        });
        removeAll ? parent->removeAllChildren() : parent->removeChild(child);
        EXPECT_EQ(screen->getNumChildren(), 0);
    }
}

TEST_F(WindowTree, ChildrenAreBoundByPathAndAMissingOneGetsAStandIn)
{
    IWindow* root = load(R"(<Panel><Panel id="top"><Label id="title"/></Panel></Panel>)");
    // A path is followed one level at a time, so "title" alone is not found from the root. An
    // existing window of another type counts as not found.
    EXPECT_EQ(root->requireChild<Label>("top/title"), root->getChild(0)->getChild(0));
    EXPECT_EQ(root->findChildById("title"), nullptr);
    EXPECT_EQ(root->findChildAs<Button>("top/title"), nullptr);

    root->requireChild<Button>("top/gone")->setText("harmless");
    EXPECT_THAT(host.takeAssertErrors(), ElementsAre(HasSubstr("IWindowTest")));
    EXPECT_TRUE(host.logged("top/gone"));
    EXPECT_EQ(root->getNumChildren(), 1);
}

TEST_F(WindowTree, MovingBetweenLayersAndReplacingKeepThePlace)
{
    IWindow* root = load(R"(<Panel><Panel id="a" x="10" y="20"><Panel id="w" x="5" y="5"/></Panel>
                                   <Panel id="b" x="100" y="100" width="7" height="8"/><Panel id="c"/></Panel>)");
    IWindow* window = root->requireChild("a/w");
    const WeakRef<IWindow> b = root->requireChild("b");
    b->setScrollPosition(30, 0);

    // The window stood at (10 + 5, 20 + 5) on the screen. It has to stay there under the new
    // parent, although that one has another position and is scrolled.
    CoordinateUtil::shiftLayer(window, b.get());
    EXPECT_EQ(window->getParent(), b.get());
    EXPECT_EQ(window->getScreenPosition(), (Point{15, 25}));

    // The replacement is a child of the window it replaces, so it must be moved out before `b` is
    // destroyed. It takes over the index, position and size of `b`.
    ASSERT_TRUE(CoordinateUtil::replaceWindow(b.get(), window, true, true));
    EXPECT_FALSE(b);
    EXPECT_EQ(root->getChildIndex(window), 1);
    EXPECT_EQ(makeRect(window->getPosition(), window->getSize()), (Rect{100, 100, 7, 8}));
}

TEST_F(WindowInput, HitTesting)
{
    IWindow* root = load(R"(
        <Panel id="root" x="100" y="100" width="100" height="100">
          <Panel id="under" width="50" height="50"/><Panel id="over" x="40" width="20" height="20"/>
          <Panel id="outside" x="200" width="10" height="10"/>
          <Panel y="60" width="20" height="20"><no_touch>true</no_touch><Panel width="20" height="20"/></Panel>
          <Panel x="30" y="60" width="20" height="20"><visible>false</visible></Panel>
          <Panel id="off" x="60" y="60" width="20" height="20"><enable>false</enable><Panel width="9" height="9"/></Panel>
        </Panel>)");
    screen->setId("screen");
    // The expected hits ignore this scale: (201, 200) already misses the root, which is 100 wide
    // at x = 100.
    root->setScale(3);
    // Where siblings overlap, the later one wins. A child is hit even outside its parent's bounds.
    // Untouchable and hidden windows let the point through to the root, but a disabled one takes
    // it in place of its own child.
    const std::pair<Point, const char*> cases[] = {
        {{110, 110}, "under"},  {{145, 110}, "over"}, {{305, 105}, "outside"}, {{200, 200}, "root"},
        {{201, 200}, "screen"}, {{105, 165}, "root"}, {{135, 165}, "root"},    {{165, 165}, "off"},
    };
    for (const auto& [point, id] : cases)
        EXPECT_EQ(ui.findWindowUnderPoint(point)->getId(), id) << point.x << "," << point.y;
}

TEST_F(WindowInput, OnlyTheButtonUnderTheFingerAtReleaseClicks)
{
    auto* a = load(R"(<Button width="100" height="100"/>)");
    auto* b = load(R"(<Button x="200" width="100" height="100"/>)");
    listen(a, ButtonEvent::BUTTON_CLICKED, "a");
    listen(b, ButtonEvent::BUTTON_CLICKED, "b");

    // The press began on `a`, yet `b` is clicked, because the finger is lifted there.
    drag({50, 50}, {250, 50});
    EXPECT_THAT(heard(), ElementsAre("b"));
    EXPECT_FALSE(b->isTouched());

    // This release falls into the gap between the buttons, and the next touch is cancelled before
    // its release, so neither one clicks.
    drag({50, 50}, {150, 50});
    press({50, 50});
    ui.systemTouchCancelled(ui.convertDevicePos({50, 50}));
    release({50, 50});
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(WindowInput, ADisabledWindowSwallowsTouchesUnlessItAsksForThem)
{
    listen(load(R"(<Button width="100" height="100"/>)"), ButtonEvent::BUTTON_CLICKED, "beneath");
    auto* cover =
        load(R"(<Panel width="100" height="100"><enable>false</enable><Button width="99" height="99"/></Panel>)");
    listen(cover->getChild(0), ButtonEvent::BUTTON_CLICKED, "inside");
    // Has no name, so a touch end on the cover would show up in the lists under its id. Neither
    // list expects one.
    listen(cover, TouchEvent::TOUCH_EVENT_END);
    listen(cover, TouchEvent::TOUCH_EVENT_POST_END, "cover");
    listen(screen.get(), TouchEvent::TOUCH_EVENT_POST_END, "screen");

    // The disabled cover keeps the tap from both the button inside it and the one beneath, but the
    // closing event still climbs from the cover to the screen.
    tap(cover);
    EXPECT_THAT(heard(), ElementsAre("cover", "screen"));

    cover->setWindowState(IWindow::WINDOW_STATE_TOUCH_WHILE_DISABLED, true);
    tap(cover);
    EXPECT_THAT(heard(), ElementsAre("inside", "cover", "screen"));
}

TEST_F(WindowInput, AnyHandlerOnTheWayMayDestroyTheWindows)
{
    // These events belong to one tap, in the order it goes through them. Each round destroys the
    // button at a later point, and the rest of the tap must neither use it nor leave it as the
    // touched window.
    for (const std::string_view id :
         {TouchEvent::TOUCH_EVENT_PRE_BEGIN, TouchEvent::TOUCH_EVENT_BEGIN, TouchEvent::TOUCH_EVENT_END,
          ButtonEvent::BUTTON_CLICKED, TouchEvent::TOUCH_EVENT_POST_END}) {
        IWindow* panel = load(R"(<Panel><Button width="100" height="100"/></Panel>)");
        panel->getChild(0)->registerEvent(id, this, [panel] { panel->removeFromParent(); });
        tap({50, 50});
        EXPECT_EQ(screen->getNumChildren(), 0) << id;
        EXPECT_EQ(ui.getTouchedWindow(), nullptr) << id;
    }
}

TEST_F(WindowInput, KeysGoToTheParentAndThenFromTheTopDown)
{
    std::string asked;
    const auto add = [&asked](IWindow& parent, char name, bool handles) {
        auto* panel = parent.createChild<KeyPanel>();
        panel->onKey = [=, &asked] {
            asked += name;
            return handles;
        };
        return panel;
    };
    KeyPanel* parent = add(*screen, 'p', false);
    add(*parent, 'a', true);
    add(*parent, 'b', true);
    KeyPanel* doomed = add(*parent, 'c', true);
    add(*parent, 'd', true)->setAlpha(0);
    // Sits on top and is asked first of the children. It removes `c` in the middle of the round
    // and declines, because `removeChild` returns true. `d` is skipped as fully transparent, so
    // `b` handles the key and `a` is not asked.
    add(*parent, 'e', false)->onKey = [=] { return !parent->removeChild(doomed); };

    EXPECT_TRUE(ui.systemKeyPressed(KEY_CODE::BACK));
    EXPECT_EQ(asked, "pb");
}

TEST_F(WindowNodes, FollowTheWindowAndAreUpdatedAsTheirFlagsSay)
{
    IWindow* window = load(R"(<Panel x="100" y="100" width="40" height="20"/>)");
    const auto follower = engine::makeRef<TickingNode>();
    const auto frozen = engine::makeRef<TickingNode>();
    std::vector<float> steps;
    follower->onUpdate = frozen->onUpdate = [&](float dt) { steps.push_back(dt); };

    window->addNode(follower.get(), IWindow::NODE_LAYER_UPDATE_POSITION | IWindow::NODE_LAYER_LISTEN_UPDATE, 1, {0, 5});
    window->addNode(frozen.get(), IWindow::NODE_LAYER_LISTEN_UPDATE | IWindow::NODE_LAYER_ZERO_DT, 2);
    EXPECT_FALSE(window->addNode(frozen.get(), 0));
    window->setPosition(200, 100);
    step(0.5f);
    // The window's centre is (220, 110). Nodes count y from the bottom of the 720 high design,
    // which gives 610, and the offset adds 5.
    EXPECT_EQ(follower->position(), (Point{220, 615}));
    // Without the position flag the node stays where it was put, at the window's old centre of x =
    // 120.
    EXPECT_EQ(frozen->position(), (Point{120, 610}));

    window->removeAllNodesWithTag(1);
    step(0.5f);
    // The first step gave 0.5 to the follower and 0 to the frozen node. After the removal, the
    // second step reached the frozen node alone.
    EXPECT_THAT(steps, ElementsAre(0.5f, 0, 0));
    // The test's own reference is the last one, so the window has released the node.
    EXPECT_EQ(follower->referenceCount(), 1u);
}

TEST_F(WindowNodes, AnUpdateMayDetachOtherNodesOrDestroyTheWindow)
{
    for (const bool destroyWindow : {false, true}) {
        auto* window = screen->createChild<Panel>();
        auto first = engine::makeRef<TickingNode>();
        auto second = engine::makeRef<TickingNode>();
        int removals = 0;
        // Runs while the window is going through its nodes, with `second` still to come. Both ways
        // must skip it and report its removal once.
        first->onUpdate = [=](float) { destroyWindow ? window->removeFromParent() : window->removeAllNodes(); };
        second->onUpdate = [](float) { ADD_FAILURE() << "a detached node was updated"; };
        window->addNode(first.get(), IWindow::NODE_LAYER_LISTEN_UPDATE);
        window->addNode(second.get(), IWindow::NODE_LAYER_LISTEN_UPDATE);
        window->setNodeRemoveCb(second.get(), [&] { ++removals; });
        // The test gives up its references, which leaves the nodes to the window. The window then
        // drops `first` during that node's own update.
        first.reset();
        second.reset();

        step();
        EXPECT_EQ(removals, 1);
    }
}

}  // namespace
