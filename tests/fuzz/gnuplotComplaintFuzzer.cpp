// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gnuplot's standard error read into complaints, in pieces cut anywhere:
// the complaints are the same however the text is cut. Each complaint is
// then led to a field through a sent line that gnuplot echoed.
#include "complaintOrigin.h"
#include "fuzzProperty.h"
#include "gnuplotComplaint.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    std::vector<std::size_t> cuts;
    for (int i = in.ConsumeIntegralInRange(0, 8); i > 0; --i)
        cuts.push_back(in.ConsumeIntegralInRange<std::size_t>(0, 64));
    const std::string text = in.ConsumeRemainingBytesAsString();

    const std::vector<gnuplotComplaint::complaint> whole = gnuplotComplaint().read(text);
    gnuplotComplaint reader;
    std::vector<gnuplotComplaint::complaint> pieces;
    std::string_view rest = text;
    for (std::size_t cut = 0; !rest.empty(); ++cut) {
        const std::size_t length = cut < cuts.size() ? cuts[cut] : rest.size();
        for (gnuplotComplaint::complaint &c : reader.read(rest.substr(0, length)))
            pieces.push_back(std::move(c));
        rest.remove_prefix(std::min(length, rest.size()));
    }
    holds(pieces == whole, "the complaints are the same however the text is cut");

    for (const gnuplotComplaint::complaint &said : whole) {
        gnuplotComplaint::badDataIn(said.message);
        if (!said.line)
            continue;
        // The echoed line as Tabor would have sent it, its halves two fields.
        composedLine sent;
        sent.append(said.line->substr(0, said.line->size() / 2), formField::function);
        sent.append(said.line->substr(said.line->size() / 2) + "\n", formField::title);
        const formField blamed = complaintOrigin::of(said, {sent});
        holds(blamed == formField::none || (said.column && *said.column < said.line->size()),
              "only a caret within the line leads to a field");
    }
    return 0;
}
