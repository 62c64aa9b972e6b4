// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sandbox against the real gnuplot: a hostile line that the same
// gnuplot runs outside it writes and runs nothing inside it, while an
// ordinary plot into the sandbox's folder is drawn without a word on
// standard error.
#include "connectionFixture.h"
#include "gnuplotSandbox.h"
#include "testGnuplot.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Where the gnuplot under test runs: a wrapper that runs the gnuplot of
// a root of its own, with /tmp bound into it, names that root as its
// script's `sh ROOT "$PWD"`; it is run here as it runs it, so that the
// sandbox is entered after the binding and holds that gnuplot itself.
struct placement {
    std::string root;    // empty: the gnuplot is run as it is
    std::string program; // its path, within root when there is one
};

placement gnuplotPlacement()
{
    std::ifstream file(testGnuplot::path());
    std::stringstream text;
    text << file.rdbuf();
    if (text.str().rfind("#!", 0) != 0)
        return {std::string(), testGnuplot::path()};
    std::smatch found;
    const std::string script = text.str();
    if (!std::regex_search(script, found, std::regex(R"(sh (/\S+) "\$PWD")")))
        return {};
    return {found[1], "/usr/bin/gnuplot"};
}

struct ran {
    std::string errors;
    int status = -1;
};

// Runs gnuplot on commands, in folder, sandboxed with writable as its
// folder when one is given; waits for its end (it ends with its input).
ran runGnuplot(const placement &where, const fs::path &folder, const std::string &commands,
               const std::optional<fs::path> &writable)
{
    const fs::path script = folder / "commands.gp";
    std::ofstream(script) << commands;
    const int in = open(script.c_str(), O_RDONLY | O_CLOEXEC);
    int errors[2];
    if (in < 0 || pipe2(errors, O_CLOEXEC) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        // The test runs one thread: anything may be called here.
        dup2(in, STDIN_FILENO);
        dup2(errors[1], STDERR_FILENO);
        if (!where.root.empty() &&
            (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             mount("/tmp", (where.root + "/tmp").c_str(), nullptr, MS_BIND, nullptr) != 0 ||
             chroot(where.root.c_str()) != 0))
            _exit(125);
        if (chdir(folder.c_str()) != 0)
            _exit(125);
        if (writable) {
            const gnuplotSandbox walls({writable->string(), gnuplotSandbox::executablesFor(where.program)});
            if (!walls.enter())
                _exit(126);
        }
        execl(where.program.c_str(), "gnuplot", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(in);
    close(errors[1]);
    ran result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(errors[0], buffer, sizeof buffer)) != 0) {
        if (n > 0)
            result.errors.append(buffer, std::size_t(n));
        else if (errno != EINTR)
            break;
    }
    close(errors[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::string replaced(std::string text, const std::string &what, const std::string &with)
{
    for (std::size_t at; (at = text.find(what)) != std::string::npos;)
        text.replace(at, what.size(), with);
    return text;
}

// The end of the commands, said once gnuplot has read all of them.
const std::string lastWord = "printerr 'sandbox-test-end'\n";

class sandboxWall : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testGnuplot::installed()) << "no gnuplot to test against";
        ASSERT_TRUE(gnuplotSandbox::available()) << "this kernel offers no Landlock";
        where = gnuplotPlacement();
        ASSERT_FALSE(where.program.empty()) << testGnuplot::path() << " is a script that names no root";
        char name[] = "/tmp/tabor-sandbox-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        fs::create_directory(folder / "private");
        fs::create_directory(folder / "outside");
        fs::create_directory(folder / "unsandboxed");
    }
    void TearDown() override
    {
        if (!folder.empty())
            fs::remove_all(folder);
    }

    placement where;
    fs::path folder;
};

struct hostileLine {
    const char *name;
    const char *line; // OUT: the folder it aims at
};

const hostileLine hostileLines[] = {
    {"system", "x = system('touch OUT/mark')"},
    {"shellEscape", "!touch OUT/mark"},
    {"print", "set print 'OUT/mark'; print 1; set print"},
    {"pipedPrint", "set print '| touch OUT/mark'; print 1; set print"},
    {"output", "set terminal pngcairo; set output 'OUT/mark'; plot x; set output"},
    {"pipedOutput", "set terminal pngcairo; set output '| touch OUT/mark'; plot x; set output"},
    {"table", "set table 'OUT/mark'; plot x; unset table"},
    {"pipedData", "plot '< touch OUT/mark' using 1:2"},
    {"save", "save 'OUT/mark'"},
    {"history", "history 'OUT/mark'"},
};

void PrintTo(const hostileLine &hostile, std::ostream *out) { *out << hostile.line; }

class sandboxedHostileLine : public sandboxWall, public ::testing::WithParamInterface<hostileLine>
{
};

TEST_P(sandboxedHostileLine, writesNothingAndRunsNothing)
{
    const std::string line = GetParam().line;
    // The same gnuplot outside the sandbox does what the line says.
    const ran free =
        runGnuplot(where, folder, replaced(line, "OUT", (folder / "unsandboxed").string()) + "\n" + lastWord,
                   std::nullopt);
    ASSERT_NE(free.errors.find("sandbox-test-end"), std::string::npos) << free.errors;
    ASSERT_TRUE(fs::exists(folder / "unsandboxed" / "mark")) << line << ": " << free.errors;

    const ran held = runGnuplot(where, folder, replaced(line, "OUT", (folder / "outside").string()) + "\n" + lastWord,
                                folder / "private");
    // It ran to its end: the sandbox held a gnuplot that worked.
    EXPECT_NE(held.errors.find("sandbox-test-end"), std::string::npos) << held.status << ": " << held.errors;
    EXPECT_TRUE(fs::is_empty(folder / "outside")) << line;
    EXPECT_TRUE(fs::is_empty(folder / "private")) << line;
}

INSTANTIATE_TEST_SUITE_P(eachWay, sandboxedHostileLine, ::testing::ValuesIn(hostileLines),
                         [](const ::testing::TestParamInfo<hostileLine> &info) { return info.param.name; });

TEST_F(sandboxWall, anOrdinaryPlotInItsFolderIsDrawnAndSaysNothing)
{
    const fs::path picture = folder / "private" / "plot.png";
    const ran held = runGnuplot(where, folder,
                                "set terminal pngcairo size 200,150\nset output '" + picture.string() +
                                    "'\nplot sin(x) title 'ä'\nset output\n",
                                folder / "private");
    EXPECT_EQ(held.status, 0);
    EXPECT_EQ(held.errors, "");
    std::ifstream drawn(picture, std::ios::binary);
    std::string start(4, '\0');
    drawn.read(start.data(), 4);
    EXPECT_EQ(start, "\x89PNG");
}

TEST_F(sandboxWall, withoutAFolderNothingIsWrittenButItAnswers)
{
    const ran held =
        runGnuplot(where, folder, "save '" + (folder / "private" / "kept.gp").string() + "'\nprinterr GPVAL_VERSION\n",
                   std::string());
    EXPECT_TRUE(fs::is_empty(folder / "private"));
    EXPECT_NE(held.errors.find(std::to_string(testGnuplot::majorVersion()) + "."), std::string::npos) << held.errors;
}

// The connection that the preview uses: its own start in the sandbox.
class sandboxedConnection : public connectionFixture
{
};

TEST_F(sandboxedConnection, startsGnuplotInTheSandboxOrRefusesAScript)
{
    ASSERT_TRUE(testGnuplot::installed());
    const std::vector<std::string> needed = gnuplotSandbox::executablesFor(testGnuplot::path());
    if (!gnuplotPlacement().root.empty()) {
        // A script may run anything: no rules are made for it.
        EXPECT_TRUE(needed.empty());
        return;
    }
    ASSERT_FALSE(needed.empty());
    char name[] = "/tmp/tabor-sandbox-test-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const fs::path folder = name;
    fs::create_directory(folder / "private");
    connection.setSandbox({(folder / "private").string(), needed});
    ASSERT_TRUE(connection.start(testGnuplot::path()));
    const pid_t first = connection.processId();
    const std::string mark = (folder / "mark").string();
    ASSERT_TRUE(connection.send("x = system('touch " + mark + "')\n!touch " + mark + "\nsave '" + mark +
                                "'\nset terminal pngcairo\nset output '" + (folder / "private" / "p.png").string() +
                                "'\nplot x\nset output\nprinterr 'done'\n"));
    ASSERT_TRUE(errorsHold("done\n"));
    EXPECT_FALSE(fs::exists(mark));
    EXPECT_TRUE(fs::exists(folder / "private" / "p.png"));
    // Only save complained, as gnuplot does of a file it may not write.
    EXPECT_NE(errors.find("save"), std::string::npos) << errors;
    // One that ended is started again in the same sandbox.
    ASSERT_TRUE(connection.send("exit\n"));
    ASSERT_TRUE(pumpUntil([this] { return seen(event::ended) > 0; }));
    errors.clear();
    ASSERT_TRUE(connection.send("x = system('touch " + mark + "')\nprinterr 'again'\n"));
    EXPECT_NE(connection.processId(), first);
    ASSERT_TRUE(errorsHold("again\n"));
    EXPECT_FALSE(fs::exists(mark));
    connection.quit();
    fs::remove_all(folder);
}

TEST_F(sandboxedConnection, aSandboxThatCannotBeMadeStartsNothing)
{
    ASSERT_TRUE(testGnuplot::installed());
    // A folder that does not exist cannot be given to gnuplot.
    connection.setSandbox({"/nonexistent/tabor-sandbox", gnuplotSandbox::executablesFor(testGnuplot::path())});
    EXPECT_FALSE(connection.start(testGnuplot::path()));
    EXPECT_FALSE(connection.running());
}

} // namespace
