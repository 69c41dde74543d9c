#include "android/Bridge.h"
#include "android/crash/CrashReporter.h"
#include "base/Base64.h"
#include "base/StringUtil.h"
#include "game/modules/login/AccountMgr.h"
#include "protocol/LoginMessages.h"
#include "support/Scenario.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

struct CrashScenario : Scenario {
    /// Crashes a copy of the running game, and serves it until it is gone.
    void crashACopy(const std::filesystem::path& dumps)
    {
        const pid_t copy = fork();
        if (copy == 0) {
            const rlimit noCoreFile{};
            setrlimit(RLIMIT_CORE, &noCoreFile);
            installCrashReporter(dumps);
            std::abort();
        }
        while (waitpid(copy, nullptr, WNOHANG) == 0)
            servers.poll(1ms);
    }
};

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
    crashACopy(dumps.path());
    EXPECT_TRUE(is_empty(dumps.path()));
    const auto reports = server().requests("dump_log.php");
    ASSERT_THAT(reports, testing::SizeIs(1));
    const auto& account = AccountMgr::getInstance().getCurrentAccount();
    EXPECT_EQ(reports[0].value("ProName"), "QV");
    EXPECT_EQ(reports[0].value("VornAccount"), std::to_string(account.vornId));

    const std::string log = StringUtil::uncompressData(base64_decode(reports[0].value("Param3"))).value_or("");
    EXPECT_THAT(log, HasSubstr("/public/vorn_register"));
    for (const std::string& secret : {password, account.token, checkText})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
}

}  // namespace
