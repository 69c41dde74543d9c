/*
 * Checks the transforms, drawing order, timers and actions of nodes, mostly without drawing.
 * Callbacks and probes append letters to a log, so one string shows both what ran and in which
 * order. Time moves only through tick(), which drives running nodes, or through stepActions() for
 * a node that has not been entered.
 */
#include "EngineFixture.h"

namespace engine {
namespace {

using namespace actions;
using testing::ElementsAre;

// Writes a letter for each update, draw and destruction. It holds the log by reference, so the log
// must outlive it.
struct Probe : Node {
    explicit Probe(std::string& journal, char letter = 'p') : log(journal), name(letter) {}
    ~Probe() override
    {
        log += '~';
        cancelWork();
    }
    void update(float) override { log += 'u'; }
    void draw() override { log += name; }

    std::string& log;
    char name;
};

class NodeTest : public EngineFixture {
protected:
    NodeTest() { node->enter(); }
    ~NodeTest() override { node->cancelWork(); }

    ActionPtr note(char letter)
    {
        return call([this, letter] { log += letter; });
    }

    // Declared before the node, so that probes destroyed along with the node can still write here.
    std::string log;
    Ref<Node> node = makeRef<Node>();
};

TEST_F(NodeTest, TransformsAboutItsAnchorThenByTheExtraTransformThenByItsParent)
{
    node->setPosition({1000, 0});
    const auto child = makeRef<Node>();
    node->addChild(child);
    child->setSize({20, 10});
    child->setAnchor({0.5f, 0.5f});
    child->setPosition({100, 100});
    child->setScale({2, 1});
    child->setRotation(90);
    // The point lies 10 right of the anchor. Scaling makes that 20, the clockwise turn points it
    // down, and the position takes it to (100, 80).
    EXPECT_THAT(child->toParent().apply({20, 5}), IsAt(100, 80));

    child->setExtraTransform({2, 0, 0, 2, 0, 7});
    // The extra transform doubles (100, 80) and adds 7 to y, giving (200, 167); the parent then
    // adds 1000 to x.
    EXPECT_THAT(child->toRoot().apply({20, 5}), IsAt(1200, 167));
    EXPECT_THAT(child->toRoot().inverse()->apply({1200, 167}), IsAt(20, 5));
}

TEST_F(NodeTest, DrawsByZOrderWithNegativeChildrenBehindTheParent)
{
    const auto parent = makeRef<Probe>(log, 'P');
    for (const auto& [name, z] : {std::pair{'a', 1}, {'b', -1}, {'c', 0}, {'d', 0}})
        parent->addChild(makeRef<Probe>(log, name), z);
    parent->visit();
    EXPECT_EQ(std::exchange(log, ""), "bPcda");

    // The children are now in drawing order, b c d a, so this moves "c" to the front and the next
    // line hides "b".
    parent->children()[1]->setZOrder(5);
    parent->children()[0]->setVisible(false);
    parent->visit();
    EXPECT_EQ(log, "Pdac");
}

TEST_F(NodeTest, WorksOnlyWhileRunningAndCanBeReplayed)
{
    const auto child = makeRef<Probe>(log);
    child->setUpdating(true);
    child->setUpdating(true);
    child->callAfter(0.2f, [&] { log += 't'; });
    tick(5);
    EXPECT_EQ(log, "");

    node->addChild(child);
    tick();
    // With true the work is only suspended: the timer has 0.1 seconds left and fires in the first
    // frame after the node is added again. Removal without it, further down, drops the work for
    // good.
    child->removeFromParent(true);
    tick(5);
    EXPECT_EQ(log, "u");

    node->addChild(child);
    tick();
    child->removeFromParent();
    node->addChild(child);
    tick();
    EXPECT_EQ(log, "uut");
    child->removeFromParent();
}

TEST_F(NodeTest, TimersFireInOrderOfTimeAndNeverInTheFrameThatSetThem)
{
    node->callAfter(0.06f, [&] { log += 'b'; });
    node->callAfter(0.03f, [&] {
        log += 'a';
        // Both timers set here are due at once but wait for the next frame. There "c" comes first
        // and cancels "x".
        node->callAfter(0, [&] {
            log += 'c';
            node->cancelTimers();
        });
        node->callAfter(0.01f, [&] { log += 'x'; });
    });
    tick();
    EXPECT_EQ(log, "ab");
    tick(3);
    EXPECT_EQ(log, "abc");
}

TEST_F(NodeTest, APendingTimerKeepsANodeAliveButAnEndlessActionDoesNot)
{
    {
        const auto effect = makeRef<Probe>(log);
        effect->enter();
        effect->run(forever(rotateBy(1, 360)));
        // The pending timer is the node's last owner once the block ends. The callback takes a
        // plain pointer, and the node must survive cancelling its own work until the callback
        // returns, hence "end" before "~".
        effect->callAfter(1, [self = effect.get()] {
            self->exit();
            self->cancelWork();
            self->log += "end";
        });
    }
    tick(59, 1.f / 60);
    EXPECT_EQ(log, "");
    tick(1, 1.f / 60);
    EXPECT_EQ(log, "end~");
}

TEST_F(NodeTest, AChildsTimerDiesWithItsParent)
{
    node->addChild(makeRef<Probe>(log));
    node->children()[0]->callAfter(0.1f, [&] { log += 'x'; });
    // Drops the last owner of the parent, which destroys the child before its timer is due.
    node = makeRef<Node>();
    tick(2);
    EXPECT_EQ(log, "~");
}

TEST_F(NodeTest, ActionsPassOnTheTimeThatTheyDidNotNeed)
{
    node->run(sequence(moveTo(0, {10, 0}), parallel(moveBy(1, {100, 0}), scaleTo(0.5f, 3), fadeTo(0.5f, 55)), note('a'),
                       repeat(rotateBy(0.5f, 90), 3), hide()));
    tick(1, 0.25f);
    // The first move takes no time, so x is 10 plus a quarter of 100. Scale and fade are halfway
    // through their half second.
    EXPECT_THAT(node->position(), IsAt(35, 0));
    EXPECT_THAT(node->scale(), IsAt(2, 2));
    EXPECT_EQ(node->opacity(), 155);

    tick(1, 1.5f);
    // After 1.75 seconds the parallel part has ended at 1, and the other 0.75 go to the rotation:
    // one full turn of 90 and half of the next, 135.
    EXPECT_THAT(node->position(), IsAt(110, 0));
    EXPECT_FLOAT_EQ(node->rotation(), 135);
    EXPECT_EQ(log, "a");

    tick(1, 0.75f);
    EXPECT_FLOAT_EQ(node->rotation(), 270);
    EXPECT_FALSE(node->isVisible() || node->hasActions());
}

TEST_F(NodeTest, BezierIsPulledByItsControlPoints)
{
    node->run(bezierTo(1, {0, 80}, {100, 80}, {100, 0}));
    tick(5);
    // Halfway along, both control points weigh 3/8, so y is 2 * 3/8 * 80 = 60.
    EXPECT_THAT(node->position(), IsAt(50, 60));
}

TEST_F(NodeTest, ForeverRestartsItsPartsAndSurvivesAPassOfNoLength)
{
    node->run(forever(parallel(note('a'), moveBy(1, {10, 0}))));
    tick(1, 2.5f);
    // In 2.5 seconds three passes begin, and the unfinished one adds 5 to x.
    EXPECT_EQ(std::exchange(log, ""), "aaa");
    EXPECT_THAT(node->position(), IsAt(25, 0));

    node->stopActions();
    node->run(forever(note('z')));
    tick(2);
    // A pass that takes no time runs once a step; repeating until time is used up would never end.
    EXPECT_EQ(log, "zz");
}

TEST_F(NodeTest, ACallbackMayReplaceTheActionsOfAHostThatIsSteppedByHand)
{
    Node actionHost;
    const auto replace = [&](Node& self) {
        self.stopActions();
        self.run(note('n'));
    };
    actionHost.run(sequence(note('a'), call(replace), note('x')));
    actionHost.run(note('y'));
    tick();
    // The tick before did nothing, since this node was never entered. Replacing the actions drops
    // "x" and "y", and the new one starts with the next step.
    actionHost.stepActions(0.1f);
    EXPECT_EQ(log, "a");
    actionHost.stepActions(0.1f);
    EXPECT_EQ(log, "an");
}

TEST_F(NodeTest, AnActionMayRemoveTheLastOwnerOfItsNode)
{
    node->addChild(makeRef<Probe>(log));
    // The parent is the only owner, so the node has to be kept alive while its action runs. The
    // rest of the sequence is dropped.
    node->children()[0]->run(sequence(call([](Node& self) { self.removeFromParent(); }), note('x')));
    tick();
    EXPECT_EQ(log, "~");
}

TEST_F(NodeTest, AnimationShowsEachFrameForItsTime)
{
    const auto texture = makeRef<Texture>(Image(8, 8));
    const auto frameOfWidth = [&](float width) { return makeRef<SpriteFrame>(texture, Rect{0, 0, width, 1}); };
    const auto sprite = makeRef<Sprite>();
    sprite->run(forever(animate({frameOfWidth(1), nullptr, frameOfWidth(2), frameOfWidth(3)}, 1)));
    std::vector<float> widths;
    for (const float dt : {0.5f, 1.f, 1.f, 1.f}) {
        sprite->stepActions(dt);
        widths.push_back(sprite->size().width);
    }
    // The missing frame takes no time. The loop lasts 3 seconds, so after 3.5 the first frame
    // shows again.
    EXPECT_THAT(widths, ElementsAre(1, 2, 3, 1));
}

TEST_F(NodeTest, IntervalsFireAtMostOnceAFrameAndMayCancelThemselves)
{
    Scheduler& scheduler = Scheduler::getInstance();
    std::vector<float> calls;
    Scheduler::Id id = 0;
    // The id is captured by reference because it is assigned only after callEvery() returns.
    id = scheduler.callEvery(0.5f, [&](float elapsed) {
        if (elapsed > 1)
            scheduler.cancel(id);
        calls.push_back(elapsed);
    });
    tick(3, 0.25f);
    tick(3, 2);
    // The third tick leaves 0.25 over, and the next adds 2: one call with 2.25 instead of four. It
    // cancels itself and still finishes.
    EXPECT_THAT(calls, ElementsAre(0.5f, 2.25f));
}

}  // namespace
}  // namespace engine
