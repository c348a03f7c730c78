#include "texte.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace dames
