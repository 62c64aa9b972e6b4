// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitCovariance.h"

#include <Eigen/Dense>

#include <cmath>
#include <limits>

namespace {

// A column of the scaled Jacobian shorter than this beside the longest
// pivot adds nothing the others do not: the parameter is undetermined.
constexpr double rankThreshold = 1e-11;

} // namespace

// With no rows there are no parameters and the matrix is empty; error() then gives NaN.
fitCovariance::fitCovariance(const std::vector<double> &jacobian, std::size_t rows, double scale)
    : count(rows > 0 ? jacobian.size() / rows : 0), matrix(count * count, 0)
{
    if (count == 0)
        return;
    const Eigen::Map<const Eigen::MatrixXd> j(jacobian.data(), Eigen::Index(rows), Eigen::Index(count));
    Eigen::VectorXd norms = j.colwise().norm().transpose();
    // A column of zeros gets a divisor of 1, stays zero after scaling and so falls beyond the rank
    // instead of filling the QR with NaN.
    for (Eigen::Index c = 0; c < norms.size(); ++c)
        if (!(norms[c] > 0) || !std::isfinite(norms[c]))
            norms[c] = 1;
    const Eigen::MatrixXd scaled = j * norms.cwiseInverse().asDiagonal();
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(scaled);
    qr.setThreshold(rankThreshold);
    const Eigen::Index rank = qr.rank();
    const auto n = Eigen::Index(count);
    // order[k] is the parameter that the pivoting put in place k; the places from rank on are the
    // undetermined ones.
    const Eigen::VectorXi order = qr.colsPermutation().indices();
    for (Eigen::Index k = rank; k < n; ++k)
        beyondRank.push_back(std::size_t(order[k]));
    // (J^T J)^-1 = D^-1 P R^-1 R^-T P^T D^-1 over the determined columns.
    const Eigen::MatrixXd r = qr.matrixR().topLeftCorner(rank, rank).triangularView<Eigen::Upper>();
    const Eigen::MatrixXd rInverse = r.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd::Identity(rank, rank));
    const Eigen::MatrixXd inner = rInverse * rInverse.transpose();
    const double infinite = std::numeric_limits<double>::infinity();
    // Only pairs of determined parameters are overwritten below, so an undetermined one keeps an
    // infinite error.
    for (double &v : matrix)
        v = infinite;
    for (Eigen::Index a = 0; a < rank; ++a)
        for (Eigen::Index b = 0; b < rank; ++b) {
            const Eigen::Index i = order[a], k = order[b];
            // Dividing by both lengths undoes the scaling. A single column (3, 4) has length 5 and
            // inner 1, so its variance is scale / 25.
            matrix[std::size_t(i) * count + std::size_t(k)] = scale * inner(a, b) / (norms[i] * norms[k]);
        }
}

double fitCovariance::error(std::size_t i) const
{
    return i < count ? std::sqrt(at(i, i)) : std::numeric_limits<double>::quiet_NaN();
}

// Infinity over infinity makes a pair with an undetermined parameter NaN. at() checks no range, so
// two different indexes must both be below parameters().
double fitCovariance::correlation(std::size_t i, std::size_t j) const
{
    if (i == j)
        return 1;
    const double c = at(i, j) / (error(i) * error(j));
    return std::isfinite(c) ? c : std::numeric_limits<double>::quiet_NaN();
}
