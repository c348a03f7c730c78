// A logistic regression fitted by Newton's method: plain, small and exact enough
// for a handful of features, every sum taken in the rows' order so that the same
// rows give the same coefficients bit for bit.
#pragma once

#include <vector>

namespace dames {

struct exemple {
    std::vector<double> traits;  // the features, the constant among them if wanted
    double issue = 0;            // 1 won, 0 lost
};

// The coefficients b that maximise the likelihood of the issues under
// P(won) = 1 / (1 + exp(-b.x)), with a slight ridge so that a feature that
// separates the rows keeps a finite coefficient.
[[nodiscard]] std::vector<double> ajusterLogistique(const std::vector<exemple>& exemples);

[[nodiscard]] double logistique(const std::vector<double>& coefficients, const std::vector<double>& traits);

}  // namespace dames
