// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

// The covariance of least-squares parameters from the weighted Jacobian
// at the solution, (J^T J)^-1 times a scale (the reduced chi-square, as
// gnuplot scales it), through a column-pivoting QR of J whose columns are
// first scaled to unit length, so that its rank says which parameters
// the data determine.
class fitCovariance
{
public:
    // jacobian: rows weighted (divided by each point's sigma), stored
    // column after column, rows points long.
    fitCovariance(const std::vector<double> &jacobian, std::size_t rows, double scale);

    std::size_t parameters() const { return count; }
    // Row-major, count by count; infinite where a parameter is undetermined.
    double at(std::size_t i, std::size_t j) const { return matrix[i * count + j]; }
    double error(std::size_t i) const;
    double correlation(std::size_t i, std::size_t j) const;
    // The parameters beyond the Jacobian's numerical rank.
    const std::vector<std::size_t> &undetermined() const { return beyondRank; }

private:
    std::size_t count = 0;
    std::vector<double> matrix;
    std::vector<std::size_t> beyondRank;
};
