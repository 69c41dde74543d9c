/*
 * Checks the queue that shows lobby pop-ups one at a time: their order, duplicates, pausing and
 * resetting. Two tests give the queue a factory whose pop-ups just record that they began, and end
 * them by hand. The last uses the game's own queue with a real dialog. Ending the current pop-up
 * makes the queue begin the next one.
 */
#include "game/modules/lobby/pop_up/NotifyPopupMgr.h"

#include "game/modules/star/DialogSpecialGifts.h"
#include "support/OfflineGame.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using enum NotifyPopupMgr::NOTIFY_TYPE;

namespace {

using Type = NotifyPopupMgr::NOTIFY_TYPE;

class NotifyPopupMgrTest : public testing::Test {
protected:
    /// The promotion has nothing to show, and ends at once.
    struct PopUp final : IPopUp {
        PopUp(Type kind, std::vector<Type>& log) : type(kind), begun(log) {}

        void onBegin() override
        {
            begun.push_back(type);
            // The queue hears of this end while it is still beginning the same pop-up.
            if (type == VORN_PROMOTION)
                end();
        }

        Type type;
        std::vector<Type>& begun;
    };

    std::unique_ptr<IPopUp> create(Type type)
    {
        if (type > DISCONNECT_COMPENSATE)
            return nullptr;
        auto popUp = std::make_unique<PopUp>(type, begun);
        // The caller takes ownership, so this plain pointer is valid only as long as the pop-up is
        // kept there.
        popUps[type] = popUp.get();
        return popUp;
    }

    std::vector<Type> begun;
    std::map<Type, IPopUp*> popUps;
    // Declared last, the queue is destroyed first, while the log and the map that its factory and
    // pop-ups use still exist.
    NotifyPopupMgr queue{[this](Type type) { return create(type); }};
};

TEST_F(NotifyPopupMgrTest, ServesTheMostImportantFirstAndOnlyRankRewardsTwice)
{
    queue.setPause(true);
    // A second rank reward is accepted, while a second ACTIVITY is refused below. Type 8 is
    // accepted too, but the factory returns null for it, so it never appears among those begun.
    for (const Type type :
         {ADS, BINGO_RANK_REWARD, ACTIVITY, VORN_PROMOTION, DISCONNECT_COMPENSATE, BINGO_RANK_REWARD, Type{8}})
        EXPECT_TRUE(queue.addPopupInfo(type));
    EXPECT_FALSE(queue.addPopupInfo(ACTIVITY));
    EXPECT_THAT(begun, IsEmpty());

    queue.setPause(false);
    queue.popupNextNofity();
    // ACTIVITY is still waiting, so its end must not move the queue past the pop-up now showing.
    popUps[ACTIVITY]->end();  // Its dialog was opened and closed by a button.
    EXPECT_THAT(begun, ElementsAre(DISCONNECT_COMPENSATE));

    while (queue.isPopUp())
        popUps[begun.back()]->end();
    EXPECT_THAT(
        begun, ElementsAre(DISCONNECT_COMPENSATE, BINGO_RANK_REWARD, BINGO_RANK_REWARD, ACTIVITY, VORN_PROMOTION, ADS));
}

TEST_F(NotifyPopupMgrTest, AResetDuringAPopUpForgetsEverythingAndPauses)
{
    // An idle queue that is not paused begins a pop-up as it is added, so ACTIVITY is showing and
    // ADS is waiting when the reset comes.
    queue.addPopupInfo(ACTIVITY);
    queue.addPopupInfo(ADS);
    queue.reset();
    EXPECT_FALSE(queue.hasLobbyNotification());

    queue.addPopupInfo(VIP_PROMPT);
    EXPECT_THAT(begun, ElementsAre(ACTIVITY));
    queue.setPause(false);
    queue.popupNextNofity();
    EXPECT_THAT(begun, ElementsAre(ACTIVITY, VIP_PROMPT));
}

TEST(NotifyPopupMgrGameTest, ADialogThatClosesAfterAResetTellsNoPopUp)
{
    OfflineGame game;
    NotifyPopupMgr& queue = NotifyPopupMgr::getInstance();
    queue.setPause(false);
    queue.addPopupInfo(VIP_PROMPT);
    DialogSpecialGifts& dialog = DialogSpecialGifts::getInstance();
    ASSERT_TRUE(dialog.isShow());

    queue.reset();  // Deletes the pop-up that opened the dialog, which stays.
    EXPECT_TRUE(dialog.isShow());
    // The dialog now closes without the pop-up that opened it, and must not report to the deleted
    // object.
    dialog.closeDirectly();
    game.runFor(1);
    EXPECT_FALSE(queue.isPopUp());

    // The reset left the queue paused, so it has to be resumed before the dialog can open again.
    queue.setPause(false);
    queue.addPopupInfo(VIP_PROMPT);
    EXPECT_TRUE(dialog.isShow());
    dialog.closeDirectly();
    game.runFor(1);
    EXPECT_FALSE(queue.isPopUp());
}

}  // namespace
