// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitReport.h"

#include "fitComposer.h"
#include "numberText.h"
#include "plainText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// Of a longer line only its start matters; the iteration table of a hard
// problem holds millions of lines, none of them long.
constexpr std::size_t longestLine = 4096;

// Both feed and line look for this text exactly as it stands, so it has to match gnuplot's
// question character for character.
const char *const prompt = "(S)top fit, (C)ontinue, (E)xecute FIT_SCRIPT:";

std::string trimmed(const std::string &text) { return std::string(plainText::trimmed(text, " \t\r")); }

// A line of Tabor's own, whatever it holds.
bool isMarker(const std::string &line) { return plainText::startsWith(trimmed(line), "tabor-fit-"); }

// The word counts as a number only when from_chars uses all of it: "12abc" fails. from_chars
// ignores the locale, so the decimal point is a dot whatever the program has set.
bool parsed(const std::string &word, double &value)
{
    if (word == "nan" || word == "-nan" || word == "NaN") {
        value = std::nan("");
        return true;
    }
    const char *end = word.data() + word.size();
    const auto [stop, problem] = std::from_chars(word.data(), end, value);
    return problem == std::errc() && stop == end;
}

// The number N of a line "... N ..." after the given words.
int numberAfter(const std::string &text, const std::string &words)
{
    // atoi skips blanks and stops at the first character that is no digit: "After 12 iterations"
    // with the words "After " gives 12. Words that are not found give 0.
    const std::size_t at = text.find(words);
    if (at == std::string::npos)
        return 0;
    return std::atoi(text.c_str() + at + words.size());
}

} // namespace

fitReport::fitReport(int serial) : serial(serial) {}

// Cuts the stream into lines and keeps an unfinished one in partial until a later call brings its
// line feed, so a piece may break anywhere, even within a word. Each whole line goes to line,
// which hands Tabor's own to marked; the done mark read there sets finished.
std::string fitReport::feed(const std::string &piece)
{
    for (std::size_t at = 0; at < piece.size(); ++at) {
        // Tested before each character, so what follows the done mark's line feed goes back to the
        // caller unread, and so does the whole of every later piece.
        if (finished)
            return piece.substr(at);
        const char c = piece[at];
        if (c == '\n') {
            line(partial);
            partial.clear();
        } else if (partial.size() < longestLine) {
            partial += c;
        }
    }
    // The question ends without a line feed: gnuplot waits for the answer.
    if (!isMarker(partial) && partial.find(prompt) != std::string::npos)
        prompted = true;
    return std::string();
}

void fitReport::line(const std::string &raw)
{
    const std::string text = trimmed(raw);
    // Markers come before the test of how below, because the values are printed after the fit has
    // ended, when gnuplot's other lines no longer count.
    if (isMarker(text)) {
        marked(text);
        return;
    }
    if (text.find(prompt) != std::string::npos) {
        prompted = true;
        return;
    }
    // The first ending found stands: a later message cannot turn a converged fit into a failed
    // one.
    if (how != outcome::running)
        return;
    // An iteration: its number and the sum of squares it reached.
    if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) {
        std::istringstream words(text);
        std::string number, sum;
        double value = 0;
        // The first word must be all digits and the second a whole number. A line such as "3
        // points" therefore changes neither the count nor the sum.
        if (words >> number >> sum && number.find_first_not_of("0123456789") == std::string::npos &&
            parsed(sum, value)) {
            iterations = std::atoi(number.c_str());
            wssr = value;
            // Row 0 is the start, computed before the loop that asks.
            begun = begun || iterations > 0;
        }
        return;
    }
    if (text.find("the fit converged") != std::string::npos) {
        how = outcome::converged;
        iterations = numberAfter(text, "After ");
    } else if (plainText::startsWith(text, "Maximum iteration count")) {
        how = outcome::maxIterations;
        iterations = numberAfter(text, "(");
    } else if (plainText::startsWith(text, "The fit was stopped by the user")) {
        how = outcome::stoppedByUser;
        iterations = numberAfter(text, "after ");
    } else if (plainText::startsWith(text, "line ") && text.find(": ") != std::string::npos) {
        const std::string words = text.substr(text.find(": ") + 2);
        if (!plainText::startsWith(words, "warning:")) {
            how = outcome::failed;
            failureText = words;
        }
    }
}

// Each mark's fields are read into locals and stored only when all of them are there and parse, so
// a damaged line leaves the earlier figures as they were.
void fitReport::marked(const std::string &text)
{
    std::istringstream words(text);
    std::string mark;
    words >> mark;
    if (mark == fitComposer::doneMark) {
        // A done mark with another serial belongs to another fit and is passed over; this report
        // then goes on reading.
        int which = -1;
        if (words >> which && which == serial)
            finished = true;
        return;
    }
    if (finished)
        return;
    if (mark == fitComposer::valueMark) {
        std::string name, v, e;
        value got;
        // The order of arrival is kept, and fitResult takes its parameters and the rows of its
        // correlations in the same order.
        if (words >> name >> v >> e && parsed(v, got.fitted) && parsed(e, got.error))
            fitted.emplace_back(name, got);
    } else if (mark == fitComposer::covarianceMark) {
        std::string a, b, v;
        double got = 0;
        if (words >> a >> b >> v && parsed(v, got))
            covariances[{a, b}] = got;
    } else if (mark == fitComposer::statsMark) {
        std::string w, n, s, i;
        double wv = 0, nv = 0, sv = 0, iv = 0;
        if (words >> w >> n >> s >> i && parsed(w, wv) && parsed(n, nv) && parsed(s, sv) && parsed(i, iv)) {
            finalWssr = wv;
            degrees = nv;
            rms = sv;
            niter = iv;
        }
    }
}

// The covariance divided by both errors: 0.5 with errors of 1 and 2 gives 0.25. The pair is stored
// under one order of its names, so both are tried. A name without a value keeps an error of 0 and
// gives NaN, as a missing pair does.
double fitReport::correlation(const std::string &a, const std::string &b) const
{
    if (a == b)
        return 1;
    auto found = covariances.find({a, b});
    if (found == covariances.end())
        found = covariances.find({b, a});
    double errorA = 0, errorB = 0;
    for (const auto &[name, v] : fitted) {
        if (name == a)
            errorA = v.error;
        if (name == b)
            errorB = v.error;
    }
    if (found == covariances.end() || errorA <= 0 || errorB <= 0)
        return std::nan("");
    return found->second / (errorA * errorB);
}

std::pair<std::string, std::string> fitReport::rounded(double value, double error)
{
    // log10 below needs a finite error above 0; other input is written without matching the
    // places.
    if (!std::isfinite(error) || error <= 0 || !std::isfinite(value))
        return {numberText::significant(value, 6), numberText::significant(error, 2)};
    // The place of the error's second significant digit.
    const int place = int(std::floor(std::log10(error))) - 1;
    // An error of 0.0123 has place -3, so both numbers are rounded to 0.001 and written with 3
    // decimals, the error as 0.012. An error of 1234 has place 2: it becomes 1200, with no
    // decimals.
    const double unit = std::pow(10.0, place);
    const int decimals = place < 0 ? -place : 0;
    return {numberText::fixed(std::round(value / unit) * unit, decimals),
            numberText::fixed(std::round(error / unit) * unit, decimals)};
}

std::string fitReport::summary(const std::string &model, const std::string &data) const
{
    std::string ending;
    switch (how) {
    case outcome::running: ending = "did not end"; break;
    case outcome::converged: ending = "converged after " + std::to_string(iterations) + " iterations"; break;
    case outcome::maxIterations: ending = "stopped at the most iterations, " + std::to_string(iterations); break;
    case outcome::stoppedByUser:
        ending = "stopped by the user after " + std::to_string(iterations) + " iterations";
        break;
    case outcome::failed: ending = "failed: " + failureText; break;
    }
    std::string text = "Fit of " + model + " to " + data + ": " + ending + "\n";
    // Without a proper ending there are no figures to trust, so the block is its first line alone.
    if (how == outcome::failed || how == outcome::running)
        return text;
    for (const auto &[name, v] : fitted)
        text += name + " = " + numberText::significant(v.fitted, 10) + " +/- " + numberText::significant(v.error, 10) +
                "\n";
    text += "WSSR = " + numberText::significant(finalWssr, 10) + ", NDF = " + numberText::significant(degrees, 10) +
            ", reduced chi-square = " + numberText::significant(reducedChiSquare(), 10) + "\n";
    return text;
}
