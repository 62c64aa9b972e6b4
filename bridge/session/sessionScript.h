#pragma once

#include "composition.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct sessionReading;

// A session as a gnuplot script: comment lines at the top hold the form,
// one setting a line; then the raw commands of the session, each under a
// comment that counts its lines; then what Plot sends. gnuplot runs the
// file as it is; Tabor reads back the form and the raw commands, and
// nothing else, strictly.
class sessionScript
{
public:
    static constexpr int format = 1;

    struct setting {
        std::string key;
        std::string value;
        // Where it stands in the file it was read from, from 1.
        std::size_t line = 0;
    };

    struct problem {
        enum class id {
            empty,
            notASession,
            laterFormat,     // text: the format the file names
            malformed,       // the line fits no part of a session
            badValue,        // text: the key; the value is not a well-formed string
            repeatedSetting, // text: the key
            endsEarly,       // the file ends before the end line
            textAfterEnd,
        };
        id what;
        std::size_t line;
        std::string text;
    };

    std::vector<setting> form;
    // As gnuplot received them, without the final line feed.
    std::vector<std::string> rawCommands;

    // The script; plot is what Plot would send to a new gnuplot.
    std::string text(const composition &plot) const;

    // Settings whose key is not among knownKeys (a later Tabor's) are left
    // out, each named in the reading; a missing one starts as new, so that
    // a session from an older Tabor opens too.
    static sessionReading read(const std::string &text, const std::vector<std::string> &knownKeys);
};

// A session read back, or what keeps it from being one.
struct sessionReading {
    sessionScript session;
    // The settings of keys this Tabor does not know, none of them in session.
    std::vector<sessionScript::setting> leftOut;
    std::optional<sessionScript::problem> trouble;
};
