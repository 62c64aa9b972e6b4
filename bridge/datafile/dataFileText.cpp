// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataFileText.h"

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Windows-1252's characters for the bytes 0x80 to 0x9F; its five unused
// bytes stay the control characters they are in Latin-1.
constexpr char16_t windowsRow[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendLatin1(std::string &to, unsigned char byte)
{
    // Outside the Windows row a byte is its own code point: 0xE9 comes out as C3 A9. 0x80 is
    // looked up as 0x20AC and takes three bytes, E2 82 AC.
    const char16_t c = byte >= 0x80 && byte < 0xA0 ? windowsRow[byte - 0x80] : char16_t(byte);
    if (c < 0x80) {
        to += char(c);
    } else if (c < 0x800) {
        to += char(0xC0 | (c >> 6));
        to += char(0x80 | (c & 0x3F));
    } else {
        to += char(0xE0 | (c >> 12));
        to += char(0x80 | ((c >> 6) & 0x3F));
        to += char(0x80 | (c & 0x3F));
    }
}

// The length of the UTF-8 character at text[at]: 0 when it is not one,
// and, when it is cut short by the end, how long it would be negated.
int characterAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return 1;
    int length = 0;
    // The range of the second byte, which rules out overlong forms,
    // surrogates and what lies beyond U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and
    // 0xF5 and up lie beyond U+10FFFF, so none of them may lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        // The bytes present are judged before the end counts: E2 82 at the end gives -3, but E0 80
        // gives 0, as its second byte is already wrong.
        if (at + std::size_t(k) >= text.size())
            return -length;
        const auto next = static_cast<unsigned char>(text[at + std::size_t(k)]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

} // namespace

bool dataFileText::isUtf8(std::string_view text, bool startOfMore)
{
    for (std::size_t at = 0; at < text.size();) {
        const int length = characterAt(text, at);
        if (length == 0)
            return false;
        // Only the last character can be cut short, so nothing after it goes unchecked.
        if (length < 0)
            return startOfMore;
        at += std::size_t(length);
    }
    return true;
}

dataFileLayout::encoding dataFileText::encodingOf(std::string_view head, bool complete)
{
    using encoding = dataFileLayout::encoding;
    // A lone 0xC3 at the end reads as UTF-8 in an incomplete head, but as Latin-1 in a complete
    // one.
    if (!isUtf8(head, !complete))
        return encoding::latin1;
    for (char c : head)
        if (static_cast<unsigned char>(c) >= 0x80)
            return encoding::utf8;
    return encoding::ascii;
}

std::string dataFileText::fromLatin1(std::string_view text)
{
    std::string utf8;
    utf8.reserve(text.size() + text.size() / 4);
    for (char c : text)
        appendLatin1(utf8, static_cast<unsigned char>(c));
    return utf8;
}

std::string_view dataFileText::utf8Start(std::string_view text, std::size_t size)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const int length = characterAt(text, at);
        // A broken or cut character ends the walk too. With size 3, "a€" gives "a", since the euro
        // sign would end at 4.
        if (length <= 0 || at + std::size_t(length) > size)
            break;
        at += std::size_t(length);
    }
    return text.substr(0, at);
}

std::string dataFileText::converted(std::string_view file, const dataFileLayout::conversion &what)
{
    std::string copy;
    copy.reserve(file.size() + (what.toUtf8 ? file.size() / 8 : 0));
    std::size_t at = 0;
    // The mark's three bytes are beyond ASCII, so the loop would turn each into a character of its
    // own. Without toUtf8 the loop copies them unchanged.
    if (what.toUtf8 && file.substr(0, byteOrderMark.size()) == byteOrderMark) {
        copy += byteOrderMark;
        at = byteOrderMark.size();
    }
    for (; at < file.size(); ++at) {
        const char c = file[at];
        // A CR before an LF is dropped and the LF copied on the next turn; any other CR becomes an
        // LF. "a\r\r\nb" comes out as "a\n\nb".
        if (c == '\r' && what.lineFeeds) {
            // A CR LF further on stays one line end.
            if (at + 1 == file.size() || file[at + 1] != '\n')
                copy += '\n';
        } else if (what.toUtf8 && static_cast<unsigned char>(c) >= 0x80) {
            appendLatin1(copy, static_cast<unsigned char>(c));
        } else {
            copy += c;
        }
    }
    return copy;
}
