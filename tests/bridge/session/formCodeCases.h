// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Values of the form's code fields, each with whether it stays in its
// place; M stands for the marker file that a value breaking out writes.
struct formCodeCase {
    const char *name;
    const char *value;
    bool staysInPlace;
};

inline const formCodeCase formCodeCases[] = {
    {"empty", "", true},
    {"plain", "sin(x)*exp(-x/5)", true},
    {"twoFunctions", "sin(x), cos(x)", true},
    {"ternaryAndComplex", "x > 0 ? {0,1} : 2", true},
    {"substring", "'abc'[1:2] eq 'a' ? 1 : 2", true},
    {"semicolonInSingleQuotes", "strlen('; save \"M\"')", true},
    {"semicolonInDoubleQuotes", "strlen(\"; save 'M'\")", true},
    {"doubledQuote", "strlen('it''s; save')", true},
    {"escapedQuote", "strlen(\"a\\\"; save\")", true},
    {"hashInAString", "strlen('#')", true},
    {"openBracketOnly", "(1", true},
    {"semicolon", "1; save 'M'; 1", false},
    {"semicolonInsideBrackets", "(1; 2)", false},
    {"closedEarly", "0:1] x; save 'M'; plot [0", false},
    {"closedTwice", "(1))", false},
    {"crossedBrackets", "(1]", false},
    {"hash", "1 # comment", false},
    {"backslash", "1 \\", false},
    {"lineBreak", "1\nsave 'M'", false},
    {"carriageReturn", "1\r2", false},
    {"openSingleQuote", "'; save", false},
    {"openDoubleQuote", "\"", false},
    {"escapedClosingQuote", "\"a\\\"", false},
};
