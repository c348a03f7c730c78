/*
 * Checks a line's values against the expected ones and lays measured lines out as text or JSON.
 * Two tables, colonnesTexte and champsJson, pair a title or key with the function that draws its
 * text from a ligneBanc, and the header, the lines and the JSON objects are loops over them, so
 * titles and values stay in step. comparerValeurs has to run before a checked line is printed,
 * since the values column and the summary read its counts. rapportTexte puts the note on the floor
 * and the summary by depth under the lines.
 */
#include "rapportBanc.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "plancherTour.h"

namespace dames {

namespace {

// to_chars ignores the locale, so the decimal point stays a point, as JSON requires. The general
// form turns to an exponent for very small or large values: 0.00001234 gives 1.234e-05. The buffer
// is ample for the few digits asked for here.
std::string chiffres(double v, int significatifs) {
    char tampon[40];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::general, significatifs).ptr;
    return std::string(tampon, fin);
}

// A fixed number of decimals, so that the points of a column line up: 2.5 with three gives 2.500.
std::string decimales(double v, int apresVirgule) {
    char tampon[40];
    std::snprintf(tampon, sizeof tampon, "%.*f", apresVirgule, v);
    return tampon;
}

// Counts 1048576 bytes to the megabyte: 3145728 bytes with two decimals give 3.00.
std::string megaoctets(std::size_t octets, int apresVirgule) {
    return decimales(static_cast<double>(octets) / (1 << 20), apresVirgule);
}

// How many times faster the fast turn is: 200 ms against 0.5 ms gives 400. Empty without a
// reference time, or when the median is 0 and cannot divide.
std::optional<double> ratio(const ligneBanc& l) {
    if (!l.reference || l.rapide.mediane <= 0) return std::nullopt;
    return *l.reference / l.rapide.mediane;
}

// The leaves the search visited for each one of the minimal tree.
std::optional<double> ratioPlancher(const ligneBanc& l) {
    // The floor is 0 when no board after a red move has a compact form; there is then nothing to
    // divide by.
    if (l.plancher <= 0) return std::nullopt;
    return static_cast<double>(l.rapide.stats.feuilles) / l.plancher;
}

// The empty case is tested first: a line with nothing compared has no difference either, and would
// otherwise read as "all 0 equal".
std::string texteValeurs(const ligneBanc& l) {
    if (l.valeursComparees == 0) return "unchecked";
    if (l.valeursDifferentes == 0) return "all " + std::to_string(l.valeursComparees) + " equal";
    return std::to_string(l.valeursDifferentes) + " of " + std::to_string(l.valeursComparees) + " DIFFER";
}

std::string jsonOuNull(const std::optional<double>& v) { return v ? chiffres(*v, 6) : "null"; }

// The columns of each form of the report, in order. A new column is one more line
// in each table.
struct colonneTexte {
    const char* titre;
    int largeur;  // negative: aligned left
    std::string (*valeur)(const ligneBanc&);
};

// The lambdas capture nothing, which lets them convert to plain function pointers. A width is a
// minimum, not a limit, and the last column needs none because nothing follows it.
const colonneTexte colonnesTexte[] = {
    {"position", -10, [](const ligneBanc& l) { return l.position; }},
    {"depth", 5, [](const ligneBanc& l) { return std::to_string(l.prof); }},
    {"moves", 5, [](const ligneBanc& l) { return std::to_string(l.candidats); }},
    {"fast ms", 11, [](const ligneBanc& l) { return decimales(l.rapide.mediane * 1000, 4); }},
    {"reference ms", 13,
     [](const ligneBanc& l) {
         // The asterisk marks a stored time; rapportTexte adds the line explaining it when at
         // least one line carries it.
         return l.reference ? chiffres(*l.reference * 1000, 6) + (l.referenceStockee ? "*" : "") : "-";
     }},
    {"ratio", 9, [](const ligneBanc& l) { return ratio(l) ? chiffres(*ratio(l), 4) : "-"; }},
    {"nodes", 11, [](const ligneBanc& l) { return std::to_string(l.rapide.stats.noeuds); }},
    {"leaves", 11, [](const ligneBanc& l) { return std::to_string(l.rapide.stats.feuilles); }},
    {"floor", 11, [](const ligneBanc& l) { return decimales(l.plancher, 0); }},
    {"leaves/floor", 12,
     [](const ligneBanc& l) { return ratioPlancher(l) ? chiffres(*ratioPlancher(l), 3) : "-"; }},
    {"table MB", 9, [](const ligneBanc& l) { return megaoctets(l.rapide.stats.octetsTable, 2); }},
    // A heap peak of 0: the program does not count its allocations.
    {"heap MB", 9, [](const ligneBanc& l) { return l.rapide.picTas ? megaoctets(l.rapide.picTas, 3) : "-"; }},
    {"values", -1, texteValeurs},
};

struct champJson {
    const char* cle;
    std::string (*valeur)(const ligneBanc&);
};

// Each function returns finished JSON: text brings its own quotes, and a figure that was not
// measured is null. Times are in seconds here, where the text columns show milliseconds.
const champJson champsJson[] = {
    {"position", [](const ligneBanc& l) { return '"' + l.position + '"'; }},
    {"depth", [](const ligneBanc& l) { return std::to_string(l.prof); }},
    {"moves", [](const ligneBanc& l) { return std::to_string(l.candidats); }},
    {"fast_seconds", [](const ligneBanc& l) { return chiffres(l.rapide.mediane, 6); }},
    {"runs_seconds",
     [](const ligneBanc& l) {
         std::string liste = "[";
         // The list is longer than its opening bracket once it holds an element, so the comma
         // comes before each one but the first.
         for (double s : l.rapide.essais) liste += (liste.size() > 1 ? ", " : "") + chiffres(s, 6);
         return liste + "]";
     }},
    {"reference_seconds", [](const ligneBanc& l) { return jsonOuNull(l.reference); }},
    {"reference_stored", [](const ligneBanc& l) { return std::string(l.referenceStockee ? "true" : "false"); }},
    {"ratio", [](const ligneBanc& l) { return jsonOuNull(ratio(l)); }},
    {"nodes", [](const ligneBanc& l) { return std::to_string(l.rapide.stats.noeuds); }},
    {"leaves", [](const ligneBanc& l) { return std::to_string(l.rapide.stats.feuilles); }},
    {"floor_leaves", [](const ligneBanc& l) { return chiffres(l.plancher, 6); }},
    {"leaves_over_floor", [](const ligneBanc& l) { return jsonOuNull(ratioPlancher(l)); }},
    {"evaluations", [](const ligneBanc& l) { return std::to_string(l.rapide.stats.evaluations); }},
    {"table_bytes", [](const ligneBanc& l) { return std::to_string(l.rapide.stats.octetsTable); }},
    {"heap_peak_bytes",
     [](const ligneBanc& l) { return l.rapide.picTas ? std::to_string(l.rapide.picTas) : std::string("null"); }},
    {"values_compared", [](const ligneBanc& l) { return std::to_string(l.valeursComparees); }},
    {"values_differing", [](const ligneBanc& l) { return std::to_string(l.valeursDifferentes); }},
};

// A text wider than its column is kept whole and pushes the rest of the line to the right, rather
// than losing digits. "12" in width 5 gets three blanks before it, in width -5 three after.
std::string cadre(const std::string& texte, int largeur) {
    const std::size_t n = static_cast<std::size_t>(std::abs(largeur));
    if (texte.size() >= n) return texte;
    const std::string blancs(n - texte.size(), ' ');
    return largeur < 0 ? texte + blancs : blancs + texte;
}

// Columns one blank apart, the last one two.
template <typename F>
std::string ligneDeColonnes(F texteDe) {
    std::string ligne;
    const std::size_t n = std::size(colonnesTexte);
    for (std::size_t i = 0; i < n; ++i) {
        const colonneTexte& c = colonnesTexte[i];
        ligne += (i == 0 ? "" : i + 1 == n ? "  " : " ") + cadre(texteDe(c), c.largeur);
    }
    return ligne + '\n';
}

// How the floor is estimated, and the range of leaves/floor over the lines.
std::string notePlancher(const std::vector<ligneBanc>& lignes) {
    std::vector<double> ratios;
    for (const ligneBanc& l : lignes)
        if (ratioPlancher(l)) ratios.push_back(*ratioPlancher(l));
    // Without a single ratio there is no range to give, and the iterators below would point at no
    // element.
    if (ratios.empty()) return "";
    const auto [bas, haut] = std::minmax_element(ratios.begin(), ratios.end());
    return "floor: the leaves that alpha-beta with perfect move ordering and no table visits to prove the\n"
           "value of every distinct board after a red move, b1 x b3 x ... + b2 x b4 x ... - 1 a board (Knuth\n"
           "and Moore), b the mean move count at each ply over " +
           std::to_string(descentesParCandidat) + " seeded random descents from that board.\n" +
           "leaves/floor from " + chiffres(*bas, 3) + " to " + chiffres(*haut, 3) +
           "; below 1 where the search settled leaves from estimates without visiting\n"
           "them, or read boards from its table.\n";
}

// Per depth, over the positions: the median, the worst and the geometric mean of a
// turn, and the values checked. What a player waits at a depth is the median and
// the worst; ratios between two runs are taken on the geometric mean.
std::string resumeParProfondeur(const std::vector<ligneBanc>& lignes) {
    // The map hands the depths back in rising order. It holds pointers into `lignes`, which does
    // not change while the summary is built.
    std::map<int, std::vector<const ligneBanc*>> parProf;
    for (const ligneBanc& l : lignes) parProf[l.prof].push_back(&l);
    std::string resume = "per depth, a whole turn over the positions:\n"
                         "depth positions   median ms    worst ms  worst at   geomean ms  values\n";
    for (auto& [prof, ls] : parProf) {
        // Sorting by time serves twice: the middle gives the median, and the last line gives both
        // the worst time and the position it was met on.
        std::sort(ls.begin(), ls.end(),
                  [](const ligneBanc* a, const ligneBanc* b) { return a->rapide.mediane < b->rapide.mediane; });
        const std::size_t n = ls.size();
        // An even count takes the mean of the two middle times: 2, 4, 6 and 20 ms give 5 ms.
        const double mediane = n % 2 == 1 ? ls[n / 2]->rapide.mediane
                                          : (ls[n / 2 - 1]->rapide.mediane + ls[n / 2]->rapide.mediane) / 2;
        double logs = 0;
        int comparees = 0;
        int differentes = 0;
        bool toutes = true;
        for (const ligneBanc* l : ls) {
            // The geometric mean is the exponential of the mean logarithm: 1 ms and 100 ms give 10
            // ms, where the plain mean would be 50.5. The lower bound keeps a time of 0 from
            // giving an infinite logarithm.
            logs += std::log(std::max(l->rapide.mediane, 1e-9));
            comparees += l->valeursComparees;
            differentes += l->valeursDifferentes;
            toutes = toutes && l->valeursComparees > 0;
        }
        // A difference outweighs a missing check, and "all equal" is printed only when every line
        // at this depth had values compared.
        const std::string valeurs = differentes > 0 ? std::to_string(differentes) + " of " +
                                                          std::to_string(comparees) + " DIFFER"
                                    : !toutes       ? "not all checked"
                                                    : "all " + std::to_string(comparees) + " equal";
        resume += cadre(std::to_string(prof), 5) + cadre(std::to_string(n), 10) +
                  cadre(decimales(mediane * 1000, 3), 12) + cadre(decimales(ls.back()->rapide.mediane * 1000, 3), 12) +
                  "  " + cadre(ls.back()->position, -10) +
                  cadre(decimales(std::exp(logs / static_cast<double>(n)) * 1000, 3), 11) + "  " + valeurs + '\n';
    }
    return resume;
}

}  // namespace

// The longer list sets the count, so a value missing on either side is a difference: five expected
// and four obtained compare as five, with at least one differing. Equality is of the bits, which
// tells 0.0 from -0.0 and lets a NaN equal its own copy. The counts are replaced, not added to.
void comparerValeurs(ligneBanc& ligne, const std::vector<double>& attendues) {
    const std::vector<std::optional<double>>& obtenues = ligne.rapide.valeurs;
    const std::size_t n = std::max(attendues.size(), obtenues.size());
    ligne.valeursComparees = static_cast<int>(n);
    ligne.valeursDifferentes = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const bool egales = i < attendues.size() && i < obtenues.size() && obtenues[i] &&
                            std::bit_cast<std::uint64_t>(*obtenues[i]) == std::bit_cast<std::uint64_t>(attendues[i]);
        if (!egales) ++ligne.valeursDifferentes;
    }
}

std::string enteteTexte() {
    return ligneDeColonnes([](const colonneTexte& c) { return std::string(c.titre); });
}

std::string ligneTexte(const ligneBanc& l) {
    return ligneDeColonnes([&](const colonneTexte& c) { return c.valeur(l); });
}

std::string rapportTexte(const std::vector<ligneBanc>& lignes) {
    std::string rapport = enteteTexte();
    for (const ligneBanc& l : lignes) rapport += ligneTexte(l);
    if (std::any_of(lignes.begin(), lignes.end(), [](const ligneBanc& l) { return l.referenceStockee; }))
        rapport += "* the reference's time stored with its values, not measured in this run\n";
    return rapport + notePlancher(lignes) + resumeParProfondeur(lignes);
}

std::string rapportJson(const std::vector<ligneBanc>& lignes) {
    std::string rapport = "[\n";
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        // The first field is known by its address, that of the table's first entry, and is the one
        // with no comma before it.
        rapport += "  {";
        for (const champJson& c : champsJson)
            rapport += std::string(&c == champsJson ? "" : ", ") + '"' + c.cle + "\": " + c.valeur(lignes[i]);
        // JSON allows no comma after the last object; with no lines at all, the result is an empty
        // array.
        rapport += i + 1 < lignes.size() ? "},\n" : "}\n";
    }
    return rapport + "]\n";
}

}  // namespace dames
