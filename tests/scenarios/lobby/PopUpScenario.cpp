/*
 * Checks which windows come up over the lobby unasked, in what order, how often, and where their
 * buttons lead. The tests shape the server's rules or clock, restart the game where a pop-up
 * belongs to a later start, and look for one dialog at a time. A watcher put into the renderer
 * measures what a window draws, which a look at the finished window could not tell. The notice bar
 * and the system messages are followed from their arrival until they disappear.
 */
#include "game/custom_controls/Marquee.h"
#include "game/modules/game_events/PanelEventCenter.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/mise/DialogAnnouncement.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxAds.h"
#include "game/modules/msg_box/MsgBoxVornPromotion.h"
#include "protocol/LocalMessages.h"
#include "protocol/LoginMessages.h"
#include "protocol/PlayerMessages.h"
#include "protocol/RoomMessages.h"
#include "support/BingoScenario.h"
#include "ui/UiSystem.h"
#include "ui/render/Coverage.h"
#include "ui/render/UiRenderer.h"

using testing::Each;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

namespace {

constexpr const char* kPromotionService = "/app-install/";

class PopUpScenario : public BingoScenario {
protected:
    /// Waits until the pop-up with this text is alone on the screen.
    void expectPopUp(std::string_view text, const std::string& picture, Caller caller = Caller::current())
    {
        // Passes the caller on, so that a timeout is reported at the test's own line.
        player.waitToSee(text, 10, caller);
        // Gives a second dialog time to show up wrongly, and the first time to finish opening,
        // before they are counted.
        runFor(0.5);
        EXPECT_THAT(player.windows<DialogBase>(), SizeIs(1)) << text;
        screenshot(picture);
    }

    void restart()
    {
        host().send(MsgResetGame::of(MsgResetGame::kDisconnect | MsgResetGame::kRestart));
        player.waitForScene(SCENE_IDS::LOADING);
        player.waitForScene(SCENE_IDS::LOBBY);
    }

    static MsgNotice noticeOf(const std::string& text)
    {
        MsgNotice message;
        message.notices.push_back({.text = text});
        return message;
    }
};

/// The width and height of each run of triangles that windows of one id queue while drawing themselves afresh. All it
/// hears goes on to the watcher that was there before it.
class SizesDrawnBy final : public UiRenderer::Watcher {
public:
    // `m_next` is set by its member initializer before this body runs, so it holds the earlier
    // watcher. Reading it after `setWatcher(this)` would make the object forward to itself without
    // end.
    explicit SizesDrawnBy(std::string id) : m_id(std::move(id)) { UiRenderer::getInstance().setWatcher(this); }
    // Puts the earlier watcher back. Watchers therefore have to be destroyed in the reverse order
    // of their creation.
    ~SizesDrawnBy() override { UiRenderer::getInstance().setWatcher(m_next); }
    // A copy would restore the earlier watcher a second time when destroyed.
    SizesDrawnBy(const SizesDrawnBy&) = delete;
    SizesDrawnBy& operator=(const SizesDrawnBy&) = delete;

    void beginWindow(const IWindow& window) override
    {
        // Windows nest while drawing, so they are kept on a stack whose last entry is the one
        // being drawn.
        m_drawing.push_back(&window);
        if (m_next)
            m_next->beginWindow(window);
    }
    void endWindow() override
    {
        m_drawing.pop_back();
        if (m_next)
            m_next->endWindow();
    }
    void changed(const IWindow& window) override
    {
        if (m_next)
            m_next->changed(window);
    }
    void queued(const engine::Texture& texture, const Matrix& colorMatrix, std::span<const UiRenderer::Vertex> vertices,
                std::span<const uint16_t> indices) override
    {
        // Triangles count for the innermost window: what a child draws is not put down to its
        // parent. Outside any window the stack is empty and `back()` must not be called.
        if (!m_drawing.empty() && m_drawing.back()->getId() == m_id) {
            Bounds bounds;
            for (const UiRenderer::Vertex& vertex : vertices)
                bounds.include(vertex.position);
            // One entry per queued run, from the extent of its vertices: corners at (10, 20) and
            // (730, 400) give 720 by 380.
            sizes.emplace_back(bounds.max.x - bounds.min.x, bounds.max.y - bounds.min.y);
        }
        if (m_next)
            m_next->queued(texture, colorMatrix, vertices, indices);
    }

    std::vector<std::pair<float, float>> sizes;

private:
    std::string m_id;
    UiRenderer::Watcher* m_next = UiRenderer::getInstance().getWatcher();
    std::vector<const IWindow*> m_drawing;
};

TEST_F(PopUpScenario, TheDaysFirstLoginBringsItsPopUpsOneAtATime)
{
    // Set before the start, since it is the login that brings the pop-ups.
    servers.quiet = false;
    startInLobby();
    push(MsgDisConnectionCompensate::of(12, 0));
    runFor(2.5);
    expectPopUp("Welcome Back!", "compensation");
    player.tapText("Thanks!");
    expectPopUp("The Gold Rush is on!", "activities");
    player.tap("m_BtnClose");
    expectPopUp("Free Gifts Every Day", "advertisement");
    player.tapText("GO");
    // The button closes the advertisement and opens the event centre in its place.
    player.waitForNoDialog();
    EXPECT_TRUE(PanelEventCenter::hasInstance());
}

TEST_F(PopUpScenario, AnAdvertisementIsDueOnceADayAndOnTwoDaysAtMost)
{
    // The two periods do not overlap: "Old" ends on the 9th and "New" begins on the 10th.
    setRules(R"({"webServices": {"bulletins": [
        {"title": "Old", "event_action": "3", "start_time": "2031-01-01 00:00:00", "end_time": "2031-01-09 00:00:00"},
        {"title": "New", "event_action": "11", "theme": "77",
         "start_time": "2031-01-10 00:00:00", "end_time": "2031-01-20 00:00:00"}]}})");
    startInLobby();
    runFor(2.5);
    MsgBoxAds& box = MsgBoxAds::getInstance();
    // Day 1 is due once and not again; day 2 is the second and last day for "Old", so day 3 brings
    // nothing. On day 10 "New" is running and has a count of its own.
    for (const auto& [day, due] : {std::pair(1, true), {1, false}, {2, true}, {3, false}, {10, true}}) {
        push(MsgServerTime::of(2031, 1, day, 12, 0, 0, MsgServerTime::Kind::Unasked));
        ASSERT_EQ(box.setupIfDue(), due) << "day " << day;
        if (due) {
            box.show();
            runFor(0.1);
            EXPECT_EQ(player.seesWindow("m_BtnClaim"), day == 10);
            box.closeDirectly();
        }
    }

    HandlerMise::getInstance().setNeedPromptUpdate(true);
    HandlerMise::getInstance().setPromptUpdateInfo({.url = "market://new", .content = "Room 77 needs a newer game"});
    // Shown without another setup, so the box still holds "New" from day 10 and its claim button.
    box.show();
    player.tap("m_BtnClaim");
    player.waitToSee("Room 77 needs a newer game");
    runFor(0.5);
    screenshot("update-prompt");
    player.tapText("Yes");
    EXPECT_EQ(host().sent<MsgUpdateRequest>().at(0).url, "market://new");
}

TEST_F(PopUpScenario, ActivitiesCountAsReadOnlyOnceShownAndLeadToTheirPlaces)
{
    setRules(
        R"({"notices": {"activities": [{"id": 1}, {"id": 99}, {"id": 2, "goTarget": 4}, {"id": 3, "goTarget": 5}]}})");
    const GameSettingMgr& settings = GameSettingMgr::getInstance();
    startInLobby();
    player.waitToSee("The Gold Rush is on!");
    EXPECT_FALSE(player.seesWindow("m_BtnGo"));
    player.tapText("Egg Hunt");
    runFor(1);
    // Activity 1 is read because it was on show at first, and 3 because it was tapped. Activity 2
    // is not yet, though it comes before 3 in the list.
    EXPECT_EQ(settings.getString(GAME_SETTING::READ_ACTIVITY_IDS), "1,3");

    // Dragging to the right goes back a page, from 3 to 2. Ids are added in the order they were
    // seen, hence "1,3,2".
    player.drag("m_ScrollContainerTip", {400, 0});
    runFor(1);
    EXPECT_EQ(settings.getString(GAME_SETTING::READ_ACTIVITY_IDS), "1,3,2");
    EXPECT_EQ(player.reads("m_PicCountTipNew/m_LblCount"), "2");
    player.tap("m_BtnNews");
    EXPECT_FALSE(player.seesWindow("m_PicCountTipNew"));
    player.tap("m_BtnGo");
    player.waitForNoDialog();
    EXPECT_EQ(PanelEventCenter::getInstance().getMode(), EventMode::RED_GEM);

    player.pressBack();
    player.tap("m_BtnTresureTree");
    player.tapText("Egg Hunt");
    runFor(1);
    player.tap("m_BtnGo");
    // Activity 3 has target 5, which leads into the six-card room.
    EXPECT_EQ(waitForRequest<MsgEnterRoom>().roomId, kSixCardRoom);
}

TEST_F(PopUpScenario, APromotionThatThePlayerTurnsDownForGoodIsNotOfferedAgain)
{
    setRules(R"({"webServices": {"promotion": {"id": "7"}}})");
    startInLobby();
    // The first start does not ask for a promotion; the restart does.
    EXPECT_THAT(server().requests(kPromotionService), IsEmpty());
    restart();
    expectPopUp("Download", "promotion-poster");
    EXPECT_FALSE(player.seesWindow("m_PicLoading"));
    EXPECT_THAT(server().requests("/posters/"), SizeIs(1));
    // Ticking the box is followed by closing the dialog, and the report is looked up after that.
    player.tap("m_Tgb_NotShowNextTime_poster");
    player.tap("m_BtnClose");
    player.waitForNoDialog();
    // Questions and reports share one path, so the report is the latest request.
    const server::HttpRequest report = server().requests(kPromotionService).back();
    EXPECT_EQ(report.value("action"), "ignore");
    EXPECT_EQ(report.value("id"), "7");

    restart();
    runFor(1);
    EXPECT_TRUE(host().logged("Get PromotionInfo resultCode = 1"));
    // Counted over the whole test: the one message is from the first offer, so the second restart
    // did not get as far as looking for the app.
    EXPECT_THAT(host().sent<MsgGetTargetAppInfo>(), SizeIs(1));

    // This poster cannot be fetched, and the loading picture must not stay up for it.
    MsgBoxVornPromotion::getInstance().setupUi("", "", "http://127.0.0.1:1/posters/..", "");
    MsgBoxVornPromotion::getInstance().show();
    runFor(0.1);
    EXPECT_FALSE(player.seesWindow("m_PicLoading"));
}

TEST_F(PopUpScenario, ThePosterIsDrawnAtItsSizeInTheFrameThatMakesItsTexture)
{
    setRules(R"({"webServices": {"promotion": {}}})");
    startInLobby();
    // In place before the restart, so that the poster's very first drawing is measured.
    const SizesDrawnBy poster("m_PicPoster");
    restart();
    // Stops at the first frame that draws the poster. A wrong size in that frame would be right
    // again later and go unnoticed.
    ASSERT_TRUE(host().runUntil([&] { return !poster.sizes.empty(); }));
    EXPECT_THAT(poster.sizes, Each(Pair(720, 380)));
}

TEST_F(PopUpScenario, APromotionWithoutAPosterLeadsToTheStore)
{
    setRules(R"({"webServices": {"promotion": {"img": ""}}})");
    startInLobby();
    restart();
    expectPopUp("Reef Riches", "promotion-text");
    player.tap("m_BtnCommonDown");
    player.waitForNoDialog();
    EXPECT_EQ(host().sent<MsgStartActivity>().at(0).url, "market://details?id=example.vorn.reefriches");
    // Going to the store sends no report, unlike turning the offer down for good.
    EXPECT_THAT(server().requests(kPromotionService), SizeIs(1));
}

TEST_F(PopUpScenario, ANoticeRunsByThreeTimesAboveTheDialogsUntilARoundStarts)
{
    startInLobby();
    // Opens a dialog for the notice to run above.
    player.tap("m_BtnSetting");
    push(noticeOf("Tonight at eight, every room pays double for the first bingo of each round."));
    push(noticeOf("Second"));
    const Marquee& marquee = *player.windows<Marquee>().at(0);
    EXPECT_EQ(marquee.getNumChildren(), 3);
    const float start = marquee.getTextScrollPosX();
    runFor(1);
    // The text moves at 80 units a second, the speed used for the times below.
    EXPECT_NEAR(marquee.getTextScrollPosX() - start, 80, 2);

    // Long frames keep the minutes short.
    const auto secondsUntil = [&](auto condition) {
        // Steps the user interface directly instead of playing frames. The limit of 200 seconds
        // ends the loop if the condition never holds, so the test fails and does not hang.
        constexpr float kStep = 0.05f;
        float seconds = 0;
        for (; !condition() && seconds < 200; seconds += kStep)
            UiSystem::getInstance().systemUpdate(kStep);
        return seconds;
    };
    secondsUntil([&] { return marquee.getTextScrollPosX() > -10; });
    screenshot("notice-bar");
    const float width = marquee.getSize().width;
    // The text travels the bar's width plus its own length: a bar of 800 and a text of 400 would
    // take 15 seconds.
    const float pass = (width + marquee.getTextLength()) / 80;
    // The position falls back to the left end when a pass starts over. The first pass is then done
    // and two remain, each with 10 seconds of rest; in the example above that makes 50 seconds.
    secondsUntil([&] { return marquee.getTextScrollPosX() <= -width; });
    EXPECT_NEAR(secondsUntil([&] { return marquee.getText() == "Second"; }), 2 * (10 + pass), 0.5);
    EXPECT_EQ(marquee.getNumChildren(), 1);

    player.pressBack();
    push(noticeOf("Third"));
    enterRoom(kClassicRoom);
    closeRules();
    buyCards(1);
    // Buying cards leaves the notice running; the start of the round is what removes it.
    EXPECT_THAT(player.windows<Marquee>(), SizeIs(1));
    startRound();
    EXPECT_THAT(player.windows<Marquee>(), IsEmpty());
}

TEST_F(PopUpScenario, SystemMessagesAreCountedListedAndAnnouncedInTurn)
{
    startInLobby();
    for (const char* text : {"The servers rest on Monday from 3 to 4 in the morning.", "Two new rooms have opened."}) {
        HandlerMiseEvent event(HandlerMiseEvent::ADD_SYSTEM_MESSAGE);
        event.text = text;
        HandlerMise::getInstance().dispatchEvent(event);
    }
    EXPECT_EQ(player.reads("m_LblSysMsgCount"), "2");
    player.tap("m_BtnSystemMessage");
    // The list starts with the newest message, which was the second to be sent.
    expectPopUp("Two new rooms", "system-messages");
    player.tap("m_BtnClose");
    player.waitForNoDialog();
    // Once the list has been opened nothing is left to count, so its button goes away.
    EXPECT_FALSE(player.seesWindow("m_BtnSystemMessage"));

    DialogAnnouncement::getInstance().show();
    player.tap("m_BtnNext");
    expectPopUp("Two new rooms", "announcement");
    // With two messages, the second step comes round to the other one again.
    player.tap("m_BtnNext");
    EXPECT_TRUE(player.sees("The servers rest"));
}

}  // namespace
