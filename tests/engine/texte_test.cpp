#include "texte.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace dames {
namespace {

TEST(FloatToStr, GeneralFormatWithFifteenDigits) {
    const struct {
        double valeur;
        const char* texte;
    } cas[] = {
        {0, "0"},
        {1e22, "1E22"},
        {3e22, "3E22"},
        {-2e24, "-2E24"},
        {-1.1e25, "-1.1E25"},
        {-1e32, "-1E32"},
        {-2312401920, "-2312401920"},
        {-4217234567890.123, "-4217234567890.12"},
        {0.5, "0.5"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {1234567890123456, "1.23456789012346E15"},
        {999999999999999.9, "1E15"},
        {0.00001, "0.00001"},
        {0.0000015, "1.5E-6"},
        {-7, "-7"},
    };
    for (const auto& c : cas) EXPECT_EQ(FloatToStr(c.valeur), c.texte) << c.valeur;
}

// Fifteen significant digits round-trip through a double, so two texts of at most
// fifteen digits that read back as the same double are the same number.
TEST(FloatToStr, RoundsAsTheCLibraryDoes) {
    std::vector<double> valeurs;
    std::mt19937_64 alea(7);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::bit_cast<double>(alea());
        if (std::isfinite(v)) valeurs.push_back(v);
    }
    for (int i = 0; i < 20000; ++i) valeurs.push_back(-static_cast<double>(alea() % 100000000000000000ULL) * 1e-3);
    // Exact ties at the sixteenth digit, which go to the even digit.
    for (std::int64_t n = 1000000000000005; n < 9000000000000000; n += 123456789012350) {
        valeurs.push_back(static_cast<double>(n));
        valeurs.push_back(static_cast<double>(n) / 1024);
    }
    for (const double v : valeurs) {
        char attendu[40];
        std::snprintf(attendu, sizeof attendu, "%.14e", v);
        ASSERT_EQ(std::strtod(FloatToStr(v).c_str(), nullptr), std::strtod(attendu, nullptr)) << attendu;
    }
}

}  // namespace
}  // namespace dames
