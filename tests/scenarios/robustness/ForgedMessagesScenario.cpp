/*
 * Pushes messages as the server and sends others as the phone, where the sender has no right to
 * them, and checks that the game does not act on them. Where a forged message imitates the end of
 * a transfer, the real transfer is stalled first, so that a change could come from the forgery
 * alone. The first test also looks for the refusals in the log, in different words for the two
 * senders.
 */
#include "base/Deployment.h"
#include "base/StringUtil.h"
#include "base/Url.h"
#include "game/loader/PatchFileMgr.h"
#include "game/modules/recharge/PanelRechargeItem.h"
#include "game/modules/role/HandlerRole.h"
#include "protocol/LocalMessages.h"
#include "protocol/LoginMessages.h"
#include "protocol/MsgConnectionState.h"
#include "protocol/NoticeMessages.h"
#include "support/Scenario.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// What the phone, the server and the game's own threads say, each said by another.
class ForgedMessagesScenario : public Scenario {
protected:
    /// Starts with a theme package on its way that never arrives, and returns its file id.
    std::string startWithADownloadUnderWay()
    {
        // Has to come before the start, which is what sets off the download.
        server().stallUrl(".zip");
        startInLobby();
        // Once a request hangs, the list of .zip requests has an entry, and back() may be called
        // on it.
        waitFor("a download", [this] { return server().stalledRequestCount() > 0; });
        return StringUtil::getFileNameWithExt(server().requests(".zip").back().path);
    }

    void expectNothingToHaveHappened()
    {
        // Gives a wrong reaction the time to show itself. The one login expected below is that of
        // the start; a second would mean that the game had begun anew.
        runFor(1);
        EXPECT_FALSE(player.seesDialog());
        EXPECT_EQ(player.scene(), SCENE_IDS::LOBBY);
        EXPECT_THAT(server().received<MsgClientLoginToG>(), SizeIs(1));
        EXPECT_THAT(server().received<MsgClientReConnect>(), IsEmpty());
    }
};

TEST_F(ForgedMessagesScenario, TheServerCannotSpeakForThePhoneNorThePhoneForTheServer)
{
    startInLobby();
    push(MsgBillingResponse::of(0, ""));
    push(MsgResetGame::of(MsgResetGame::kDisconnect | MsgResetGame::kRestart));
    push(MsgConnectionState::of(CONNECTION_STATE_CONNECTION_BREAK));
    expectNothingToHaveHappened();
    EXPECT_TRUE(host().logged("refused message msgId=10016"));

    host().send(MsgAccountFreeze{});
    // Refused from the server above and from the phone here: neither of them may report the state
    // of the connection.
    host().send(MsgConnectionState::of(CONNECTION_STATE_CONNECTION_BREAK));
    expectNothingToHaveHappened();
    EXPECT_TRUE(host().logged("refused local message msgId=1013"));
}

TEST_F(ForgedMessagesScenario, NeitherTheServerNorThePhoneCanEndADownload)
{
    const std::string package = startWithADownloadUnderWay();
    // Names the very package that is under way, so that the message cannot be ignored merely for
    // an unknown file.
    const auto theEnd = MsgLoadingFile::of(package, LoadingState::Succeeded, 0, 0, 0);
    push(theEnd);
    host().send(theEnd);
    letMessagesArrive();
    EXPECT_FALSE(PatchFileMgr::getInstance().isUpToDate(package));
    EXPECT_TRUE(PatchFileMgr::getInstance().getLocalFileMd5(package).empty());
}

TEST_F(ForgedMessagesScenario, TheServerCannotAnswerTheShopsFetch)
{
    constexpr const char* kSaleList = "get_game_card";
    startInLobby();
    server().stallUrl(kSaleList);
    player.tap("m_BtnBuyCash");
    waitFor("the request", [&] { return server().stalledRequestCount() > 0; });

    // Built from the same parts as the shop's address, so that the forged list appears to answer
    // the request that is still open.
    const std::string url =
        Url::format(deployment().SALING_LIST_URL, deployment().GAME_ID, HandlerRole::getInstance().getVornId());
    push(MsgLoadingData::of(url, url, R"([{"pc_point": "777"}])", LoadingState::Succeeded, 20, 20, 0));
    runFor(1);
    EXPECT_THAT(player.windows<PanelRechargeItem>(), IsEmpty());
    EXPECT_FALSE(player.sees("777"));
}

}  // namespace
