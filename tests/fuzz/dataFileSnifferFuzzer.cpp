// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start of a data file as the sniffer reads it, under every choice of
// separator, header and decimal sign. Tabor reads only the first 64 KiB
// of a file: what it makes of a file on disk must be the answer for the
// whole file given at once, a file of about 64 KiB or more included.
// Every text it shows is UTF-8, whatever the file's encoding, and the
// copy of a file that needs one needs no further copy.
#include "dataFileSniffer.h"
#include "dataFileText.h"
#include "fuzzProperty.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

std::string folder;

void removeFolder()
{
    ::unlink((folder + "/data").c_str());
    ::rmdir(folder.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const char *tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/tabor-fuzz-XXXXXX";
    holds(::mkdtemp(name.data()) != nullptr, "a folder for the data file is made");
    folder = name;
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using choices = dataFileOptions;
    FuzzedDataProvider in(data, size);
    dataFileOptions options;
    options.separator = in.PickValueInArray({choices::separatorChoice::detect, choices::separatorChoice::whitespace,
                                             choices::separatorChoice::comma, choices::separatorChoice::semicolon,
                                             choices::separatorChoice::tab});
    options.header =
        in.PickValueInArray({choices::headerChoice::detect, choices::headerChoice::yes, choices::headerChoice::no});
    options.decimal = in.PickValueInArray(
        {choices::decimalChoice::detect, choices::decimalChoice::point, choices::decimalChoice::comma});
    // A short input makes a file of about the size that is read: repeated,
    // or at the end after a comment line.
    enum shape { asIs, repeated, atTheEnd };
    const int made = in.ConsumeIntegralInRange(0, 2);
    const std::size_t length = dataFileSniffer::readLimit + in.ConsumeIntegralInRange(-4, 4);
    const std::string once = in.ConsumeRemainingBytesAsString();
    std::string file = once;
    if (made == repeated && !once.empty()) {
        while (file.size() < length)
            file += once;
        file.resize(length);
    } else if (made == atTheEnd && once.size() + 2 <= length) {
        file = "#" + std::string(length - once.size() - 2, '.') + "\n" + once;
    }
    const std::string path = folder + "/data";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file;
        holds(bool(out.flush()), "the data file is written");
    }
    const dataFileLayout read = dataFileSniffer::sniffFile(path, options);
    holds(read == dataFileSniffer::sniff(file, true, options),
          "a file read from disk as the whole of it given at once");
    bool utf8 = !read.mixedDates || dataFileText::isUtf8(read.mixedDates->line, false);
    for (const dataFileLayout::column &c : read.columns)
        utf8 = utf8 && dataFileText::isUtf8(c.name, false);
    for (const dataFileLayout::skippedLine &line : read.skipped)
        utf8 = utf8 && dataFileText::isUtf8(line.text, false);
    for (const auto &row : read.rows)
        for (const std::string &cell : row)
            utf8 = utf8 && dataFileText::isUtf8(cell, false);
    holds(utf8, "every name, line and cell is UTF-8");
    // The sniffer reads all of a file this short, as the copy does.
    if (file.size() <= dataFileSniffer::readLimit && read.copyNeeds().any())
        holds(!dataFileSniffer::sniff(dataFileText::converted(file, read.copyNeeds()), true, options).copyNeeds().any(),
              "the copy is read right");
    return 0;
}
