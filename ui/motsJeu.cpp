/*
 * Words a side, a value, a move's chances or its grade as text for the windows. Each string is
 * looked up through Qt's translate at the call, under the one context "dames::motsJeu", and
 * nothing is kept, so a text asked for again follows the translators then installed. motsJugement
 * hands proven results to motsValeur and words the rest from the chances; both name sides through
 * nomCampMots.
 */
#include "motsJeu.h"

#include <algorithm>

#include <QCoreApplication>

#include "valeurEnMots.h"

namespace dames {

QString textePourcent(int chances) { return QCoreApplication::translate("dames::motsJeu", "%1 %").arg(chances); }

QString nomCampMots(int camp) {
    return camp == rouge ? QCoreApplication::translate("dames::motsJeu", "rouge")
                         : QCoreApplication::translate("dames::motsJeu", "bleu");
}

QString motsValeur(double valeur, int camp, int profondeur) {
    const QString nom = nomCampMots(camp);
    const sensValeur sens = sensDe(valeur, profondeur);
    switch (sens.nature) {
    case natureValeur::gain:
        // Singular and plural are separate strings, each translated whole; a count of 0 or 1 takes
        // the singular. The first arg fills %1, the second %2.
        return (sens.coups > 1 ? QCoreApplication::translate("dames::motsJeu", "%1 gagne en %2 coups")
                               : QCoreApplication::translate("dames::motsJeu", "%1 gagne en %2 coup"))
            .arg(nom)
            .arg(sens.coups);
    case natureValeur::perte:
        return (sens.coups > 1 ? QCoreApplication::translate("dames::motsJeu", "%1 perd en %2 coups")
                               : QCoreApplication::translate("dames::motsJeu", "%1 perd en %2 coup"))
            .arg(nom)
            .arg(sens.coups);
    case natureValeur::motifPerdant:
        return QCoreApplication::translate("dames::motsJeu", "forme interdite du but %1 (comptée perdue)").arg(nom);
    case natureValeur::ordinaire: break;
    }
    // Zero is told apart first: the test below would give it to a side, blue when `camp` is red.
    if (valeur == 0) return QCoreApplication::translate("dames::motsJeu", "équilibre");
    // The value is seen from `camp`: positive favours it, negative the other side. With blue and
    // -3, false == false holds and red is named; with red and -3, blue is.
    return QCoreApplication::translate("dames::motsJeu", "avantage %1")
        .arg(nomCampMots((valeur > 0) == (camp == rouge) ? rouge : bleu));
}

namespace {

// The race told beside moves of one value, as the engine words it in French.
QString motsDeLaCourse(int course) {
    course = std::max(course, 0);
    return course > 1 ? QCoreApplication::translate("dames::motsJeu", " (%1 rangs à parcourir)").arg(course)
                      : QCoreApplication::translate("dames::motsJeu", " (%1 rang à parcourir)").arg(course);
}

}  // namespace

QString motsJugement(const jugementCoup& j, double valeur, int camp, int profondeur) {
    if (!j.notee) return QCoreApplication::translate("dames::motsJeu", "non évaluée");
    QString mots;
    // A proven result or a forbidden shape goes before the chances, which are then not read.
    if (sensDe(valeur, profondeur).nature != natureValeur::ordinaire) {
        mots = motsValeur(valeur, camp, profondeur);
    } else {
        const penchantChances p = penchantDe(j.chances, camp);
        const QString favori = nomCampMots(p.favori);
        switch (p.ecart) {
        case ecartChances::egal: mots = QCoreApplication::translate("dames::motsJeu", "égal"); break;
        case ecartChances::leger:
            mots = QCoreApplication::translate("dames::motsJeu", "léger avantage %1").arg(favori);
            break;
        case ecartChances::avantage:
            mots = QCoreApplication::translate("dames::motsJeu", "avantage %1").arg(favori);
            break;
        case ecartChances::net: mots = QCoreApplication::translate("dames::motsJeu", "net avantage %1").arg(favori); break;
        }
    }
    if (j.exAequo) mots += motsDeLaCourse(j.course);
    return mots;
}

QString texteGrade(gradeCoup grade) {
    switch (grade) {
    case gradeCoup::meilleur: return QCoreApplication::translate("dames::motsJeu", "meilleur");
    case gradeCoup::imprecision: return QCoreApplication::translate("dames::motsJeu", "imprécision");
    case gradeCoup::erreur: return QCoreApplication::translate("dames::motsJeu", "erreur");
    // Leaves for the return below, which also serves a value outside the enumeration.
    case gradeCoup::gaffe: break;
    }
    return QCoreApplication::translate("dames::motsJeu", "gaffe");
}

}  // namespace dames
