// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gnuplotSandbox.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The ABI's rights by the version that brought them, spelled out here so
// that a build on older kernel headers still takes what the running
// kernel offers.
constexpr std::uint64_t fsBase = (std::uint64_t(1) << 13) - 1;  // version 1: execute .. make symlink
constexpr std::uint64_t fsRefer = std::uint64_t(1) << 13;       // version 2
constexpr std::uint64_t fsTruncate = std::uint64_t(1) << 14;    // version 3
constexpr std::uint64_t fsIoctlDev = std::uint64_t(1) << 15;    // version 5
constexpr std::uint64_t netBindTcp = 1, netConnectTcp = 2;      // version 4
constexpr std::uint64_t scopeAbstractUnix = 1, scopeSignal = 2; // version 6
constexpr std::uint64_t fsExecute = 1, fsWriteFile = 2, fsReadFile = 4, fsReadDir = 8;

// The ruleset's attributes as the kernel reads them, sized by version.
struct rulesetAttributes {
    std::uint64_t handledFs;
    std::uint64_t handledNet;
    std::uint64_t scoped;
};

struct pathBeneath {
    std::uint64_t allowed;
    std::int32_t parent;
} __attribute__((packed));

std::uint64_t fsRights(int abi)
{
    std::uint64_t rights = fsBase;
    if (abi >= 2)
        rights |= fsRefer;
    if (abi >= 3)
        rights |= fsTruncate;
    if (abi >= 5)
        rights |= fsIoctlDev;
    return rights;
}

std::string realPath(const std::string &path)
{
    char *resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::string();
    std::string real(resolved);
    std::free(resolved);
    return real;
}

// Whether path is an executable ELF file of the machine's class, and the
// loader it names (empty for a static one).
bool elfInterpreter(const std::string &path, std::string &interpreter)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ElfW(Ehdr) header;
    bool elf = pread(fd, &header, sizeof header, 0) == ssize_t(sizeof header) &&
               std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
               header.e_ident[EI_CLASS] == (sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32) &&
               (header.e_type == ET_EXEC || header.e_type == ET_DYN) && header.e_phentsize == sizeof(ElfW(Phdr));
    interpreter.clear();
    for (int i = 0; elf && i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        if (pread(fd, &segment, sizeof segment, off_t(header.e_phoff + i * sizeof segment)) !=
            ssize_t(sizeof segment)) {
            elf = false;
            break;
        }
        if (segment.p_type != PT_INTERP || segment.p_filesz == 0 || segment.p_filesz > PATH_MAX)
            continue;
        std::string name(segment.p_filesz, '\0');
        if (pread(fd, name.data(), name.size(), off_t(segment.p_offset)) != ssize_t(name.size())) {
            elf = false;
            break;
        }
        interpreter = name.c_str();
    }
    close(fd);
    return elf;
}

bool addRule(int ruleset, const std::string &path, std::uint64_t allowed)
{
    const int fd = open(path.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return false;
    const pathBeneath rule{allowed, fd};
    const bool added = syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) == 0;
    close(fd);
    return added;
}

} // namespace

int gnuplotSandbox::kernelAbi()
{
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return abi > 0 ? int(abi) : 0;
}

std::vector<std::string> gnuplotSandbox::executablesFor(const std::string &program)
{
    const std::string real = realPath(program);
    std::string interpreter;
    if (real.empty() || !elfInterpreter(real, interpreter))
        return {};
    std::vector<std::string> needed{real};
    if (!interpreter.empty()) {
        const std::string loader = realPath(interpreter);
        if (loader.empty())
            return {};
        needed.push_back(loader);
    }
    return needed;
}

gnuplotSandbox::gnuplotSandbox(const sandboxRules &rules)
{
    const int abi = kernelAbi();
    if (abi <= 0 || rules.executables.empty())
        return;
    const std::uint64_t fs = fsRights(abi);
    rulesetAttributes attributes{fs, netBindTcp | netConnectTcp, scopeAbstractUnix | scopeSignal};
    // The kernel takes the attributes it knows and refuses the rest.
    const std::size_t size = abi >= 6   ? sizeof attributes
                             : abi >= 4 ? 2 * sizeof(std::uint64_t)
                                        : sizeof(std::uint64_t);
    const int made = int(syscall(SYS_landlock_create_ruleset, &attributes, size, 0));
    if (made < 0)
        return;
    bool whole = addRule(made, "/", fsReadFile | fsReadDir);
    for (const std::string &program : rules.executables)
        whole = whole && addRule(made, program, fsExecute | fsReadFile);
    // Written to, it keeps nothing: the preview sends output there.
    whole = whole && addRule(made, "/dev/null", fsWriteFile | (fs & fsTruncate));
    if (!rules.writableFolder.empty())
        whole = whole && addRule(made, rules.writableFolder, fs & ~fsExecute);
    if (!whole) {
        close(made);
        return;
    }
    ruleset = made;
}

gnuplotSandbox::~gnuplotSandbox()
{
    if (ruleset >= 0)
        close(ruleset);
}

bool gnuplotSandbox::enter() const noexcept
{
    if (ruleset < 0)
        return false;
    // Without it an unprivileged process may not restrict itself, and a
    // set-user-ID program could not gain what the domain takes away.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return false;
    return syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
}
