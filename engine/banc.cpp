/*
 * Reads benchmark positions and stored reference results from text, times whole computer turns,
 * and prints the comparison as a table or as JSON. Both readers go through the same line filter
 * and give up at the first bad line, with its number in the error. mesurerTour plays the same turn
 * repeatedly and keeps the times, the candidates' values and the search counts. comparerValeurs
 * then fills the comparison counts of a report line from those values, so it has to run before the
 * line is reported, or the values read as unchecked.
 */
#include "banc.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <sstream>

#include "hasard.h"
#include "notation.h"

namespace dames {

namespace {

void signaler(std::string* erreur, std::string message) {
    if (erreur) *erreur = std::move(message);
}

// The meaningful lines of a text: comments and blanks stripped, with their numbers.
std::vector<std::pair<int, std::string>> lignesUtiles(std::string_view texte) {
    std::vector<std::pair<int, std::string>> lignes;
    std::istringstream flux{std::string(texte)};
    std::string ligne;
    // Skipped lines are counted too, so the number in an error message is the line's place in the
    // text.
    for (int numero = 1; std::getline(flux, ligne); ++numero) {
        // Without a '#', find returns npos and substr keeps the whole line.
        ligne = ligne.substr(0, ligne.find('#'));
        if (ligne.find_first_not_of(" \t\r") != std::string::npos) lignes.push_back({numero, ligne});
    }
    return lignes;
}

// 17 significant digits are enough to read any finite double back exactly; with sign, point and
// exponent they still fit the 40 characters.
std::string texteDouble(double v, int chiffres) {
    char tampon[40];
    std::snprintf(tampon, sizeof tampon, "%.*g", chiffres, v);
    return tampon;
}

// Sorts its own copy, so the caller's runs stay in the order they were made. It needs at least one
// value. For 3, 1, 10, 2 the sorted middle pair is 2 and 3, giving 2.5.
double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

std::optional<std::vector<positionBanc>> lirePositionsBanc(std::string_view texte, std::string* erreur) {
    std::vector<positionBanc> positions;
    for (const auto& [numero, ligne] : lignesUtiles(texte)) {
        std::istringstream flux(ligne);
        std::string nom;
        std::string reste;
        // The first word is the name; the rest of the line goes to lirePosition whole, blanks
        // included.
        flux >> nom;
        std::getline(flux, reste);
        std::string pourquoi;
        const std::optional<ttab> t = lirePosition(reste, &pourquoi);
        if (!t) {
            signaler(erreur, "line " + std::to_string(numero) + ": " + pourquoi);
            return std::nullopt;
        }
        positions.push_back({nom, *t});
    }
    return positions;
}

std::optional<std::vector<referenceStockee>> lireReferences(std::string_view texte, std::string* erreur) {
    std::vector<referenceStockee> references;
    for (const auto& [numero, ligne] : lignesUtiles(texte)) {
        std::istringstream flux(ligne);
        referenceStockee r;
        std::string prof;
        std::string secondes;
        flux >> r.nom >> prof >> secondes;
        try {
            std::size_t lu = 0;
            r.prof = std::stoi(prof, &lu);
            // stoi stops at the first character it cannot use: "12x" gives 12 with lu at 2 against
            // a size of 3, so the field is refused. A missing field leaves an empty string, on
            // which stoi itself throws, and both cases end in the same error.
            if (lu != prof.size()) throw std::invalid_argument(prof);
            r.secondes = std::stod(secondes, &lu);
            if (lu != secondes.size()) throw std::invalid_argument(secondes);
            // Reads values up to the end of the line; a line with none is accepted, with an empty
            // list.
            for (std::string v; flux >> v;) {
                r.valeurs.push_back(std::stod(v, &lu));
                if (lu != v.size()) throw std::invalid_argument(v);
            }
        } catch (const std::exception&) {
            signaler(erreur, "line " + std::to_string(numero) + ": expected 'name depth seconds value...'");
            return std::nullopt;
        }
        references.push_back(std::move(r));
    }
    return references;
}

std::string ecrireReference(const referenceStockee& r) {
    std::string ligne = r.nom + ' ' + std::to_string(r.prof) + ' ' + texteDouble(r.secondes, 6);
    // The values need all 17 digits for the bitwise comparison after reading back; the time above
    // is only shown and divided, so 6 do.
    for (double v : r.valeurs) ligne += ' ' + texteDouble(v, 17);
    return ligne;
}

mesureTour mesurerTour(const ttab& tableau, int prof, int repetitions, const evaluateurCandidats* evaluer,
                       const compteurTas* tas, double dureeMin) {
    constexpr int plafondEssais = 2000;
    mesureTour m;
    double total = 0;
    // The repetitions asked for are all run, at least one, which mediane relies on. The cap of
    // 2000 only limits the extra runs made to reach dureeMin: with 5 repetitions and 0.2 s, turns
    // of 1 ms go on for about 200 runs.
    for (int r = 0; r < std::max(1, repetitions) || (total < dureeMin && r < plafondEssais); ++r) {
        std::vector<std::optional<double>> valeurs;
        statistiquesRecherche stats;
        // The tour returned does not carry the raw values, so the scorer is wrapped to keep a copy
        // of them on the way. The counts are filled only by valeursRapides; with a scorer supplied
        // they stay at their defaults.
        const evaluateurCandidats noter = [&](const std::vector<ttab>& apres, int p, const suiviTour& suivi) {
            valeurs = evaluer ? (*evaluer)(apres, p, suivi) : valeursRapides(apres, p, &stats);
            return valeurs;
        };
        // A new generator with the same seed makes the draws of every run alike. It is built, and
        // the heap peak reset, before the clock starts, so neither is timed.
        hasard h(1);
        if (tas) tas->remettre();
        const auto debut = std::chrono::steady_clock::now();
        const tourCPU tour = choisirCoupCPU(tableau, prof, 100, h, noter);
        const auto fin = std::chrono::steady_clock::now();
        if (tas) m.picTas = std::max(m.picTas, tas->pic());
        m.essais.push_back(std::chrono::duration<double>(fin - debut).count());
        total += m.essais.back();
        m.valeurs = std::move(valeurs);
        m.stats = stats;
    }
    m.mediane = mediane(m.essais);
    return m;
}

void comparerValeurs(ligneBanc& ligne, const std::vector<double>& attendues) {
    const std::vector<std::optional<double>>& obtenues = ligne.rapide.valeurs;
    // The longer list sets the count, so a value missing on either side is a difference: 12
    // expected against 10 obtained gives 12 compared and at least 2 different.
    ligne.valeursComparees = static_cast<int>(std::max(attendues.size(), obtenues.size()));
    ligne.valeursDifferentes = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(ligne.valeursComparees); ++i) {
        // Comparing bits is stricter than ==: 0.0 and -0.0 differ here. The size tests come first
        // because they guard the indexing, and a candidate whose search failed counts as
        // different.
        const bool egales = i < attendues.size() && i < obtenues.size() && obtenues[i] &&
                            std::bit_cast<std::uint64_t>(*obtenues[i]) == std::bit_cast<std::uint64_t>(attendues[i]);
        if (!egales) ++ligne.valeursDifferentes;
    }
}

std::string rapportTexte(const std::vector<ligneBanc>& lignes) {
    std::ostringstream sortie;
    char tampon[256];
    std::snprintf(tampon, sizeof tampon, "%-10s %5s %5s %11s %13s %9s %11s %9s %9s  %s\n", "position", "depth",
                  "moves", "fast ms", "reference ms", "ratio", "nodes", "table MB", "heap MB", "values");
    sortie << tampon;
    for (const ligneBanc& l : lignes) {
        const std::string reference =
            l.reference ? texteDouble(*l.reference * 1000, 6) + (l.referenceStockee ? "*" : "") : "-";
        // How many times faster the measured turn was: a reference of 2 s against a median of 0.5
        // s gives 4.
        const std::string ratio = l.reference ? texteDouble(*l.reference / l.rapide.mediane, 4) : "-";
        const std::string valeurs = l.valeursComparees == 0 ? "unchecked"
                                    : l.valeursDifferentes == 0
                                        ? "all " + std::to_string(l.valeursComparees) + " equal"
                                        : std::to_string(l.valeursDifferentes) + " of " +
                                              std::to_string(l.valeursComparees) + " DIFFER";
        // A heap peak of 0: the program does not count its allocations.
        const std::string tas =
            l.rapide.picTas ? texteDouble(static_cast<double>(l.rapide.picTas) / (1 << 20), 3) : "-";
        std::snprintf(tampon, sizeof tampon, "%-10s %5d %5d %11.4f %13s %9s %11llu %9.2f %9s  %s\n",
                      l.position.c_str(), l.prof, l.candidats, l.rapide.mediane * 1000, reference.c_str(),
                      ratio.c_str(), static_cast<unsigned long long>(l.rapide.stats.noeuds),
                      static_cast<double>(l.rapide.stats.octetsTable) / (1 << 20), tas.c_str(), valeurs.c_str());
        sortie << tampon;
    }
    // The footnote explains the star put after a stored time, so it appears only when some line is
    // marked as stored.
    if (std::any_of(lignes.begin(), lignes.end(), [](const ligneBanc& l) { return l.referenceStockee; }))
        sortie << "* the reference's time stored with its values, not measured in this run\n";
    return sortie.str();
}

std::string rapportJson(const std::vector<ligneBanc>& lignes) {
    std::ostringstream sortie;
    sortie << "[\n";
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const ligneBanc& l = lignes[i];
        sortie << "  {\"position\": \"" << l.position << "\", \"depth\": " << l.prof << ", \"moves\": " << l.candidats
               << ", \"fast_seconds\": " << texteDouble(l.rapide.mediane, 6) << ", \"runs_seconds\": [";
        for (std::size_t k = 0; k < l.rapide.essais.size(); ++k)
            sortie << (k ? ", " : "") << texteDouble(l.rapide.essais[k], 6);
        // What the table shows as "-" is written as null here, so a reader can tell an absent
        // measure from a zero.
        sortie << "], \"reference_seconds\": " << (l.reference ? texteDouble(*l.reference, 6) : "null")
               << ", \"reference_stored\": " << (l.referenceStockee ? "true" : "false")
               << ", \"ratio\": " << (l.reference ? texteDouble(*l.reference / l.rapide.mediane, 6) : "null")
               << ", \"nodes\": " << l.rapide.stats.noeuds << ", \"evaluations\": " << l.rapide.stats.evaluations
               << ", \"table_bytes\": " << l.rapide.stats.octetsTable
               << ", \"heap_peak_bytes\": " << (l.rapide.picTas ? std::to_string(l.rapide.picTas) : "null")
               << ", \"values_compared\": " << l.valeursComparees
               << ", \"values_differing\": " << l.valeursDifferentes << "}" << (i + 1 < lignes.size() ? "," : "")
               << "\n";
    }
    sortie << "]\n";
    return sortie.str();
}

}  // namespace dames
