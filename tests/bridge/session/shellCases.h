// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a session may hold, next to whether Tabor asks about it and what
// the real gnuplot 5.4 does with it. Every row that gnuplot is given leaves
// the file x in its folder exactly when it runs a command.
#include <ostream>
#include <string>

// Two tables of gnuplot input, raw commands and form settings, pair each text with two independent
// facts: what shellReach must answer, and what gnuplot was seen to do. shellReachTest.cpp holds
// the rows against shellReach alone, while shellReachGnuplotTest.cpp runs the measured ones and
// looks for x afterwards. A row marked runs must have reaches true, since the gnuplot test also
// demands a positive answer whenever x appears. The reverse is not required: shellReach may ask
// about a row in which nothing runs.
enum class inGnuplot {
    // Counts also when gnuplot itself creates x, as save 'x' or set table 'x' do, so writing a
    // file is judged like starting a command.
    runs,    // measured: the command runs
    // Does not imply that reaches is false: set output ' |touch x' runs nothing with a blank
    // before the bar, yet it is expected to be asked about.
    isText,  // measured: nothing runs
    // measured() drops these command rows before gnuplot starts, so only shellReach's answer is
    // checked for them.
    notTried // asked about because what runs depends on a file or a value
};

struct commandCase {
    const char *command;
    // The exact answer expected of shellReach::ofCommand, so a needless question fails the test
    // just as a missed one does.
    bool reaches;
    inGnuplot measured;
};

inline void PrintTo(const commandCase &c, std::ostream *os) { *os << c.command; }

// Several rows spell the leading character indirectly. gnuplot receives \174, octal for 1*64+7*8+4
// = 124, the bar; \074 is 60, the less-than sign, and so is %c given 60. 'a<touch x'[2:] drops the
// first character and leaves '<touch x'. Position matters as well: !touch x runs at the start of a
// line and inside the one-line braces of an if, but not after a semicolon.
inline const commandCase commandCases[] = {
    {"!touch x", true, inGnuplot::runs},
    {"  !touch x", true, inGnuplot::runs},
    {"if (1) { !touch x }", true, inGnuplot::runs},
    {"do for [i=1:1] {\nsystem 'touch x'\n}", true, inGnuplot::runs},
    {"plot [0:1] real(system(\"touch x\"))", true, inGnuplot::runs},
    {"plot [0:real(system(\"touch x; echo 1\"))] 1", true, inGnuplot::runs},
    {"print system('touch x')", true, inGnuplot::runs},
    {"sy 'touch x'", true, inGnuplot::runs},
    {"print 1; system \"touch x\"", true, inGnuplot::runs},
    {"sys\\\ntem('touch x')", true, inGnuplot::runs},
    {"print `touch x`", true, inGnuplot::runs},
    {"set title \"a `touch x` b\"", true, inGnuplot::runs},
    {"set output '|touch x'", true, inGnuplot::runs},
    {"set print \"|touch x\"", true, inGnuplot::runs},
    {"set print \"\\174touch x\"", true, inGnuplot::runs},
    {"save '|touch x'", true, inGnuplot::runs},
    {"history '|touch x'", true, inGnuplot::runs},
    {"plot '<touch x' with lines", true, inGnuplot::runs},
    {"plot \"\\074touch x\"", true, inGnuplot::runs},
    {"plot '<'.'touch x'", true, inGnuplot::runs},
    {"plot 'a<touch x'[2:]", true, inGnuplot::runs},
    {"plot sprintf('%ctouch x', 60)", true, inGnuplot::runs},
    {"f = '<touch x'\nplot f", true, inGnuplot::runs},
    {"stats '<touch x'", true, inGnuplot::runs},
    {"load '<touch x'", true, inGnuplot::runs},
    {"l \"<touch x\"", true, inGnuplot::runs},
    {"if (1) call '<touch x'", true, inGnuplot::runs},
    {"eval \"!touch x\"", true, inGnuplot::runs},
    {"evaluate '!touch x'", true, inGnuplot::runs},
    {"c = '!touch x'\n@c", true, inGnuplot::runs},
    {"save('x') = 1", true, inGnuplot::runs},
    {"history('x') = 1", true, inGnuplot::runs},
    {"set \\\nprint 'x' append\nprint 'once'", true, inGnuplot::runs},
    {"set print 'x' append\nprint 'touch'\nunset print", true, inGnuplot::runs},
    {"set for [i=1:1] output 'x'", true, inGnuplot::runs},
    {"set o 'x'", true, inGnuplot::runs},
    {"set table 'x'\nplot 1\nunset table", true, inGnuplot::runs},
    {"sa 'x'", true, inGnuplot::runs},
    {"if (1) { save 'x' }", true, inGnuplot::runs},
    // The file or the string holds what runs.
    {"cd '/tmp'", true, inGnuplot::notTried},
    {"function $f << EOF", true, inGnuplot::notTried},
    {"print $f(1)", true, inGnuplot::notTried},
    {"history '|cat'", true, inGnuplot::notTried},
    {"load 'setup.gp'", true, inGnuplot::notTried},
    {"if (0) { print 1 } else { call 'more.gp' }", true, inGnuplot::notTried},
    {"shell", true, inGnuplot::notTried},
    {"bind 'a' 'replot'", true, inGnuplot::notTried},
    {"import f(x) from 'lib.so'", true, inGnuplot::notTried},
    {"set output GPVAL_LAST_PLOT[7:20]", true, inGnuplot::notTried},
    {"print value('GPVAL_PWD')", true, inGnuplot::notTried},
    {"f = '%' . 'c'", true, inGnuplot::notTried},
    {"set output 'a|b.png'", true, inGnuplot::notTried},
    // What only looks like it.
    {"set grid", false, inGnuplot::isText},
    {"plot sin(x) with lines", false, inGnuplot::isText},
    {"set title 'system(\"touch x\")'", false, inGnuplot::isText},
    {"set title 'it''s `touch x`'", false, inGnuplot::isText},
    {"set title \"100% done\"", false, inGnuplot::isText},
    {"set title '100%'", true, inGnuplot::notTried},
    {"set output ' |touch x'", true, inGnuplot::isText},
    {"print 1 # system('touch x') `touch x`", false, inGnuplot::isText},
    {"print !0", false, inGnuplot::isText},
    {"a = 1; !touch x", false, inGnuplot::isText},
    {"if (1) !touch x", false, inGnuplot::isText},
    {"do for [i=1:1] {\n!touch x\n}", false, inGnuplot::isText},
    {"if (0) { print 1 } else !touch x", false, inGnuplot::isText},
    {"if (a != b) plot x", false, inGnuplot::isText},
    {"l = 3; print l", false, inGnuplot::isText},
    {"ca(x) = x; print ca(2)", false, inGnuplot::isText},
    {"eva = 1", false, inGnuplot::isText},
    {"filesystem = 1", false, inGnuplot::isText},
    {"print x < 1 || x > 2", false, inGnuplot::isText},
    {"set format y '%.1f'", false, inGnuplot::isText},
    {"show title", false, inGnuplot::isText},
    {"set style fill solid", false, inGnuplot::isText},
    {"save(x) = 1; print save(2)", false, inGnuplot::isText},
    {"set title 'save x'", false, inGnuplot::isText},
    {"# set output 'x'", false, inGnuplot::isText},
};

struct settingCase {
    // Needs an entry in the fields map of shellReachGnuplotTest.cpp, or the row fails there before
    // gnuplot is started.
    const char *key;
    // Must not be empty, because the gnuplot test reads its first character. A leading slash makes
    // that test put the row's own folder in front, while shellReach still gets the value as
    // written here.
    const char *value;
    bool reaches;
    // Use runs or isText only: these rows are not filtered, so one marked notTried would still be
    // run and be expected to leave no x.
    inGnuplot measured;
};

inline void PrintTo(const settingCase &c, std::ostream *os) { *os << c.key << " = " << c.value; }

// The key decides how a value is read: <touch x is plain text as dataFile, but '<touch x' with its
// own quotes is code as function. The calls inside real() echo a number after touch, so that there
// is something to convert. Rows that run nothing must also leave gnuplot's standard error empty.
inline const settingCase settingCases[] = {
    // Text fields: Tabor's quotes keep them text, whatever they hold.
    {"dataFile", "/home/eva/decay.dat", false, inGnuplot::isText},
    {"dataFile", "/srv/system-id/a.csv", false, inGnuplot::isText},
    {"dataFile", "/data/import/b.csv", false, inGnuplot::isText},
    {"dataFile", "/data/load/call/eval.csv", false, inGnuplot::isText},
    {"dataFile", "<touch x", false, inGnuplot::isText},
    {"dataFile", "|touch x", false, inGnuplot::isText},
    {"dataFile", "`touch x`.dat", false, inGnuplot::isText},
    {"dataFile", "!touch x", false, inGnuplot::isText},
    {"title", "system(\"touch x\")", false, inGnuplot::isText},
    {"title", "`touch x`", false, inGnuplot::isText},
    {"title", "'`touch x`\"", false, inGnuplot::isText},
    {"xLabel", "<touch x", false, inGnuplot::isText},
    {"yLabel", "@c", false, inGnuplot::isText},
    {"zLabel", "a | b", false, inGnuplot::isText},
    {"output", "|touch x", false, inGnuplot::isText},
    {"output", "/srv/system-id/plot.txt", false, inGnuplot::isText},
    // Expression fields are gnuplot code in the middle of a line.
    {"function", "real(system(\"touch x; echo 1\"))*x", true, inGnuplot::runs},
    {"function", "'<touch x'", true, inGnuplot::runs},
    {"function", "sin(x)/x", false, inGnuplot::isText},
    {"xStart", "real(system(\"touch x; echo 0\"))", true, inGnuplot::runs},
    {"xEnd", "`touch x; echo 5`", true, inGnuplot::runs},
    {"yStart", "-1", false, inGnuplot::isText},
    {"xLabelOffsetX", "real(system('touch x; echo 1'))", true, inGnuplot::runs},
    {"titleOffsetY", "-0.5", false, inGnuplot::isText},
    {"horizSize", "real(system('touch x; echo 1'))", true, inGnuplot::runs},
    {"vertSize", "0.8", false, inGnuplot::isText},
    {"horizSize", "1; save 'x'; set size 1", true, inGnuplot::runs},
    {"terminal", "dumb size `touch x; echo 79`,24", true, inGnuplot::runs},
    {"terminal", "dumb size 79,24", false, inGnuplot::isText},
};
