/*
 * Signs in with a password, makes a copy of the game crash and reads the report that reaches the
 * test server. The report must name the account and carry the log, but the password, the token and
 * the check text must not appear in it.
 */
#include "android/Bridge.h"
#include "base/Base64.h"
#include "base/StringUtil.h"
#include "game/modules/login/AccountMgr.h"
#include "protocol/LoginMessages.h"
#include "support/CrashACopy.h"
#include "support/Scenario.h"

namespace {

using testing::HasSubstr;
using testing::Not;

using CrashScenario = Scenario;

TEST_F(CrashScenario, TheReportAfterAPasswordSignInHoldsItsLogButNoSecret)
{
    const std::string password = "opensesame";
    launch();
    lottaroo::restartWith(lottaroo::SignIn::VornRegistration);
    player.enterText("m_EdtAccount", "ann@example.com");
    player.enterText("m_EdtPassword", password);
    player.tap("m_BtnLogin");
    const std::string checkText = waitForRequest<MsgClientLoginToG>().checkText;
    letMessagesArrive();

    const TemporaryDirectory dumps;
    crashACopy(servers, dumps.path());
    EXPECT_TRUE(is_empty(dumps.path()));
    const auto reports = server().requests("dump_log.php");
    ASSERT_THAT(reports, testing::SizeIs(1));
    const auto& account = AccountMgr::getInstance().getCurrentAccount();
    EXPECT_EQ(reports[0].value("ProName"), "QV");
    EXPECT_EQ(reports[0].value("VornAccount"), std::to_string(account.vornId));

    // The log is base64 around compressed data. A failed decompression gives an empty text, in
    // which no secret would be found either, so the check for the request path has to come along
    // with the others.
    const std::string log = StringUtil::uncompressData(base64_decode(reports[0].value("Param3"))).value_or("");
    EXPECT_THAT(log, HasSubstr("/public/vorn_register"));
    for (const std::string& secret : {password, account.token, checkText})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
}

}  // namespace
