// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitPolish.h"

#include <utility>

namespace {

// A polish is a few steps from an answer; a search from the start may
// need many.
constexpr int mostPolishSteps = 40;
constexpr int mostSearchSteps = 1000;

} // namespace

// The parameter request hides the member and has been moved from, so the body must read
// this->request. The values in from pair with varied by position.
fitPolish::fitPolish(fitRequest request, std::vector<double> from, bool search, int firstSerial)
    : request(std::move(request)), serial(firstSerial), current(search ? stage::search : stage::polish)
{
    for (const fitRequest::parameter &p : this->request.parameters)
        if (!p.fixed)
            varied.push_back(p.name);
    begin(search ? levenbergMarquardt::method::levenbergMarquardt : levenbergMarquardt::method::polish,
          std::move(from));
}

// Replaces the solver. Taking from by value lets the old solver's own parameters be passed in, as
// they outlive it here.
void fitPolish::begin(levenbergMarquardt::method how, std::vector<double> from)
{
    levenbergMarquardt::settings s;
    s.how = how;
    s.mostIterations = how == levenbergMarquardt::method::polish ? mostPolishSteps : mostSearchSteps;
    auto next = std::make_unique<levenbergMarquardt>(std::move(from), s);
    // The data are read with the first answer; a second solver has them.
    if (solving && observed)
        next->observe(solving->observations(), solving->errors());
    // Assigned last, because the old solver's data are read just above and it is destroyed here.
    solving = std::move(next);
}

composition fitPolish::next()
{
    // One evaluation is out at a time: a second call before the answer is complete gives an empty
    // composition.
    if (current == stage::ended || evaluation || solving->wanted().empty())
        return composition();
    ++serial;
    evaluation = std::make_unique<fitEvaluation>(serial, solving->wanted().size());
    // dataSizes is unknown (rows -1) for the first evaluation and holds the first answer's counts
    // from then on.
    return fitEvaluation::lines(request, solving->wanted(), serial, dataSizes);
}

std::string fitPolish::feed(const std::string &piece)
{
    if (!evaluation)
        return piece;
    std::string rest = evaluation->feed(piece);
    if (evaluation->done())
        answered();
    return rest;
}

void fitPolish::answered()
{
    // Moving the evaluation out first makes waiting() false on every path below, so next() can
    // send again.
    const std::unique_ptr<fitEvaluation> answer = std::move(evaluation);
    if (!answer->failure().empty()) {
        failureText = answer->failure();
        current = stage::ended;
        return;
    }
    // Only the first answer brings the data, and the solver gets them before any model values.
    if (!observed) {
        dataSizes = answer->measured();
        solving->observe(answer->y(), answer->sigma());
        xs = answer->x();
        observed = true;
    }
    solving->give(answer->values());
    // The solver wants more values; the following next() sends its new sets.
    if (solving->ended() == levenbergMarquardt::state::working)
        return;
    if (current == stage::search) {
        searchState = solving->ended();
        // Saved now, since begin() below replaces the solver that holds them.
        searchSteps = solving->iterations();
        // A search that reached no answer is not polished.
        if (searchState != levenbergMarquardt::state::converged) {
            // polishState stays working, which marks a polish that did not run.
            current = stage::ended;
            return;
        }
        current = stage::polish;
        // The polish starts at the search's best parameters, and begin() hands it the data already
        // read.
        begin(levenbergMarquardt::method::polish, solving->parameters());
        return;
    }
    polishState = solving->ended();
    polishSteps = solving->iterations();
    current = stage::ended;
}
