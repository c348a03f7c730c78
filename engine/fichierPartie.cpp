/*
 * Reads the text of a saved game into settings and a replayed game, and writes such a text back.
 * Reading goes from bytes to trimmed lines, then the header, the moves and a replay by the game
 * itself, and each stage takes what the one before returned. The stages share one lecture, which
 * keeps a single fault. A stage that gives up signals there before it returns nothing, except for
 * a list of moves without a header, which returns nothing and leaves no fault. The lines are views
 * into the caller's text, so that text must stay alive while it is read.
 */
#include "fichierPartie.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>
#include <vector>

#include "notation.h"
#include "texte.h"

namespace dames {

namespace {

// Tested after the exact header has failed to match, so a line that starts this way names another
// format, and what follows the prefix is quoted in the message.
constexpr std::string_view prefixeFormat = "Partie de dames chinoises, format ";
constexpr std::string_view exempleCoup = "« 1. Bleu (13,4)(12,4) »";
// The UTF-8 byte order mark. Left in place, it would make the first line match neither the header
// nor a move, since it is not a digit.
constexpr std::string_view marqueOrdre = "\xEF\xBB\xBF";

// Written by ecrirePartie and compared byte for byte by the reader, so changing either wording
// makes files already saved unreadable.
constexpr std::string_view joueursDeux = "humain contre humain";
constexpr std::string_view joueursOrdinateur = "humain contre ordinateur";

std::string_view nomCamp(int camp) { return camp == rouge ? "Rouge" : "Bleu"; }

// The inverse of nomCamp, exact to the letter: "bleu" or "BLEU" names no side.
std::optional<int> campNomme(std::string_view nom) {
    if (nom == "Bleu") return bleu;
    if (nom == "Rouge") return rouge;
    return std::nullopt;
}

// Line ends are not blanks here; lignesEcrites removes them itself before it trims.
bool estBlanc(char c) { return c == ' ' || c == '\t'; }
bool estChiffre(char c) { return c >= '0' && c <= '9'; }

std::string_view sansBlancs(std::string_view t) {
    while (!t.empty() && estBlanc(t.front())) t.remove_prefix(1);
    while (!t.empty() && estBlanc(t.back())) t.remove_suffix(1);
    return t;
}

// Outside text quoted in a message, between quotation marks.
messageTraduisible citerTexte(std::string_view t) {
    return traduisible("dames::fichierPartie", DAMES_TRADUISIBLE("dames::fichierPartie", "« %1 »"), {brut(citer(t))});
}

// A model of the reader's messages, with its values.
messageTraduisible modele(const char* texte, std::vector<messageTraduisible> valeurs = {}) {
    return traduisible("dames::fichierPartie", texte, std::move(valeurs));
}

// Where the text stops being text: the first control byte other than a tab or a
// line end (a carriage return counts only before a line feed), or the first byte
// that begins no well-formed UTF-8 character or a C1 control character. The whole
// size when there is none.
std::size_t premierOctetFautif(std::string_view t) {
    // The index returned is that of a character's first byte, and stepping by whole characters
    // keeps continuation bytes from being taken for starts.
    std::size_t i = 0;
    while (i < t.size()) {
        const std::optional<caractereUtf8> c = lireCaractere(t, i);
        if (!c) return i;
        const char32_t p = c->point;
        // A carriage return as the very last byte is accepted too, and testing for the end first
        // keeps t[i + 1] inside the text. "a\r\nb" passes, while "a\rb" stops at index 1.
        const bool finDeLigne = p == '\n' || (p == '\r' && (i + 1 == t.size() || t[i + 1] == '\n'));
        if ((p < 0x20 && p != '\t' && !finDeLigne) || (p >= 0x7f && p <= 0x9f)) return i;
        i += c->longueur;
    }
    return t.size();
}

messageTraduisible octetFautif(unsigned char octet) {
    constexpr const char* chiffres = "0123456789abcdef";
    // The high four bits give the first digit and the low four the second: 27 splits into 1 and
    // 11, written 0x1b.
    const std::string hexa = {'0', 'x', chiffres[octet >> 4], chiffres[octet & 15]};
    return octet < 0x80 ? modele(DAMES_TRADUISIBLE("dames::fichierPartie",
                                                   "caractère de contrôle %1 : ce n'est pas un fichier texte"),
                                 {brut(hexa)})
                        : modele(DAMES_TRADUISIBLE("dames::fichierPartie",
                                                   "octet %1 hors de l'UTF-8 : ce n'est pas un fichier texte"),
                                 {brut(hexa)});
}

// A whole number in [min, max] written in decimal, nothing else.
std::optional<int> nombre(std::string_view t, int min, int max) {
    int n = 0;
    // from_chars skips no blanks and takes no plus sign, and it reports overflow through ec. It
    // stops quietly at the first character that is no digit, so fin must be the end of the text:
    // "12a" is refused, "007" is read as 7.
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || ec != std::errc{} || fin != t.data() + t.size() || n < min || n > max) return std::nullopt;
    return n;
}

// What reading has found so far, and the first fault.
struct lecture {
    // Empty as long as nothing is wrong; lirePartie tests this, not the missing result, to know
    // whether to stop.
    std::optional<erreurFichierPartie> faute;

    void signale(std::size_t ligne, messageTraduisible raison) {
        if (faute) return;
        const std::string message = raison.enFrancais();
        faute = erreurFichierPartie{ligne, ligne == 0 ? message : "ligne " + std::to_string(ligne) + " : " + message,
                                    std::move(raison)};
    }
};

// The settings of a file with a first line, as far as its first move.
class lecteurReglages {
public:
    // Reads one "clé : valeur" line; false, with the fault signalled, if it is none.
    bool lit(std::string_view texte, std::size_t numero, lecture& l) {
        // The first colon splits the line, so a value may itself contain colons, and blanks around
        // either part don't count.
        const std::size_t deuxPoints = texte.find(':');
        if (deuxPoints == std::string_view::npos) {
            l.signale(numero, modele(DAMES_TRADUISIBLE("dames::fichierPartie",
                                                       "%1 n'est ni un réglage « clé : valeur » ni un coup comme %2"),
                                     {citerTexte(texte), brut(std::string(exempleCoup))}));
            return false;
        }
        const std::string_view cle = sansBlancs(texte.substr(0, deuxPoints));
        const std::string_view valeur = sansBlancs(texte.substr(deuxPoints + 1));
        const auto quel = rang(cle);
        if (!quel) {
            l.signale(
                numero,
                modele(DAMES_TRADUISIBLE(
                           "dames::fichierPartie",
                           "réglage %1 inconnu : ceux d'une partie sont joueurs, commence, profondeur et difficulté"),
                       {citerTexte(cle)}));
            return false;
        }
        // Told by index and not by spelling, so "difficulte" after "difficulté" is also a repeat,
        // reported under the accented name.
        if (vus_[*quel]) {
            l.signale(numero, modele(DAMES_TRADUISIBLE("dames::fichierPartie", "réglage « %1 » donné deux fois"),
                                     {brut(std::string(noms[*quel]))}));
            return false;
        }
        vus_[*quel] = true;
        if (!prend(*quel, valeur)) {
            l.signale(numero, modele(DAMES_TRADUISIBLE("dames::fichierPartie", "réglage « %1 » : %2, attendu %3"),
                                     {brut(std::string(noms[*quel])), citerTexte(valeur), attendu(*quel)}));
            return false;
        }
        return true;
    }

    // The settings once all are read; the first one missing signalled against the
    // file's first line otherwise.
    std::optional<treglages> fin(std::size_t premiereLigne, lecture& l) const {
        // Checked in the order of noms, whatever order the file used: a header followed directly
        // by a move is told that "joueurs" is missing.
        for (std::size_t i = 0; i < noms.size(); ++i)
            if (!vus_[i]) {
                l.signale(premiereLigne,
                          modele(DAMES_TRADUISIBLE("dames::fichierPartie", "il manque le réglage « %1 »"),
                                 {brut(std::string(noms[i]))}));
                return std::nullopt;
            }
        return reglages_;
    }

private:
    // The position in this table is the setting's number in rang, attendu, prend and vus_. Moving
    // or adding a name means changing all four together, along with the literal 3 in rang.
    static constexpr std::array<std::string_view, 4> noms{"joueurs", "commence", "profondeur", "difficulté"};
    // What setting `quel` takes, as its message says it.
    static messageTraduisible attendu(std::size_t quel) {
        switch (quel) {
            case 0:
                return modele(DAMES_TRADUISIBLE("dames::fichierPartie",
                                                "« humain contre humain » ou « humain contre ordinateur »"));
            case 1: return modele(DAMES_TRADUISIBLE("dames::fichierPartie", "« Bleu » ou « Rouge »"));
            case 2: return entre(borneProfondeur);
            default: return entre(borneDifficulte);
        }
    }
    static messageTraduisible entre(tborne b) {
        return modele(DAMES_TRADUISIBLE("dames::fichierPartie", "un nombre de %1 à %2"),
                      {brut(std::to_string(b.minimum)), brut(std::to_string(b.maximum))});
    }

    static std::optional<std::size_t> rang(std::string_view cle) {
        // The spelling without the accent is accepted as well; other names must match byte for
        // byte.
        if (cle == "difficulte") return 3;
        for (std::size_t i = 0; i < noms.size(); ++i)
            if (cle == noms[i]) return i;
        return std::nullopt;
    }

    // Stores the value and returns true, or returns false and leaves reglages_ as it was. The
    // default case is reached for index 3, the last that rang can return.
    bool prend(std::size_t quel, std::string_view valeur) {
        switch (quel) {
            case 0:
                if (valeur != joueursDeux && valeur != joueursOrdinateur) return false;
                reglages_.mode = valeur == joueursOrdinateur;
                return true;
            case 1: {
                const std::optional<int> camp = campNomme(valeur);
                // The file names a colour but the setting says whether the human begins, so the
                // two are compared. If couleur_humain is blue, "commence : Rouge" stores false.
                if (camp) reglages_.commencer = *camp == reglages_.couleur_humain;
                return camp.has_value();
            }
            case 2: {
                const std::optional<int> p = nombre(valeur, borneProfondeur.minimum, borneProfondeur.maximum);
                if (p) reglages_.profmax = *p;
                return p.has_value();
            }
            default: {
                const std::optional<int> d = nombre(valeur, borneDifficulte.minimum, borneDifficulte.maximum);
                if (d) reglages_.difficulte = *d;
                return d.has_value();
            }
        }
    }

    treglages reglages_;
    std::array<bool, 4> vus_{};
};

// A move line, "N. Camp (l,c)(l,c)...", the `attendu`-th of the file.
std::optional<coupJoue> lireCoup(std::string_view texte, std::size_t attendu, std::size_t numero, lecture& l) {
    // In "12. Bleu (13,4)(12,4)", pos stops at 2 on the point, the number is "12", finCamp is 4
    // and the path is "(13,4)(12,4)".
    std::size_t pos = 0;
    while (pos < texte.size() && estChiffre(texte[pos])) ++pos;
    if (pos == 0 || pos == texte.size() || texte[pos] != '.') {
        l.signale(numero, modele(DAMES_TRADUISIBLE("dames::fichierPartie", "%1 n'est pas un coup comme %2"),
                                 {citerTexte(texte), brut(std::string(exempleCoup))}));
        return std::nullopt;
    }
    const std::string_view ecrit = texte.substr(0, pos);
    std::size_t n = 0;
    const auto [fin, ec] = std::from_chars(ecrit.data(), ecrit.data() + ecrit.size(), n);
    // Moves must be numbered 1, 2, 3 without gap or repeat. A number too large for size_t fails
    // through ec and gets the same message as a wrong one.
    if (ec != std::errc{} || n != attendu) {
        l.signale(numero, modele(DAMES_TRADUISIBLE("dames::fichierPartie", "coup numéro %1 au lieu du numéro %2"),
                                 {citerTexte(ecrit), brut(std::to_string(attendu))}));
        return std::nullopt;
    }
    // The blank after the point is optional, but the one after the side is required: "1.Bleu
    // (13,4)(12,4)" reads, whereas "1. Bleu(13,4)(12,4)" gives "Bleu(13,4)(12,4)" as an unknown
    // side. With nothing after the point, the side is empty and refused the same way.
    const std::string_view reste = sansBlancs(texte.substr(pos + 1));
    std::size_t finCamp = 0;
    while (finCamp < reste.size() && !estBlanc(reste[finCamp])) ++finCamp;
    const std::optional<int> camp = campNomme(reste.substr(0, finCamp));
    if (!camp) {
        l.signale(numero, modele(DAMES_TRADUISIBLE("dames::fichierPartie", "camp %1 inconnu : Bleu ou Rouge"),
                                 {citerTexte(reste.substr(0, finCamp))}));
        return std::nullopt;
    }
    const std::string_view ecritChemin = sansBlancs(reste.substr(finCamp));
    if (ecritChemin.empty()) {
        l.signale(numero,
                  modele(DAMES_TRADUISIBLE("dames::fichierPartie", "il manque le chemin du coup, comme (13,4)(12,4)")));
        return std::nullopt;
    }
    const std::optional<std::vector<trouLu>> chemin = lireChemin(ecritChemin);
    if (!chemin) {
        l.signale(numero, modele(DAMES_TRADUISIBLE(
                                     "dames::fichierPartie",
                                     "chemin %1 illisible : jusqu'à 17 trous (ligne,colonne), comme (13,4)(12,4)"),
                                 {citerTexte(ecritChemin)}));
        return std::nullopt;
    }
    // Holes past the grid make no move record: the move is refused as the referee
    // refuses holes off the star.
    const std::optional<tcoup> coup = versCoup(*chemin);
    if (!coup) {
        l.signale(numero, modele(DAMES_TRADUISIBLE("dames::fichierPartie", "coup incorrect, %1 ne peut pas jouer %2"),
                                 {brut(std::string(nomCamp(*camp))), citerTexte(ecritChemin)}));
        return std::nullopt;
    }
    // The move is well written at this point, no more: whose turn it is and whether the path is
    // legal are settled by the replay in lirePartie.
    return coupJoue{*camp, *coup};
}

// refus.joueur is the side whose turn it was and coup.camp the side the file wrote. A game already
// won leaves the switch and takes the final return, which also gives the function a value on every
// path.
messageTraduisible messageRefus(const coupRefuse& refus, const coupJoue& coup) {
    switch (refus.raison) {
        case raisonRefus::pasSonTour:
            return modele(DAMES_TRADUISIBLE("dames::fichierPartie", "c'est à %1 de jouer, pas à %2"),
                          {brut(std::string(nomCamp(refus.joueur))), brut(std::string(nomCamp(coup.camp)))});
        case raisonRefus::coupIllegal:
            return modele(DAMES_TRADUISIBLE("dames::fichierPartie", "coup incorrect, %1 ne peut pas jouer %2"),
                          {brut(std::string(nomCamp(coup.camp))), brut(coup2String(coup.chemin))});
        case raisonRefus::partieGagnee:
            break;
    }
    return modele(DAMES_TRADUISIBLE("dames::fichierPartie", "la partie est déjà finie : %1 a gagné au coup d'avant"),
                  {brut(std::string(nomCamp(refus.gagnant)))});
}

// A fault must already be recorded, because it is dereferenced without a test. A null erreur means
// the caller does not want the reason.
std::optional<partieLue> echoue(const lecture& l, erreurFichierPartie* erreur) {
    if (erreur) *erreur = *l.faute;
    return std::nullopt;
}

// Step 1. The bytes: a size within reason, text throughout. A byte order mark is
// dropped from `texte`.
bool octetsLisibles(std::string_view& texte, lecture& l) {
    // The size comes first, so the scans below run on a text of bounded length.
    if (texte.size() > tailleMaxFichierPartie) {
        l.signale(0, modele(DAMES_TRADUISIBLE("dames::fichierPartie",
                                              "le fichier fait plus de %1 Kio : ce n'est pas une partie"),
                            {brut(std::to_string(tailleMaxFichierPartie / 1024))}));
        return false;
    }
    if (texte.starts_with(marqueOrdre)) texte.remove_prefix(marqueOrdre.size());
    const std::size_t fautif = premierOctetFautif(texte);
    if (fautif == texte.size()) return true;
    const auto avant = static_cast<std::size_t>(std::count(texte.begin(), texte.begin() + fautif, '\n'));
    l.signale(avant + 1, octetFautif(static_cast<unsigned char>(texte[fautif])));
    return false;
}

// Step 2. The lines that hold something, numbered from 1, blanks and line ends trimmed.
struct ligneEcrite {
    // The texte of a line is never empty, which lireEntete relies on when it calls front().
    std::size_t numero;
    std::string_view texte;
};

std::vector<ligneEcrite> lignesEcrites(std::string_view texte) {
    std::vector<ligneEcrite> lignes;
    for (std::size_t debut = 0, numero = 1; debut <= texte.size(); ++numero) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        std::string_view t = texte.substr(debut, fin - debut);
        // This must precede the trimming: a carriage return left at the end would shield the
        // blanks before it.
        if (t.ends_with('\r')) t.remove_suffix(1);
        t = sansBlancs(t);
        if (!t.empty()) lignes.push_back({numero, t});
        debut = fin + 1;
    }
    return lignes;
}

// Steps 3 and 4. The first line, the format or straight away a move, and the
// settings after the format, up to the first move, which `suivante` is left on.
// Nothing, and no fault, for a copied list.
std::optional<treglages> lireEntete(const std::vector<ligneEcrite>& lignes, std::size_t& suivante, lecture& l) {
    // Needs at least one line; lirePartie turns away an empty list beforehand. When the first line
    // starts with a digit, suivante stays 0 so that this same line is read as the first move.
    const ligneEcrite& premiere = lignes.front();
    suivante = 0;
    if (premiere.texte == enteteFichierPartie) {
        lecteurReglages lecteur;
        // A line starting with a digit ends the settings, so no setting name may begin with one.
        for (suivante = 1; suivante < lignes.size() && !estChiffre(lignes[suivante].texte.front()); ++suivante)
            if (!lecteur.lit(lignes[suivante].texte, lignes[suivante].numero, l)) return std::nullopt;
        return lecteur.fin(premiere.numero, l);
    }
    if (premiere.texte.starts_with(prefixeFormat)) {
        l.signale(premiere.numero,
                  modele(DAMES_TRADUISIBLE("dames::fichierPartie", "format %1 inconnu : ce jeu lit le format 1"),
                         {citerTexte(premiere.texte.substr(prefixeFormat.size()))}));
    } else if (!estChiffre(premiere.texte.front())) {
        l.signale(premiere.numero, modele(DAMES_TRADUISIBLE("dames::fichierPartie",
                                                            "ce n'est pas une partie de dames chinoises : la première "
                                                            "ligne est %1 au lieu de « %2 » ou d'un coup comme %3"),
                                          {citerTexte(premiere.texte), brut(std::string(enteteFichierPartie)),
                                           brut(std::string(exempleCoup))}));
    }
    return std::nullopt;
}

}  // namespace

std::string ligneCoup(std::size_t numero, const coupJoue& coup) {
    return std::to_string(numero) + ". " + std::string(nomCamp(coup.camp)) + " " + coup2String(coup.chemin);
}

// On success the game returned has every move of the file played; on any fault nothing is
// returned, even if earlier moves were good.
std::optional<partieLue> lirePartie(std::string_view texte, erreurFichierPartie* erreur) {
    lecture l;
    if (!octetsLisibles(texte, l)) return echoue(l, erreur);
    const std::vector<ligneEcrite> lignes = lignesEcrites(texte);
    if (lignes.empty()) {
        l.signale(0, modele(DAMES_TRADUISIBLE("dames::fichierPartie", "le fichier est vide")));
        return echoue(l, erreur);
    }
    std::size_t suivante = 0;
    std::optional<treglages> reglages = lireEntete(lignes, suivante, l);
    if (l.faute) return echoue(l, erreur);

    // Step 5. The moves, as far as the first line that is none.
    std::vector<coupJoue> coups;
    // Runs parallel to coups and gives the file line of each move, which differs from its rank. In
    // a file from ecrirePartie the header, four settings and an empty line come first, so
    // numeros[0] is 7.
    std::vector<std::size_t> numeros;
    for (; suivante < lignes.size(); ++suivante) {
        const ligneEcrite& courante = lignes[suivante];
        const std::optional<coupJoue> coup = lireCoup(courante.texte, coups.size() + 1, courante.numero, l);
        // Leaves the loop rather than the function: the fault is held in l while the moves already
        // read are still replayed.
        if (!coup) break;
        coups.push_back(*coup);
        numeros.push_back(courante.numero);
    }
    // A copied list: two people, begun by the side of its first move.
    if (!reglages) {
        reglages = treglages{};
        // With no move read, the first line was itself faulty; the default then serves only for a
        // replay of nothing before the error is returned.
        if (!coups.empty()) reglages->commencer = coups.front().camp == reglages->couleur_humain;
    }

    // Step 6. The moves before any fault replayed: a move refused among them is
    // the first fault of the file.
    partieLue lue{*reglages, partie{}};
    if (const std::optional<coupRefuse> refus = lue.jeu.rejoue(*reglages, coups)) {
        l.faute.reset();
        l.signale(numeros[refus->indice], messageRefus(*refus, coups[refus->indice]));
    }
    if (l.faute) return echoue(l, erreur);
    return lue;
}

// Each label here must stay equal to a name in lecteurReglages, and the four must all be written,
// since the reader refuses a file that lacks one. The empty line before the moves is for the eye;
// the reader skips it.
std::string ecrirePartie(const treglages& reglages, const partie& jeu) {
    std::string texte(enteteFichierPartie);
    texte += "\njoueurs : ";
    texte += reglages.mode ? joueursOrdinateur : joueursDeux;
    texte += "\ncommence : ";
    // premierJoueur gives back the side that prend had turned into a yes or no, so the colour is
    // what the file keeps.
    texte += nomCamp(reglages.premierJoueur());
    texte += "\nprofondeur : " + std::to_string(reglages.profmax);
    texte += "\ndifficulté : " + std::to_string(reglages.difficulte);
    texte += "\n\n";
    const std::vector<coupJoue> coups = jeu.coupsJoues();
    // Ranks start at 1 because lireCoup expects the number of moves already read plus one.
    for (std::size_t i = 0; i < coups.size(); ++i) texte += ligneCoup(i + 1, coups[i]) + '\n';
    return texte;
}

}  // namespace dames
