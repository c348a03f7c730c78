// Where the arrows take the keyboard's cursor, and where it starts: no window.
#include "curseurPlateau.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dames {
namespace {

tcase trou(int ligne, int colonne) {
    return buildCase(static_cast<std::uint8_t>(ligne), static_cast<std::uint8_t>(colonne));
}

TEST(Curseur, EachArrowGoesToTheHoleWorkedOutByHand) {
    using s = sensCurseur;
    struct cas {
        const char* nom;
        tcase depart;
        sensCurseur sens;
        tcase attendu;
    };
    const cas table[] = {
        {"along the row", trou(8, 8), s::versLaGauche, trou(8, 7)},
        {"along the row", trou(8, 8), s::versLaDroite, trou(8, 9)},
        {"the long row's left end stays", trou(4, 4), s::versLaGauche, trou(4, 4)},
        {"the long row's right end stays", trou(4, 16), s::versLaDroite, trou(4, 16)},
        {"the top tip stays", trou(0, 12), s::versLeHaut, trou(0, 12)},
        {"the bottom tip stays", trou(16, 4), s::versLeBas, trou(16, 4)},
        {"the top tip's row has one hole", trou(1, 11), s::versLeHaut, trou(0, 12)},
        // x 400, the row above has 375 and 425: the left one of two as near.
        {"up, a tie goes left", trou(13, 5), s::versLeHaut, trou(12, 5)},
        {"down, a tie goes left", trou(12, 5), s::versLeBas, trou(13, 4)},
        // The right point's tip, x 725, over a row whose holes end at x 500.
        {"up from a point's tip to the nearest hole", trou(4, 16), s::versLeHaut, trou(3, 12)},
        {"down from the left point's tip, x 125, to x 350", trou(12, 0), s::versLeBas, trou(13, 4)},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(testing::Message() << c.nom << ": from " << int(c.depart.ligne) << "," << int(c.depart.colonne));
        const tcase arrive = deplaceCurseur(curseurSur(c.depart), c.sens).trou;
        EXPECT_EQ(arrive, c.attendu) << int(arrive.ligne) << "," << int(arrive.colonne);
    }
}

// From every hole, one press and the opposite press come back to it, wherever
// the first stopped: nothing in the star traps the cursor or sends it elsewhere.
TEST(Curseur, AnArrowThenTheOppositeArrowComesBackFromEveryHole) {
    using s = sensCurseur;
    const std::pair<sensCurseur, sensCurseur> allersRetours[] = {
        {s::versLaGauche, s::versLaDroite}, {s::versLaDroite, s::versLaGauche},
        {s::versLeHaut, s::versLeBas},       {s::versLeBas, s::versLeHaut}};
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c) {
            if (!estTrou(l, c)) continue;
            for (auto [aller, retour] : allersRetours) {
                const curseurPlateau depart = curseurSur(trou(l, c));
                const curseurPlateau loin = deplaceCurseur(depart, aller);
                ASSERT_TRUE(estTrou(loin.trou.ligne, loin.trou.colonne));
                if (loin.trou == depart.trou) continue;  // at an edge, it stayed
                EXPECT_EQ(deplaceCurseur(loin, retour).trou, depart.trou) << l << "," << c;
            }
        }
}

// Up and up again from the bottom tip climbs the star's middle to the top tip,
// never more than half a hole off the column it started in.
TEST(Curseur, AColumnOfPressesGoesStraightUpTheStar) {
    curseurPlateau c = curseurSur(trou(16, 4));
    const double x = getPosition(16, 4).x;
    for (int i = 0; i < 16; ++i) {
        c = deplaceCurseur(c, sensCurseur::versLeHaut);
        EXPECT_LE(std::abs(getPosition(c.trou.ligne, c.trou.colonne).x - x), large / 2) << i;
    }
    EXPECT_EQ(c.trou, trou(0, 12));
    EXPECT_EQ(deplaceCurseur(c, sensCurseur::versLaGauche).trou, trou(0, 12)) << "row 0 has one hole";
}

TEST(Curseur, StartsOnTheSidesMarbleNearestTheMiddle) {
    ttab t = tableauDepart();
    // Blue's front row lies at x 350, 400, 450, 500 about the middle's 425: of the
    // two as near, the first.
    EXPECT_EQ(billeDeDepart(t, bleu), trou(13, 5));
    EXPECT_EQ(billeDeDepart(t, rouge), trou(3, 10));
    t(9, 8) = bleu;  // a marble gone forward is nearer
    EXPECT_EQ(billeDeDepart(t, bleu), trou(9, 8));
    EXPECT_EQ(billeDeDepart(tableauSansBilles(), bleu), std::nullopt);
}

}  // namespace
}  // namespace dames
