#include "support/Abandon.h"

#include <gtest/gtest.h>

void abandonTest(const std::string& why, Caller caller)
{
    const int line = static_cast<int>(caller.line());
    ADD_FAILURE_AT(caller.file_name(), line) << why;
    // The one exception that the framework takes for a failure that has been reported already.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, caller.file_name(), line, why.c_str()});
}
