/*
 * Tests logging with the fixture installed as the host, so that each line and message box lands in
 * a vector.
 */
#include "base/LogUtil.h"

#include "base/Assert.h"
#include "base/MissingContent.h"
#include "base/NullHost.h"
#include "base/StringUtil.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

class Logging : public testing::Test, public NullHost {
protected:
    Logging()
    {
        Host::install(this);
        // Empties the lines kept from earlier tests; reading them takes them out.
        LogUtil::getInstance().getLogs();
    }
    ~Logging() override { Host::install(nullptr); }

    void log(LogPriority priority, const std::string& line) override
    {
        lines.push_back(strformat("%d %s", priority, line));
    }
    void showMessageBox(const std::string& title, const std::string& text) override
    {
        boxes.push_back(title + ": " + text);
    }

    std::vector<std::string> lines;
    std::vector<std::string> boxes;
};

}  // namespace

TEST_F(Logging, KeepsTheLastLinesUntilTheyAreTaken)
{
    for (int i = 0; i <= 200; ++i)
        LogUtil::debug("line %d", i);

    const auto kept = StringUtil::splitString(LogUtil::getInstance().getLogs(), "\n");
    ASSERT_EQ(kept.size(), 200u);
    EXPECT_EQ(kept.front(), "line 1");
    EXPECT_EQ(LogUtil::getInstance().getLogs(), "");
}

TEST_F(Logging, CutsALongLineForTheHostAndTheReportAlike)
{
    LogUtil::error("%s", std::string(2000, 'x'));
    // The cut leaves 1023 characters of the message; the "6 " comes from the fixture's log().
    EXPECT_THAT(lines, ElementsAre("6 " + std::string(1023, 'x')));
    EXPECT_EQ(LogUtil::getInstance().getLogs(), std::string(1023, 'x') + '\n');
}

TEST_F(Logging, ABrokenInvariantShowsItsPlaceAndGoesOn)
{
    EXPECT_TRUE(GAME_ASSERT(boxes.empty()));
    // The condition is evaluated before the box is shown, so it is false here, and execution goes
    // on past the failure with one box recorded.
    EXPECT_FALSE(GAME_ASSERT(!boxes.empty()));
    EXPECT_THAT(boxes, ElementsAre(MatchesRegex("Assert error: .*LogUtilTest.cpp function:.*TestBody.* line:[0-9]+")));
}

TEST_F(Logging, MissingContentIsLoggedOnceAndAlwaysHeard)
{
    int heard = 0;
    MissingContent::setListener([&](auto, auto) { ++heard; });
    MissingContent::report("piece", "ball");
    MissingContent::report("piece", "ball");
    // The listener refers to the local `heard`, so it must be removed before the test returns.
    MissingContent::setListener({});

    EXPECT_EQ(heard, 2);
    EXPECT_THAT(lines, ElementsAre("6 missing piece \"ball\""));
}
