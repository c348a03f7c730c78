/*
 * Runs the whole calibration of the winning chances in five steps: get the games, split them, fit,
 * check, write the results. Self-played moves come from the data file when its first line matches
 * the options, otherwise they are played and saved. Whole games go either to the fit or to the
 * check. Several logistic models are fitted and compared, the last one in the list supplies the
 * coefficients, and controler scores those on the held-out moves. The table, picture and sample
 * are then written whatever the verdict, which is told only by the report's last line and the exit
 * status.
 */
#include "chancesBanc.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "controleChances.h"
#include "evaluation.h"
#include "fichiersBanc.h"
#include "jugement.h"
#include "miroir.h"
#include "valeurEnMots.h"

namespace dames {

namespace {

// One game in four is held out of the fit, to check it on.
bool tenueALEcart(int partie) { return partie % 4 == 3; }

// The held-out moves the test checks the compiled curve on: one in `pasControle`
// of each held-out game's, so that the file stays small and the test quick.
constexpr int pasControle = 6;

// Fixed-point text with the given number of decimals, so nombre(0.25, 3) gives "0.250".
std::string nombre(double x, int decimales) {
    char t[64];
    std::snprintf(t, sizeof t, "%.*f", decimales, x);
    return t;
}

// This line is both the data file's first line and the key lireDonnees compares, so any change to
// its wording makes existing data files be played again. The thread count is left out: changing it
// alone does not discard the stored games.
std::string entete(const optionsChances& o) {
    return "# banc-dames --chances: games " + std::to_string(o.parties) + ", seed " + std::to_string(o.graine) +
           ", depths 1-" + std::to_string(o.profMax);
}

// Creates the missing folders first, since opening a stream does not. Binary mode keeps the line
// ends as they are in the text on every platform.
void ecrireFichier(const std::filesystem::path& chemin, const std::string& texte) {
    std::filesystem::create_directories(chemin.parent_path());
    std::ofstream f(chemin, std::ios::binary);
    f << texte;
    // The flush comes before the test because a write error may only show once the buffer is
    // emptied. A file that could not be opened fails here too.
    if (!f.flush()) throw erreurBanc{"cannot write " + chemin.string()};
}

// The data file's moves, when its first line names these games.
std::optional<std::vector<coupChances>> lireDonnees(const std::filesystem::path& chemin, const std::string& tete) {
    std::ifstream f(chemin);
    std::string ligne;
    // A missing file, an empty one or one with another first line all give nothing, which makes
    // the caller play the games and overwrite the file. A bad line further down throws instead, so
    // that a damaged file with the right first line is not silently replaced.
    if (!f || !std::getline(f, ligne) || ligne != tete) return std::nullopt;
    std::vector<coupChances> coups;
    while (std::getline(f, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::optional<coupChances> c = lireCoupChances(ligne);
        // Only the first 40 characters are quoted, to keep the message to one readable line.
        if (!c) throw erreurBanc{chemin.string() + ": not a move of the data: " + ligne.substr(0, 40)};
        coups.push_back(*c);
    }
    return coups;
}

// The transforms of the value set side by side, each a logistic with a constant:
// how well each predicts the held-out games tells which to keep.
struct transformee {
    const char* nom;
    std::function<std::vector<double>(const coupChances&)> traits;
};

// Sums over the 17 by 17 grid the distance of each of the side's marbles to one target, the cell
// caseVideBut gives for the whole board. A marble for which place holds counts the fixed
// billeHumainDansBut instead of its distance.
double sommeDistances(const ttab& t, int camp) {
    const tcase cible = caseVideBut(t, camp);
    double total = 0;
    for (int l = 0; l <= 16; ++l)
        for (int c = 0; c <= 16; ++c)
            if (t(l, c) == camp)
                total += place(t, l, c, camp)
                             ? billeHumainDansBut
                             : distance4(buildCase(static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(c)), cible);
    return total;
}

// The model must stay last: executerChances keeps the coefficients of the last transform fitted
// and copies them into the engine's table. The others are there for comparison in the report. In
// the simple ones the leading 1 is the logistic's constant term.
std::vector<transformee> transformees() {
    // The board as if the mover were red: a blue mover's board is mirrored, so the features below
    // can always take red as the mover and blue as the opponent.
    auto vu = [](const coupChances& c) { return c.camp == rouge ? c.avant : miroir(c.avant); };
    // The reference value c of the transforms: -1.5 times both sides' distance sums. It does not
    // change when the two sums are exchanged. With sums of 100 and 120 it is -1.5 * 220 = -330.
    auto egal = [vu](const coupChances& c) {
        const ttab t = vu(c);
        return -1.5 * (sommeDistances(t, rouge) + sommeDistances(t, bleu));
    };
    auto modele = [](const coupChances& c) {
        const traitsChances t = traitsDeChances(c.valeur, c.avant, c.camp);
        return std::vector<double>(t.begin(), t.end());
    };
    return {
        {"the value as it is, v / 1e12", [](const coupChances& c) { return std::vector<double>{1, c.valeur / 1e12}; }},
        {"its signed log, asinh(v / 1e9)",
         [](const coupChances& c) { return std::vector<double>{1, std::asinh(c.valeur / 1e9)}; }},
        {"the value less the even one's, signed log, asinh((v - c) / 1e9)",
         [egal](const coupChances& c) { return std::vector<double>{1, std::asinh((c.valeur - egal(c)) / 1e9)}; }},
        {"the value against the colours swapped, (v - c) / |c|",
         [egal](const coupChances& c) {
             const double e = egal(c);
             // The 1e9 added to |c| keeps the divisor above zero even when c is 0.
             return std::vector<double>{1, (c.valeur - e) / (std::fabs(e) + 1e9)};
         }},
        {"the distance sums alone, (B - R) / (B + R)",
         [vu](const coupChances& c) {
             const ttab t = vu(c);
             const double r = sommeDistances(t, rouge);
             const double b = sommeDistances(t, bleu);
             // Positive when red, the mover, has less far to go: with r = 100 and b = 120 this
             // gives 20 / 220, about 0.09.
             return std::vector<double>{1, (b - r) / (b + r)};
         }},
        {"the race alone", [](const coupChances& c) { return traitsCourseSeule(c.avant, c.camp); }},
        {"the model: (v - c) / |c| and the race", modele},
    };
}

// True when sensDe reads the value, at the depth it was searched to, as something other than an
// ordinary evaluation.
bool prouvee(const coupChances& c) { return sensDe(c.valeur, c.prof).nature != natureValeur::ordinaire; }

std::string tableCpp(const traitsChances& b, const std::string& commande) {
    std::string t = "// Written by " + commande + ": the chances' coefficients, fitted on the\n"
                    "// computer's games against itself (README.md, \"The chances\").\n"
                    "#pragma once\n\n#include \"modeleChances.h\"\n\nnamespace dames {\n\n"
                    "inline constexpr traitsChances coefficientsChances{";
    for (std::size_t i = 0; i < b.size(); ++i) {
        char n[40];
        // Seventeen significant digits let a double be read back exactly, so the compiled table
        // holds the very coefficients that were checked.
        std::snprintf(n, sizeof n, "%.17g", b[i]);
        t += (i ? ", " : "") + std::string(n);
    }
    return t + "};\n\n}  // namespace dames\n";
}

// Chances told against the share won, per tenth, each point with its count.
std::string image(const controleChances& r) {
    const double bord = 70;
    const double cote = 500;
    // Percentages to pixels: 0 to 100 % covers 70 to 570 on both axes. SVG's vertical axis points
    // down, so y is flipped: y(0) is 570, at the bottom, and y(100) is 70.
    auto x = [&](double pc) { return bord + pc / 100 * cote; };
    auto y = [&](double pc) { return bord + cote - pc / 100 * cote; };
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << cote + 2 * bord << "\" height=\""
      << cote + 2 * bord + 30 << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"13\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    // The band within 5 points of the diagonal: where each tenth must fall.
    s << "<polygon fill=\"#dfeedd\" points=\"" << x(0) << ',' << y(5) << ' ' << x(0) << ',' << y(0) << ' ' << x(5)
      << ',' << y(0) << ' ' << x(100) << ',' << y(95) << ' ' << x(100) << ',' << y(100) << ' ' << x(95) << ','
      << y(100) << "\"/>\n";
    // One vertical and one horizontal grid line every 10 %, with its label below or to the left of
    // the chart.
    for (int k = 0; k <= 100; k += 10) {
        s << "<line x1=\"" << x(k) << "\" y1=\"" << y(0) << "\" x2=\"" << x(k) << "\" y2=\"" << y(100)
          << "\" stroke=\"#ccc\"/>\n<line x1=\"" << x(0) << "\" y1=\"" << y(k) << "\" x2=\"" << x(100)
          << "\" y2=\"" << y(k) << "\" stroke=\"#ccc\"/>\n";
        s << "<text x=\"" << x(k) << "\" y=\"" << y(0) + 18 << "\" text-anchor=\"middle\">" << k << "</text>\n"
          << "<text x=\"" << x(0) - 8 << "\" y=\"" << y(k) + 4 << "\" text-anchor=\"end\">" << k << "</text>\n";
    }
    s << "<line x1=\"" << x(0) << "\" y1=\"" << y(0) << "\" x2=\"" << x(100) << "\" y2=\"" << y(100)
      << "\" stroke=\"#555\" stroke-dasharray=\"4 4\"/>\n";
    s << "<text x=\"" << x(50) << "\" y=\"" << y(0) + 40 << "\" text-anchor=\"middle\">chances told (%)</text>\n"
      << "<text transform=\"translate(" << bord - 45 << ',' << y(50)
      << ") rotate(-90)\" text-anchor=\"middle\">share won (%)</text>\n";
    s << "<text x=\"" << x(0) << "\" y=\"" << bord - 30 << "\">Chances told against games won, per tenth ("
      << r.coups << " moves of " << r.parties << " held-out games)</text>\n"
      << "<text x=\"" << x(0) << "\" y=\"" << bord - 12 << "\">Brier " << nombre(r.brier, 3) << "; race alone "
      << nombre(r.brierCourse, 3) << "; coin 0.250</text>\n";
    std::string trace;
    for (const trancheChances& t : r.tranches) {
        // An empty tenth keeps its means at 0, and drawing it would put a false point in the lower
        // left corner.
        if (t.coups == 0) continue;
        trace += (trace.empty() ? "" : " ") + nombre(x(t.annoncees), 1) + ',' + nombre(y(t.gagnees), 1);
    }
    s << "<polyline fill=\"none\" stroke=\"#b22\" stroke-width=\"2\" points=\"" << trace << "\"/>\n";
    // The points come after the line because SVG paints in document order, which puts the dots on
    // top. The number beside each is how many moves it rests on, shifted right and down to clear
    // the dot.
    for (const trancheChances& t : r.tranches) {
        if (t.coups == 0) continue;
        s << "<circle cx=\"" << nombre(x(t.annoncees), 1) << "\" cy=\"" << nombre(y(t.gagnees), 1)
          << "\" r=\"5\" fill=\"#b22\"/>\n<text x=\"" << nombre(x(t.annoncees) + 8, 1) << "\" y=\""
          << nombre(y(t.gagnees) + 16, 1) << "\" font-size=\"11\" fill=\"#333\">" << t.coups << "</text>\n";
    }
    s << "</svg>\n";
    return s.str();
}

}  // namespace

int executerChances(const optionsChances& o, std::ostream& sortie, std::ostream& suivi) {
    using horloge = std::chrono::steady_clock;
    const auto debut = horloge::now();
    const std::filesystem::path racine(o.racine);
    const std::filesystem::path donnees = racine / "bench" / "chances-donnees.txt";
    const std::string tete = entete(o);

    // Step 1. The games: read back when the data file holds these, else played.
    std::optional<std::vector<coupChances>> lus = lireDonnees(donnees, tete);
    std::vector<coupChances> coups;
    if (lus) {
        coups = std::move(*lus);
        sortie << "games read back from " << donnees.string() << '\n';
    } else {
        const std::vector<partieChances> parties =
            jouerPartiesChances(o.graine, o.parties, o.profMax, o.fils, [&](int faites) {
                // Progress every 100 games, and once more at the end when the total is not a
                // multiple of 100.
                if (faites % 100 == 0 || faites == o.parties) suivi << faites << " games\n" << std::flush;
            });
        // The header goes first and alone on its line, since that is what lireDonnees compares on
        // the next run.
        std::string texte = tete + '\n';
        for (const partieChances& p : parties)
            for (const coupChances& c : p.coups) {
                coups.push_back(c);
                texte += ligneCoupChances(c) + '\n';
            }
        ecrireFichier(donnees, texte);
    }
    // Covers all of step 1, so when the games were read back it is only the reading time.
    const double secondesParties = std::chrono::duration<double>(horloge::now() - debut).count();

    // Step 2. Three games in four to fit on, the fourth to check; cut games and
    // proven values (exact already) left out of the fit.
    std::vector<coupChances> ajustement, controle;
    // Sets of game numbers, because the report counts games while the loop goes over moves.
    std::set<int> coupees, toutes;
    for (const coupChances& c : coups) {
        toutes.insert(c.partie);
        if (c.gagnant == 0) coupees.insert(c.partie);
        (tenueALEcart(c.partie) ? controle : ajustement).push_back(c);
    }
    // Turns moves into training examples: the transform's features, and an outcome of 1 when the
    // side that moved won the game, else 0. The same filter serves the fit and the scoring, so the
    // transforms are compared on the same moves.
    auto exemples = [](const std::vector<coupChances>& cs, const transformee& t) {
        std::vector<exemple> e;
        for (const coupChances& c : cs)
            if (c.gagnant != 0 && !prouvee(c)) e.push_back({t.traits(c), c.gagnant == c.camp ? 1.0 : 0.0});
        return e;
    };

    // Step 3. Each transform fitted and scored on the held-out games.
    sortie << "\n" << toutes.size() << " games (seed " << o.graine << ", depths 1-" << o.profMax << "), "
           << coups.size() << " moves chosen by the computer; " << coupees.size() << " games cut at "
           << demiCoupsMaxChances << " half-moves, left out\n\n"
           << "Transforms of the value, each a logistic fitted on the fit games, scored on the held-out\n"
           << "games' unproven moves (Brier, log loss):\n";
    const std::vector<transformee> ts = transformees();
    std::vector<double> b;
    for (const transformee& t : ts) {
        const std::vector<double> coef = ajusterLogistique(exemples(ajustement, t));
        double brier = 0, perte = 0;
        const std::vector<exemple> test = exemples(controle, t);
        for (const exemple& e : test) {
            const double p = logistique(coef, e.traits);
            brier += (p - e.issue) * (p - e.issue);
            // The floor of 1e-15 stops a confident wrong prediction from giving an infinite
            // logarithm, limiting one move's loss to about 34.5. For a move told 0.8 and won, the
            // Brier term is 0.04 and the loss about 0.223.
            perte -= std::log(std::max(1e-15, e.issue > 0 ? p : 1 - p));
        }
        // At least 1, so that with no held-out example the scores print as 0 instead of dividing
        // by zero.
        const double n = static_cast<double>(std::max<std::size_t>(test.size(), 1));
        sortie << "  " << nombre(brier / n, 4) << "  " << nombre(perte / n, 4) << "  " << t.nom << '\n';
        b = coef;  // the last is the model
    }
    traitsChances coefficients{};
    // Relies on the last transform having as many features as traitsChances has entries, which the
    // modele lambda ensures by copying that array whole.
    std::copy(b.begin(), b.end(), coefficients.begin());
    // This race curve is not the one in the list of transforms: here the proven moves of finished
    // games take part in the fit, so the two can differ a little.
    const std::vector<double> course = ajusterCourseSeule(ajustement);

    // Step 4. The check, exactly as the engine will tell the chances.
    const controleChances r = controler(controle, coefficients, course);
    sortie << "\nCoefficients:";
    for (double x : coefficients) sortie << ' ' << nombre(x, 6);
    sortie << "\n\nCheck on " << r.coups << " moves of " << r.parties << " held-out games (proven ones included: "
           << r.prouves << ", " << r.prouvesJustes << " came true)\n"
           << "Brier: the chances " << nombre(r.brier, 4) << ", the race alone " << nombre(r.brierCourse, 4)
           << ", a coin 0.2500\n\n| Chances told | Moves | Games | Mean told | Share won | Off by |\n"
           << "|---|---|---|---|---|---|\n";
    // Both comparisons are strict, so a tie fails. With no move to check, both scores stay 0 and
    // the check fails as well.
    bool juste = r.brier < r.brierPiece && r.brier < r.brierCourse;
    for (std::size_t t = 0; t < r.tranches.size(); ++t) {
        const trancheChances& tr = r.tranches[t];
        // For t = 3 the label is 30–39 %. The last tenth takes in 100 and reads 90–100 %.
        const std::string bande = std::to_string(10 * t) + "–" + std::to_string(t == 9 ? 100 : 10 * t + 9) + " %";
        if (tr.coups == 0) {
            sortie << "| " << bande << " | 0 | 0 | | | |\n";
            // An empty tenth is listed but does not weigh on the verdict.
            continue;
        }
        // Positive when the chances told were too high. Told 34.2 against 30.0 won gives 4.2 and
        // passes; exactly 5 passes too. One tenth beyond that fails the whole check, however few
        // moves it holds.
        const double ecart = tr.annoncees - tr.gagnees;
        juste = juste && std::fabs(ecart) <= 5;
        sortie << "| " << bande << " | " << tr.coups << " | " << tr.parties << " | " << nombre(tr.annoncees, 1)
               << " | " << nombre(tr.gagnees, 1) << " | " << nombre(ecart, 1) << " |\n";
    }

    // Step 5. The table, the picture and the test's sample.
    ecrireFichier(racine / "engine" / "coefficientsChances.h", tableCpp(coefficients, o.commande));
    const std::filesystem::path svg = racine / "docs" / "chances.svg";
    ecrireFichier(svg, image(r));
    const std::filesystem::path png = racine / "docs" / "chances.png";
    const std::string convertir = "rsvg-convert '" + svg.string() + "' -o '" + png.string() + "' 2>/dev/null";
    // The PNG is optional: when the conversion fails, the report leaves it out of the list and the
    // exit status does not change.
    const bool converti = std::system(convertir.c_str()) == 0;
    // substr(2) drops the "# " that begins the data header, so that its text can end this comment
    // line.
    std::string echantillon = "# One held-out move in " + std::to_string(pasControle) + " of " + tete.substr(2) + '\n';
    // Chosen by half-move number within the game, so the sample takes numbers divisible by 6 from
    // finished held-out games and does not depend on the moves' place in the list.
    for (const coupChances& c : controle)
        if (c.gagnant != 0 && c.demiCoup % pasControle == 0) echantillon += ligneCoupChances(c) + '\n';
    ecrireFichier(racine / "bench" / "chances-controle.txt", echantillon);
    sortie << "\nWritten: engine/coefficientsChances.h, docs/chances.svg" << (converti ? ", docs/chances.png" : "")
           << ", bench/chances-controle.txt, bench/chances-donnees.txt under " << racine.string() << '\n'
           << "Time: " << nombre(secondesParties, 0) << " s for the games, "
           << nombre(std::chrono::duration<double>(horloge::now() - debut).count() - secondesParties, 0)
           << " s for the fit and the check\n"
           << (juste ? "The check holds.\n" : "The check FAILS.\n");
    return juste ? 0 : 1;
}

}  // namespace dames
