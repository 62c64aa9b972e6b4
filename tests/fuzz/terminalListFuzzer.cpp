// gnuplot's answer to the terminal probe read into names: none empty or
// holding a blank, and the names between single blanks read as themselves.
#include "fuzzProperty.h"
#include "terminalTable.h"

#include <cctype>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<std::string> names =
        terminalTable::namesIn(std::string_view(reinterpret_cast<const char *>(data), size));
    std::string joined;
    for (const std::string &name : names) {
        holds(!name.empty(), "no name is empty");
        for (char c : name)
            holds(!std::isspace(static_cast<unsigned char>(c)), "no name holds a blank");
        joined += (joined.empty() ? "" : " ") + name;
    }
    holds(terminalTable::namesIn(joined) == names, "the names between single blanks read as themselves");
    return 0;
}
