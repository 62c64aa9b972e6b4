// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gnuplot connection against the real gnuplot.
#include "connectionFixture.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

namespace {

// Starts the installed gnuplot through the connection, has it print one word, and checks that
// exactly this comes back and that quitting leaves no process.
class realGnuplotConnection : public connectionFixture
{
};

TEST_F(realGnuplotConnection, answersOnStandardErrorAndQuitsWithZero)
{
    ASSERT_TRUE(testGnuplot::installed()) << "gnuplot is not installed";
    ASSERT_TRUE(connection.start(testGnuplot::path()));
    // Taken before quit(), because the last check needs the id once the connection no longer runs.
    const pid_t pid = connection.processId();
    ASSERT_TRUE(connection.send("print \"hello\"\n"));
    ASSERT_TRUE(errorsHold("hello\n"));
    EXPECT_EQ(errors, "hello\n");
    EXPECT_EQ(connection.quit().get().status, 0);
    EXPECT_FALSE(connection.running());
    EXPECT_FALSE(processExists(pid));
}

} // namespace
