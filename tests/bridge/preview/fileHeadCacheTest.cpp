// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The starts of a render's data files: each read once while its file stays
// as it was, read again once it changed, forgotten once no render asks.
#include "dataFileSniffer.h"
#include "fileHeadCache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

class fileHeads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char name[] = "/tmp/taborHeadsXXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string file(const std::string &name, const std::string &contents) const
    {
        std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    // Reads as the cache does, counting the reads of each file.
    fileHeadCache counted()
    {
        return fileHeadCache([this](const std::string &path) {
            ++reads[path];
            return dataFileHead::read(path, dataFileSniffer::readLimit + 1);
        });
    }

    // A render: what the preview asks of each file, then the forgetting.
    static void render(fileHeadCache &heads, const std::vector<std::string> &paths)
    {
        for (const std::string &path : paths) {
            heads.layout(path, dataFileOptions());
            heads.thinning(path);
            heads.size(path);
        }
        heads.forgetUnused();
    }

    std::string dir;
    std::map<std::string, int> reads;
};

TEST_F(fileHeads, anUnchangedFileIsReadOnce)
{
    const std::string path = file("a.csv", "t;v\n1;2,5\n2;3,5\n");
    fileHeadCache heads = counted();
    for (int i = 0; i < 3; ++i)
        render(heads, {path});
    EXPECT_EQ(reads[path], 1);
    // What was kept reads as the file does.
    EXPECT_EQ(heads.layout(path, dataFileOptions()), dataFileSniffer::sniffFile(path));
    EXPECT_EQ(heads.size(path), std::filesystem::file_size(path));
    EXPECT_EQ(reads[path], 1);
}

// Other choices for the same file read what was kept, not the file.
TEST_F(fileHeads, otherChoicesReadWhatWasKept)
{
    const std::string path = file("b.dat", "1 2\n3 4\n5 6\n");
    fileHeadCache heads = counted();
    dataFileOptions header;
    header.header = dataFileOptions::headerChoice::yes;
    EXPECT_EQ(heads.layout(path, dataFileOptions()).skipLines, 0);
    EXPECT_EQ(heads.layout(path, header), dataFileSniffer::sniffFile(path, header));
    EXPECT_EQ(heads.layout(path, header).skipLines, 1);
    EXPECT_EQ(heads.layout(path, dataFileOptions()).skipLines, 0);
    EXPECT_EQ(reads[path], 1);
}

struct changeCase {
    const char *name;
    // Changes the file at path so that it is another.
    std::function<void(const std::string &path)> change;
};

void PrintTo(const changeCase &c, std::ostream *os) { *os << c.name; }

void setModified(const std::string &path, long seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

class changedFile : public fileHeads, public ::testing::WithParamInterface<changeCase>
{
};

TEST_P(changedFile, isReadAgain)
{
    const std::string path = file("c.dat", "1 2\n2 3\n");
    ASSERT_EQ(std::filesystem::file_size(path), 8u);
    setModified(path, 1700000000);
    fileHeadCache heads = counted();
    render(heads, {path});
    GetParam().change(path);
    render(heads, {path});
    EXPECT_EQ(reads[path], 2);
    EXPECT_EQ(heads.layout(path, dataFileOptions()), dataFileSniffer::sniffFile(path));
    EXPECT_EQ(heads.size(path), std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0);
    render(heads, {path});
    EXPECT_EQ(reads[path], 2);
}

INSTANTIATE_TEST_SUITE_P(
    fileHeads, changedFile,
    ::testing::Values(changeCase{"longer",
                                 [](const std::string &path) { std::ofstream(path, std::ios::app) << "3 4\n"; }},
                      // Of the same size, told only by its time.
                      changeCase{"rewrittenLater",
                                 [](const std::string &path) {
                                     std::ofstream(path, std::ios::trunc) << "a;b\n1;2\n";
                                     setModified(path, 1700000060);
                                 }},
                      // Another file of the same size and time put in its place.
                      changeCase{"replaced",
                                 [](const std::string &path) {
                                     const std::string other = path + ".new";
                                     std::ofstream(other) << "x,y\n3,4\n";
                                     setModified(other, 1700000000);
                                     std::filesystem::rename(other, path);
                                 }},
                      changeCase{"removed", [](const std::string &path) { std::filesystem::remove(path); }}),
    [](const ::testing::TestParamInfo<changeCase> &info) { return std::string(info.param.name); });

TEST_F(fileHeads, aFileNoRenderAskedForIsForgotten)
{
    const std::string a = file("a.dat", "1 2\n");
    const std::string b = file("b.dat", "3 4\n");
    fileHeadCache heads = counted();
    render(heads, {a, b});
    render(heads, {a});
    render(heads, {a, b});
    EXPECT_EQ(reads[a], 1);
    EXPECT_EQ(reads[b], 2);
}

// Kept while missing; read once it is there.
TEST_F(fileHeads, aMissingFileIsReadOnceItIsThere)
{
    const std::string path = dir + "/later.dat";
    fileHeadCache heads = counted();
    render(heads, {path});
    render(heads, {path});
    EXPECT_EQ(reads[path], 1);
    EXPECT_EQ(heads.layout(path, dataFileOptions()).status, dataFileLayout::state::missing);
    EXPECT_EQ(heads.thinning(path), 1);
    file("later.dat", "1 2\n");
    EXPECT_EQ(heads.layout(path, dataFileOptions()).status, dataFileLayout::state::ok);
    EXPECT_EQ(reads[path], 2);
}

// By the rows of the start that was kept: 200000 rows of 10 bytes are 40
// times what a render draws; a file of 5000 rows is drawn whole.
TEST_F(fileHeads, theThinningCountsTheRowsOfTheStart)
{
    std::string rows;
    for (int i = 0; i < 200000; ++i) {
        char row[16];
        std::snprintf(row, sizeof row, "%07d 1\n", i);
        rows += row;
    }
    const std::string big = file("big.dat", rows);
    const std::string whole = file("whole.dat", rows.substr(0, 5000 * 10));
    const std::string more = file("more.dat", rows.substr(0, 5001 * 10));
    fileHeadCache heads = counted();
    EXPECT_EQ(heads.thinning(big), 40);
    EXPECT_EQ(heads.thinning(whole), 1);
    EXPECT_EQ(heads.thinning(more), 2);
    EXPECT_EQ(reads[big], 1);
}

// Its copy reads each carriage return as a line's end, and so does the count.
TEST_F(fileHeads, theRowsOfAFileOfCarriageReturnsAreCountedToo)
{
    std::string rows;
    for (int i = 0; i < 200000; ++i) {
        char row[16];
        std::snprintf(row, sizeof row, "%07d 1\r", i);
        rows += row;
    }
    fileHeadCache heads = counted();
    EXPECT_EQ(heads.thinning(file("big.dat", rows)), 40);
    EXPECT_EQ(heads.thinning(file("whole.dat", rows.substr(0, 5000 * 10))), 1);
}

} // namespace
