// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dataFileLayout.h"

#include <string>
#include <string_view>

// The text of a data file beyond ASCII: how its bytes read, and the same
// text in UTF-8, the encoding gnuplot's terminals draw under set encoding
// utf8. A file is written in one encoding: a byte that cannot be UTF-8
// shows that it was written as Latin-1, whose Windows form gives the
// bytes 0x80 to 0x9F the quotes, dashes and euro sign of its texts.
class dataFileText
{
public:
    // Whether text is UTF-8 as RFC 3629 has it: no overlong forms, no
    // surrogates, nothing above U+10FFFF. A character cut short at the
    // end counts when text is only the start of more.
    static bool isUtf8(std::string_view text, bool startOfMore);
    // How the start of a file reads; complete: head is all of it.
    static dataFileLayout::encoding encodingOf(std::string_view head, bool complete);
    // Latin-1 (Windows-1252) text in UTF-8.
    static std::string fromLatin1(std::string_view text);
    // The longest start of UTF-8 text of at most size bytes that ends
    // with a whole character.
    static std::string_view utf8Start(std::string_view text, std::size_t size);
    // The bytes of a copy of file with what the copy changes, in one pass.
    // Only bytes beyond ASCII and carriage returns change, so that every
    // number, separator and line reads as in the original; a leading
    // byte-order mark stays as it is.
    static std::string converted(std::string_view file, const dataFileLayout::conversion &what);
};
