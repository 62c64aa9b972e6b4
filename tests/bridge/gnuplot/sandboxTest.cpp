// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a sandboxed program needs to execute: its file and its loader; a
// script, which may run anything, gets no rules.
#include "gnuplotSandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The loader of this very process, as the kernel mapped it.
std::string ownLoader()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t at = line.find('/');
        if (at != std::string::npos && line.find("/ld-", at) != std::string::npos)
            return fs::canonical(line.substr(at)).string();
    }
    return std::string();
}

TEST(sandboxExecutables, aDynamicProgramNeedsItselfAndItsLoader)
{
    const std::string self = fs::canonical("/proc/self/exe").string();
    const std::vector<std::string> needed = gnuplotSandbox::executablesFor("/proc/self/exe");
    ASSERT_EQ(needed.size(), 2u);
    EXPECT_EQ(needed[0], self);
    EXPECT_FALSE(ownLoader().empty());
    EXPECT_EQ(needed[1], ownLoader());
}

TEST(sandboxExecutables, aScriptOrNoProgramGetsNone)
{
    char name[] = "/tmp/tabor-sandbox-unit-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const fs::path folder = name;
    std::ofstream(folder / "gnuplot") << "#!/bin/sh\nexec /usr/bin/gnuplot \"$@\"\n";
    fs::permissions(folder / "gnuplot", fs::perms::owner_all);
    std::ofstream(folder / "short") << "\x7f"
                                       "EL";
    EXPECT_TRUE(gnuplotSandbox::executablesFor((folder / "gnuplot").string()).empty());
    EXPECT_TRUE(gnuplotSandbox::executablesFor((folder / "short").string()).empty());
    EXPECT_TRUE(gnuplotSandbox::executablesFor((folder / "none").string()).empty());
    EXPECT_TRUE(gnuplotSandbox::executablesFor(folder.string()).empty());
    fs::remove_all(folder);
}

TEST(sandboxRulesMade, noneWithoutAProgramToRun)
{
    const gnuplotSandbox nothing({"/tmp", {}});
    EXPECT_FALSE(nothing.ready());
    EXPECT_FALSE(nothing.enter());
}

} // namespace
