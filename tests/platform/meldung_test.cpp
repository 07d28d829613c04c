// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Meldung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Checks that information texts go to a replaceable handler, and that aborting prints its message
// and ends the process with a failure status.
TEST(Meldung, aReplacedOutputReceivesTheTextAndCanBeRestored) {
    std::vector<std::string> seen;
    auto previous = platform::setInfoHandler([&](const std::string& t) { seen.push_back(t); });
    platform::showInfo("Die Liste ist voll - maximal 65535 Elemente");
    // The handler refers to the local list, so it must be taken out before the test returns.
    platform::setInfoHandler(previous);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "Die Liste ist voll - maximal 65535 Elemente");
}

TEST(MeldungDeathTest, abortShowsTheMessageAndEndsTheProgram) {
    EXPECT_EXIT(platform::abortWithMessage("Schluss"), ::testing::ExitedWithCode(EXIT_FAILURE),
                "Schluss");
}
