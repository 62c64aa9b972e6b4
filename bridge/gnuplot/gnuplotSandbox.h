// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What a sandboxed gnuplot may do: read everything, execute only the
// programs named, write only beneath one folder (nowhere when it is empty)
// and to /dev/null.
struct sandboxRules {
    std::string writableFolder;
    std::vector<std::string> executables;
};

// A Landlock domain for a gnuplot child. It is made in the parent, where
// paths can be opened and memory allocated, and entered in the child
// between fork and exec, by raw system calls only. On a kernel without
// Landlock nothing can be made and the child must not be started as
// sandboxed.
class gnuplotSandbox
{
public:
    // The Landlock ABI version the kernel offers; 0 when it has none.
    static int kernelAbi();
    static bool available() { return kernelAbi() > 0; }
    // What program needs to execute to run: its own file and, for a
    // dynamically linked one, its loader, each by its real path. Empty
    // when program is no executable file of the machine's own format (a
    // script, say, which may run anything).
    static std::vector<std::string> executablesFor(const std::string &program);

    explicit gnuplotSandbox(const sandboxRules &rules);
    gnuplotSandbox(const gnuplotSandbox &) = delete;
    gnuplotSandbox &operator=(const gnuplotSandbox &) = delete;
    ~gnuplotSandbox();

    // Every rule could be made; otherwise enter() refuses.
    bool ready() const { return ruleset >= 0; }
    // In the child after fork, before exec: gives up the rights for good.
    // Async-signal-safe. False when the domain could not be entered; the
    // child must then end without running anything.
    bool enter() const noexcept;

private:
    int ruleset = -1;
};
