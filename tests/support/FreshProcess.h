#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

/// Runs `steps`, and prints each failure that they report to the standard error. True when there was none.
template <class Steps>
bool runPrintingFailures(Steps& steps)
{
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        steps();
    }
    for (int i = 0; i < failures.size(); ++i)
        std::cerr << failures.GetTestPartResult(i) << std::endl;
    return failures.size() == 0;
}

/// Runs `steps` in a fresh start of this program that runs the current test alone, and fails the test when they fail
/// (their failures are shown) or when what they print to the standard error does not match. It is for what a process
/// does once, such as the first use of a singleton, which earlier tests in the same process would have made already.
/// The child starts the program afresh rather than being forked from it: a fork takes no threads along, and a lock that
/// a thread left by an earlier test held would stay held in the child for ever. The child ends as soon as the steps are
/// done, without the process's own end.
template <class Steps>
void inAFreshProcess(Steps&& steps, const testing::Matcher<const std::string&>& printed = testing::_)
{
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool passed = runPrintingFailures(steps);
            std::fflush(nullptr);
            _exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), printed);
    GTEST_FLAG_SET(death_test_style, style);
}
