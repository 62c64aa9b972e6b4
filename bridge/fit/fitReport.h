// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// What a running fit says on gnuplot's standard error, read as it comes
// in pieces of any size: the iterations, how the fit ended, and the exact
// values that the fit's own lines print after it. Keeps only what it
// needs, however long the iteration table grows.
class fitReport
{
public:
    enum class outcome { running, converged, maxIterations, stoppedByUser, failed };

    struct value {
        double fitted = 0;
        double error = 0;
    };

    explicit fitReport(int serial);

    // Reads a piece; returns what follows the fit's marker, which is no
    // longer the fit's.
    std::string feed(const std::string &piece);

    // The last iteration gnuplot showed and its sum of squares.
    int iteration() const { return iterations; }
    double sumOfSquares() const { return wssr; }
    outcome ended() const { return how; }
    // gnuplot is in its loop of iterations (past row 0) and has not ended:
    // an interrupt now reaches the fit's question, not the data's reading,
    // the start's row or a later command, which it would end silently.
    bool iterating() const { return begun && how == outcome::running; }
    // gnuplot's words for a failure.
    const std::string &failure() const { return failureText; }
    // gnuplot asks whether to stop, go on or run FIT_SCRIPT (after an
    // interrupt); it has read that line's question when this is true.
    bool asksToStop() const { return prompted; }
    // The fit's marker has come: every line of the fit has been read.
    bool done() const { return finished; }

    const std::vector<std::pair<std::string, value>> &values() const { return fitted; }
    // The correlation of two fitted parameters, from their covariance.
    double correlation(const std::string &a, const std::string &b) const;
    double ndf() const { return degrees; }
    double stdfit() const { return rms; }
    double reducedChiSquare() const { return degrees > 0 ? finalWssr / degrees : 0; }
    double finalSumOfSquares() const { return finalWssr; }
    double finalIterations() const { return niter; }

    // The result as one block for the Messages window and standard
    // output: the model, the data and how the fit ended, each parameter
    // to 10 significant digits, and the statistics.
    std::string summary(const std::string &model, const std::string &data) const;

    // value and error with the digits the error supports: the error to
    // two significant digits, the value to the same place.
    static std::pair<std::string, std::string> rounded(double value, double error);

private:
    void line(const std::string &text);
    void marked(const std::string &text);

    int serial;
    std::string partial;
    int iterations = 0;
    bool begun = false;
    double wssr = 0;
    outcome how = outcome::running;
    std::string failureText;
    bool prompted = false;
    bool finished = false;
    std::vector<std::pair<std::string, value>> fitted;
    std::map<std::pair<std::string, std::string>, double> covariances;
    double finalWssr = 0;
    double degrees = 0;
    double rms = 0;
    double niter = 0;
};
