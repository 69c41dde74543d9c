/*
 * Owns a uniquely named directory under the system's temporary path.
 */
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>

TemporaryDirectory::TemporaryDirectory()
{
    std::string pattern = std::filesystem::temp_directory_path() / "lottaroo-XXXXXX";
    // `mkdtemp` writes the final name over the X's, so the path is taken from the pattern
    // afterwards.
    EXPECT_TRUE(mkdtemp(pattern.data())) << pattern;
    m_path = pattern;
}

TemporaryDirectory::~TemporaryDirectory()
{
    // Takes the error in place of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
