// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The files a replayed load names: only a small regular file is read, and
// nothing waits or grows on a named pipe or a device.
#include "loadedFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class loadedFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char name[] = "/tmp/tabor-loaded-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path write(const std::string &name, const std::string &text)
    {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    fs::path folder;
};

TEST_F(loadedFileTest, aSmallRegularFileIsReadWhole)
{
    const std::string text = "set grid\nset key left\n";
    EXPECT_EQ(loadedFile::read(write("a.gp", text).string()), text);
    EXPECT_EQ(loadedFile::read(write("empty.gp", "").string()), std::string());
}

TEST_F(loadedFileTest, aLinkToARegularFileIsRead)
{
    const fs::path target = write("a.gp", "set grid\n");
    fs::create_symlink(target, folder / "link.gp");
    EXPECT_EQ(loadedFile::read((folder / "link.gp").string()), std::string("set grid\n"));
}

TEST_F(loadedFileTest, atMostTheLimitIsRead)
{
    const std::string full(loadedFile::largest, 'x');
    EXPECT_EQ(loadedFile::read(write("full.gp", full).string())->size(), loadedFile::largest);
    EXPECT_EQ(loadedFile::read(write("over.gp", full + "x").string()), std::nullopt);
    EXPECT_EQ(loadedFile::read(write("twoMiB.gp", std::string(2 << 20, 'x')).string()), std::nullopt);
    EXPECT_EQ(loadedFile::read(write("small.gp", "set grid\n").string(), 4), std::nullopt);
}

TEST_F(loadedFileTest, aPipeADeviceAFolderOrNothingIsNotRead)
{
    // A named pipe without a writer: opening it for reading would wait.
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(loadedFile::read(fifo.string()), std::nullopt);
    // Its size says 0, and it never ends.
    EXPECT_EQ(loadedFile::read("/dev/zero"), std::nullopt);
    EXPECT_EQ(loadedFile::read("/dev/null"), std::nullopt);
    EXPECT_EQ(loadedFile::read(folder.string()), std::nullopt);
    EXPECT_EQ(loadedFile::read((folder / "none.gp").string()), std::nullopt);
}

} // namespace
