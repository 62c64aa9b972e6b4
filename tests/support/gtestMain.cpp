// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The GoogleTest tests' main: each test runs with a HOME and an
// XDG_CONFIG_HOME of its own, emptied when it starts, so that neither
// gnuplot nor anything a test starts reads or keeps a user's settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class freshHome : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &test) override
    {
        std::string name = std::string(test.test_suite_name()) + "." + test.name();
        for (char &c : name)
            if (c == '/')
                c = '_';
        const std::filesystem::path home = std::filesystem::path(TABOR_TEST_HOMES) / name;
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / ".config");
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    }
};

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new freshHome);
    return RUN_ALL_TESTS();
}
