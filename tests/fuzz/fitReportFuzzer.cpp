// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a fit says on gnuplot's standard error, fed in pieces cut
// anywhere: the report is the same however the text is cut, and its
// values are rounded and correlated without fault.
#include "fitReport.h"
#include "fuzzProperty.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

namespace {

// NaN is unequal even to itself, so without the second test two reports that both hold NaN would
// count as different.
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool sameReport(const fitReport &a, const fitReport &b)
{
    auto sameValue = [](const std::pair<std::string, fitReport::value> &x,
                        const std::pair<std::string, fitReport::value> &y) {
        return x.first == y.first && same(x.second.fitted, y.second.fitted) && same(x.second.error, y.second.error);
    };
    // With both ends given, std::equal also fails when one report has more values than the other,
    // and it compares them in order.
    return a.iteration() == b.iteration() && same(a.sumOfSquares(), b.sumOfSquares()) && a.ended() == b.ended() &&
           a.failure() == b.failure() && a.asksToStop() == b.asksToStop() && a.done() == b.done() &&
           std::equal(a.values().begin(), a.values().end(), b.values().begin(), b.values().end(), sameValue) &&
           same(a.ndf(), b.ndf()) && same(a.stdfit(), b.stdfit()) &&
           same(a.finalSumOfSquares(), b.finalSumOfSquares()) && same(a.finalIterations(), b.finalIterations()) &&
           a.summary("f(x)", "'data'") == b.summary("f(x)", "'data'");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    std::vector<std::size_t> cuts;
    // Drawn before the text, which takes all the bytes that remain.
    for (int i = in.ConsumeIntegralInRange(0, 8); i > 0; --i)
        cuts.push_back(in.ConsumeIntegralInRange<std::size_t>(1, 64));
    const std::string text = in.ConsumeRemainingBytesAsString();

    fitReport whole(3);
    whole.feed(text);
    fitReport pieces(3);
    std::size_t at = 0;
    for (std::size_t cut : cuts) {
        // The cuts may add up to more than the text, and substr throws when it starts past the
        // end; the minimum makes such a piece empty instead. With 10 bytes and cuts of 6, 8 and 5,
        // the pieces are 6, 4 and 0 bytes long.
        pieces.feed(text.substr(std::min(at, text.size()), cut));
        at += cut;
    }
    if (at < text.size())
        pieces.feed(text.substr(at));
    holds(sameReport(whole, pieces), "the report is the same however the text is cut");

    // The results are dropped: only a crash, an abort or a sanitizer's report can fail here. Each
    // value is paired with every value, itself included, in both orders.
    for (const auto &[name, v] : whole.values()) {
        fitReport::rounded(v.fitted, v.error);
        for (const auto &other : whole.values())
            whole.correlation(name, other.first);
    }
    return 0;
}
