/*
 * Opens message boxes on a test screen, answers them by taps or the back key, and checks who hears
 * which button. A box is set up, then shown with a listener, and the answer both reaches that
 * listener and starts the closing, which takes some frames. The last test puts boxes through the
 * shared manager's queue, where a listener has to take its box out before the next one can open.
 */
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "support/ControlsTest.h"

using BUTTON = MsgBoxEvent::BUTTON;
using testing::ElementsAre;

namespace {

// One box serves a whole test and is created once; the tests show it again rather than building a
// new one.
struct MsgBoxTest : ControlsTest {
    MsgBoxTest() { EXPECT_TRUE(box.onCreated()); }

    void onAnswer(const MsgBoxEvent& event) { answers.push_back(event.getButtonType()); }

    MsgBoxCommon box;
    std::vector<BUTTON> answers;
};

TEST_F(MsgBoxTest, EachWayOutReportsItsButton)
{
    // The empty name stands for the back key, which is reported as CLOSE just like the close
    // button.
    for (const char* button : {"m_BtnYes", "m_BtnNo", "m_BtnOk", "m_BtnClose", ""}) {
        box.setupUi("Sure?", "",
                    button == std::string("m_BtnOk") ? MsgBoxCommon::kOk
                                                     : MsgBoxCommon::kYes | MsgBoxCommon::kNo | MsgBoxCommon::kClose);
        box.show(this, &MsgBoxTest::onAnswer);
        if (*button)
            tap(box.findChildById(button));
        else
            ui.systemKeyPressed(KEY_CODE::BACK);
        // Lets the closing finish: the box must have left its parent before the next round shows
        // it again.
        runFor(0.3f);
        EXPECT_EQ(box.getParent(), nullptr);
    }
    EXPECT_THAT(answers, ElementsAre(BUTTON::YES, BUTTON::NO, BUTTON::OK, BUTTON::CLOSE, BUTTON::CLOSE));
}

TEST_F(MsgBoxTest, AClosingBoxGivesNoSecondAnswer)
{
    box.setupUi("Buy it?", "", MsgBoxCommon::kYes | MsgBoxCommon::kNo);
    box.show(this, &MsgBoxTest::onAnswer);
    runFor(0.3f);

    tap(box.findChildById("m_BtnYes"));
    // No frame runs between the three inputs, so the box is still on screen while it closes; the
    // first answer must shut out the others.
    tap(box.findChildById("m_BtnYes"));
    ui.systemKeyPressed(KEY_CODE::BACK);
    EXPECT_THAT(answers, ElementsAre(BUTTON::YES));
}

TEST_F(MsgBoxTest, AListenerMayAskAFollowUpQuestion)
{
    box.setupUi("First?", "", MsgBoxCommon::kOk);
    // The listener shows the same box from inside its own answer. The closing already begun must
    // not take the reopened box away, so after 0.3 s its button still answers, now to the second
    // listener.
    box.show(this, [this] { box.show(this, &MsgBoxTest::onAnswer); });
    tap(box.findChildById("m_BtnOk"));
    runFor(0.3f);
    EXPECT_TRUE(answers.empty());
    tap(box.findChildById("m_BtnOk"));
    EXPECT_THAT(answers, ElementsAre(BUTTON::OK));
}

TEST_F(MsgBoxTest, OnlyTheLatestLivingListenerIsTold)
{
    box.show(this, &MsgBoxTest::onAnswer);
    {
        IEventDispatcher shortLived;
        box.show(&shortLived, [] { FAIL(); });
    }
    // The second show replaced the first listener, and the second one died with its block. Nobody
    // is told, and the answer does not fall back on the first.
    EXPECT_FALSE(box.notifyEvent(BUTTON::OK));
    EXPECT_TRUE(answers.empty());
}

TEST_F(MsgBoxTest, QueuedBoxesTakeTurnsAndACompensationWaitsForTheLoadingScreen)
{
    using TYPE = MsgBoxBase::MSGBOX_TYPE;
    MsgBoxMgr& boxes = MsgBoxMgr::getInstance();
    MsgBoxBase levelUp("ui/huds/1280x720/MsgBoxGameCenter.xml", TYPE::LEVEL_UP);
    MsgBoxBase compensation("ui/huds/1280x720/MsgBoxGameCenter.xml", TYPE::COMPENSATION);
    ASSERT_TRUE(levelUp.onCreated() && compensation.onCreated());
    listen(&boxes, MsgBoxMgrEvent::NOT_ABOUT_LEVEL_MSGBOX, "no more");
    listen(&levelUp, DialogEvent::EVENT_OPEN_WND, "opened");

    // The same box is queued twice. The first BACK runs the listener, which removes the front
    // entry and so opens the second; the second BACK empties the queue and gives "no more".
    for (int level = 0; level < 2; ++level)
        boxes.addShowMsgBox(levelUp, this, [&] { boxes.removeShowMsgBox(levelUp); });
    EXPECT_THAT(heard(), ElementsAre("opened"));
    ui.systemKeyPressed(KEY_CODE::BACK);
    EXPECT_THAT(heard(), ElementsAre("opened"));
    ui.systemKeyPressed(KEY_CODE::BACK);
    EXPECT_THAT(heard(), ElementsAre("no more"));

    boxes.addShowMsgBox(compensation, this, [] {});
    EXPECT_FALSE(compensation.isShow());
    EXPECT_FALSE(boxes.showDelayPopUpMsgBox(TYPE::COMPENSATION));
    // The manager outlives this test while the boxes are locals, so it is reset before they are
    // destroyed.
    boxes.reset();
}

}  // namespace
