/*
 * Fits the coefficients by repeated Newton steps. Each pass predicts every row through logistique
 * with the current coefficients, sums the gradient and the curvature, and has resoudre turn them
 * into a step. The loop ends on a negligible step or at the cap on passes.
 */
#include "regressionLogistique.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace dames {

namespace {

constexpr int iterations = 40;
constexpr double crete = 1e-6;  // the ridge, per row

// Solves a x = b by Gaussian elimination with partial pivoting; a is small and
// symmetric positive definite here.
std::vector<double> resoudre(std::vector<std::vector<double>> a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[pivot][k])) pivot = i;
        // Whole rows are exchanged, and b with them; the unknowns keep their order, so x needs no
        // reordering at the end.
        std::swap(a[k], a[pivot]);
        std::swap(b[k], b[pivot]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    // The test comes before the decrement, so the unsigned k runs from n - 1 down to 0 without
    // wrapping, and x[j] is known for each j > k.
    for (std::size_t k = n; k-- > 0;) {
        double s = b[k];
        for (std::size_t j = k + 1; j < n; ++j) s -= a[k][j] * x[j];
        x[k] = s / a[k][k];
    }
    return x;
}

}  // namespace

double logistique(const std::vector<double>& coefficients, const std::vector<double>& traits) {
    double z = 0;
    for (std::size_t j = 0; j < traits.size(); ++j) z += coefficients[j] * traits[j];
    return 1 / (1 + std::exp(-z));
}

std::vector<double> ajusterLogistique(const std::vector<exemple>& exemples) {
    if (exemples.empty()) return {};
    // The first row sets the number of features; every other row must have as many, since the
    // loops index by this count.
    const std::size_t k = exemples.front().traits.size();
    std::vector<double> b(k, 0.0);
    // Scaled by the rows so that its weight against the data stays the same: 1000 rows give 0.001.
    const double ridge = crete * static_cast<double>(exemples.size());
    // Newton's steps on the log-likelihood: the gradient X'(y - p) and the
    // Hessian X'WX, W = p(1 - p); from b = 0 they converge in a few steps.
    for (int it = 0; it < iterations; ++it) {
        std::vector<double> g(k, 0.0);
        std::vector<std::vector<double>> h(k, std::vector<double>(k, 0.0));
        // With a constant alone and 3 rows won out of 4, the first pass has p = 0.5 and w = 0.25,
        // so g = 1, h = 1 and the step is about 1, towards ln 3 = 1.0986.
        for (const exemple& e : exemples) {
            const double p = logistique(b, e.traits);
            const double w = p * (1 - p);
            for (std::size_t i = 0; i < k; ++i) {
                g[i] += (e.issue - p) * e.traits[i];
                // Only the lower triangle is summed; it is copied to the upper one after the rows,
                // before resoudre reads the full matrix.
                for (std::size_t j = 0; j <= i; ++j) h[i][j] += w * e.traits[i] * e.traits[j];
            }
        }
        for (std::size_t i = 0; i < k; ++i) {
            g[i] -= ridge * b[i];
            h[i][i] += ridge;
            for (std::size_t j = 0; j < i; ++j) h[j][i] = h[i][j];
        }
        const std::vector<double> pas = resoudre(h, g);
        double plusGrand = 0;
        for (std::size_t i = 0; i < k; ++i) {
            b[i] += pas[i];
            plusGrand = std::fmax(plusGrand, std::fabs(pas[i]));
        }
        if (plusGrand < 1e-12) break;
    }
    return b;
}

}  // namespace dames
