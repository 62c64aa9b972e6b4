// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gnuplot's answer to the terminal probe read into names: none empty or
// holding anything but a name's characters; the same names however the
// list is cut into lines and blanks; and nothing said before the answer
// changes it.
#include "fuzzProperty.h"
#include "terminalTable.h"

#include <string>

namespace {

std::string framed(const std::string &list)
{
    return std::string(terminalTable::listBegins) + "\n" + list + terminalTable::listEnds + "\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string answer(reinterpret_cast<const char *>(data), size);
    const std::vector<std::string> names = terminalTable::namesIn(answer);
    std::string oneLine;
    std::string linePerName;
    for (const std::string &name : names) {
        holds(!name.empty(), "no name is empty");
        for (char c : name)
            holds((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_',
                  "a name holds only letters, digits and '_'");
        oneLine += " " + name;
        linePerName += name + "\n";
    }
    if (!names.empty()) {
        holds(terminalTable::namesIn(framed(oneLine + " \n")) == names, "the names on one line read as themselves");
        holds(terminalTable::namesIn(framed(linePerName)) == names, "the names one a line read as themselves");
    }
    // As gnuplot 5.4 complains of an unknown GNUTERM before it answers.
    const std::string complaint = "\nset term nonsense\n         ^\nline 0: unknown or ambiguous terminal type; "
                                  "type just 'set terminal' for a list\n\nWARNING: Error during initialization\n\n";
    holds(terminalTable::namesIn(complaint + answer) == names, "what comes before the answer changes nothing");
    return 0;
}
