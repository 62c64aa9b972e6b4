// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct sessionReading;

// A session as a gnuplot script: comment lines at the top say who wrote it
// and hold the form, one setting a line; then the raw commands of the
// session, each under a comment that counts its lines; then the data files
// it holds, each as a data block under its name; then what Plot sends.
// gnuplot runs the file as it is; Tabor reads back the form, the raw
// commands and the blocks' lines as data, and nothing else, strictly.
class sessionScript
{
public:
    static constexpr int format = 2;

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
            badBlock,        // a data block's lines do not end as written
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

    // A data file held in the session, which gnuplot reads as the block
    // blockName(i) for the i-th of them.
    struct dataBlock {
        // The file as the form names it.
        std::string file;
        // Its lines, each ended by a line feed.
        std::string lines;
    };

    // Who wrote the session; an older format does not say.
    std::string taborVersion;
    std::string gnuplotVersion;
    // The figure was plotted when the session was saved.
    bool plotted = false;
    std::vector<setting> form;
    // As gnuplot received them, without the final line feed.
    std::vector<std::string> rawCommands;
    std::vector<dataBlock> blocks;
    // What Plot sends names files (data, the output) from the session's
    // folder, wherever gnuplot runs the script from: the folder is in the
    // variable folderName, and along the load path.
    bool namesFromFolder = false;
    static constexpr const char *folderName = "TaborSessionFolder";

    // The script; plot is what Plot would send to a new gnuplot.
    std::string text(const composition &plot) const;
    // The name of the i-th block, from 0: $TaborData1 for the first.
    static std::string blockName(std::size_t i);
    // The word that ends a block of these lines: gnuplot ends a block at
    // the first line that begins with it.
    static std::string blockEnd(const std::string &lines);
    // theirs is a later version than ours: numbers between points.
    static bool isLaterVersion(const std::string &theirs, const std::string &ours);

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
