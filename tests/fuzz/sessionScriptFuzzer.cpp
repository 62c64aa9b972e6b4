// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Session scripts: any file read back strictly and checked for what could
// reach the shell, and a session made of any texts written and read back.
// What Tabor writes it reads back the same.
#include "commandComposer.h"
#include "fuzzProperty.h"
#include "sessionScript.h"
#include "shellReach.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

namespace {

// A few keys of the form; which ones does not matter to the reader.
const std::vector<std::string> keys = {"function", "title", "dataFile", "xStart", "axes"};

bool sameSession(const sessionScript &a, const sessionScript &b)
{
    auto sameSetting = [](const sessionScript::setting &x, const sessionScript::setting &y) {
        return x.key == y.key && x.value == y.value;
    };
    return a.rawCommands == b.rawCommands &&
           std::equal(a.form.begin(), a.form.end(), b.form.begin(), b.form.end(), sameSetting);
}

std::string valueOf(const sessionScript &session, const std::string &key)
{
    for (const sessionScript::setting &s : session.form)
        if (s.key == key)
            return s.value;
    return std::string();
}

// What Plot would send for the session's function and title, so that the
// plot part holds the lines and diagnostics of hostile texts.
composition plotOf(const sessionScript &session)
{
    plotSettings settings = plotSettings::defaults();
    settings.plotFuncFlag = 1;
    settings.plotFunction = valueOf(session, "function");
    settings.title = valueOf(session, "title");
    return commandComposer::plot(settings);
}

void readsBackTheSame(const sessionScript &written, const char *property)
{
    const sessionReading back = sessionScript::read(written.text(plotOf(written)), keys);
    holds(!back.trouble && sameSession(back.session, written), property);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const sessionReading reading = sessionScript::read(std::string(reinterpret_cast<const char *>(data), size), keys);
    if (!reading.trouble) {
        for (const std::string &command : reading.session.rawCommands)
            shellReach::ofCommand(command);
        for (const sessionScript::setting &s : reading.session.form)
            shellReach::ofSetting(s.key, s.value);
        readsBackTheSame(reading.session, "a session read, written again, reads back the same");
    }

    FuzzedDataProvider in(data, size);
    sessionScript made;
    while (in.remaining_bytes() > 0) {
        if (in.ConsumeBool()) {
            const std::string key = keys[in.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1)];
            const std::string value = in.ConsumeRandomLengthString();
            const bool taken = std::any_of(made.form.begin(), made.form.end(),
                                           [&key](const sessionScript::setting &s) { return s.key == key; });
            if (!taken)
                made.form.push_back({key, value});
        } else {
            made.rawCommands.push_back(in.ConsumeRandomLengthString());
        }
    }
    readsBackTheSame(made, "a session written reads back the same");
    return 0;
}
