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

// Outside text quoted in a message: what would act on a terminal or turn the
// direction of the text shown is escaped, what is no UTF-8 byte by byte, and a cut
// never splits a character. U+202E inside a file reversed the message it was
// quoted in.
TEST(Citer, EscapesWhatWouldActOnATerminalOrReorderTheText) {
    const struct {
        std::string texte;
        std::size_t plusLong;
        std::string cite;
    } table[] = {
        {"abc é ü €", 40, "abc é ü €"},
        {"\x1b[2J\t\n", 40, "\\x1b[2J\\x09\\x0a"},
        {"a\x7f", 40, "a\\x7f"},
        {"\xc2\x85 \xc2\x9f \xc2\xa0", 40, "\\u0085 \\u009f \xc2\xa0"},
        {"\xe2\x80\xae\xe2\x80\xaa\xe2\x81\xa6\xe2\x81\xa9\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", 40,
         "\\u202e\\u202a\\u2066\\u2069\\u200e\\u200f\\u061c"},
        {"\xe2\x80\xa9\xe2\x81\xaa", 40, "\xe2\x80\xa9\xe2\x81\xaa"},  // beside them, not them
        {"\xff\xfe", 40, "\\xff\\xfe"},
        {"\xc3", 40, "\\xc3"},                                  // cut short
        {"\xc0\xaf", 40, "\\xc0\\xaf"},                         // overlong
        {"\xed\xa0\x80", 40, "\\xed\\xa0\\x80"},                // a surrogate
        {"\xf4\x90\x80\x80", 40, "\\xf4\\x90\\x80\\x80"},       // past U+10FFFF
        {"\xf0\x9f\x98\x80", 40, "\xf0\x9f\x98\x80"},
        {"abcdef", 3, "abc..."},
        {"aéé", 4, "aé..."},                                    // never inside a character
        {"\xff\xff\xff", 2, "\\xff\\xff..."},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(citer(c.texte, c.plusLong), c.cite);
        EXPECT_TRUE(estUtf8(citer(c.texte, c.plusLong)));
    }
    EXPECT_TRUE(estUtf8(""));
    EXPECT_FALSE(estUtf8("ab\xe2\x80"));
    const std::optional<caractereUtf8> euro = lireCaractere("x€", 1);
    ASSERT_TRUE(euro);
    EXPECT_EQ(euro->point, U'€');
    EXPECT_EQ(euro->longueur, 3u);
}

}  // namespace
}  // namespace dames
