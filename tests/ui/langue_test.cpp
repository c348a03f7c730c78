// The game in English for those who choose it: every text has its translation, the
// words the windows build say in French what the engine says, and the windows read
// English once it is chosen, then French again, every text as it was.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QXmlStreamReader>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "aideJeu.h"
#include "aidesFenetres.h"
#include "fichierPartie.h"
#include "fichiers/erreurFichier.h"
#include "fichiersSpeciaux.h"
#include "generateur.h"
#include "jugement.h"
#include "langueJeu.h"
#include "listeAnalyse.h"
#include "messageTraduit.h"
#include "motsJeu.h"
#include "reglagesRetenus.h"
#include "valeurEnMots.h"

namespace dames::test {
namespace {

QStringList lignesDe(const char* chemin) {
    QFile f(QString::fromUtf8(chemin));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The %1, %2… of a text, in order.
QStringList marques(const QString& texte) {
    QStringList m;
    for (const QRegularExpressionMatch& r : QRegularExpression(QStringLiteral("%\\d")).globalMatch(texte)) m << r.captured();
    m.sort();
    return m;
}

// lupdate, as the build runs it, brings a copy of the .ts up to the sources: no text
// may then be unfinished, left over or without its translation, and each
// translation has its source's %n.
TEST(Traductions, EveryTextOfTheSourcesHasItsEnglish) {
    QStringList lupdate = lignesDe(DAMES_TRADUCTIONS_LUPDATE);
    ASSERT_GE(lupdate.size(), 1);
    QTemporaryDir dossier;
    const QString ts = dossier.filePath(QStringLiteral("dames-chinoises_en.ts"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(DAMES_TS), ts));
    QFile(ts).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString programme = lupdate.takeFirst();
    QProcess p;
    p.start(programme, lupdate << QStringLiteral("@" DAMES_TRADUCTIONS_SOURCES) << QStringLiteral("-ts") << ts);
    ASSERT_TRUE(p.waitForFinished(-1));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    QFile f(ts);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    int messages = 0;
    QString contexte, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) contexte = xml.readElementText();
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() != QLatin1String("translation")) continue;
        ++messages;
        SCOPED_TRACE((contexte + QStringLiteral(": ") + source).toStdString());
        EXPECT_TRUE(xml.attributes().value(QLatin1String("type")).isEmpty())
            << xml.attributes().value(QLatin1String("type")).toString().toStdString();
        const QString traduction = xml.readElementText();
        EXPECT_FALSE(traduction.isEmpty());
        EXPECT_EQ(marques(traduction), marques(source)) << traduction.toStdString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " line " << xml.lineNumber();
    EXPECT_GT(messages, 200) << "the texts of the windows and the engine's marked ones";
}

// The words the windows build from the engine's results read in French exactly as
// the engine's own, which dames-cli prints: a value's, a move's judgement at every
// band of chances, tied or proven, and each grade.
TEST(MotsJeu, InFrenchTheWindowsWordsAreTheEngines) {
    for (int camp : {rouge, bleu})
        for (int prof : {0, 1, 2, 4, 10})
            for (double v : {0.0, 1.0, -1.0, 4217234567890.12, -4e12, 1e22, 2e22, 11e22, -1e24, -10e24, -3e22,
                             -1.0000000000000001e25, 1e22 + 2097152}) {
                SCOPED_TRACE(testing::Message() << v << " for " << camp << " at depth " << prof);
                EXPECT_EQ(motsValeur(v, camp, prof).toStdString(), valeurEnMots(v, camp, prof));
            }
    // Blue's opening moves, valued across the scale of chances (even, slight, plain
    // and clear, for either side: each value found on the model's own curve, so
    // that a curve fitted again still gives every band), two of them alike,
    // proven, one failed.
    const ttab avant = tableauDepart();
    const tcoups coups = coupsPossibles(avant, bleu);
    std::vector<ttab> apres;
    for (int i = 0; i < coups.nb_coups(); ++i) apres.push_back(coups.coups[static_cast<std::size_t>(i)].tableauApres);
    std::set<QString> genres;
    for (int prof : {2, 3}) {
        const auto valeurPour = [&](int pourcent) {
            double bas = -1e21, haut = 1e21;  // the chances rise with the value
            for (int k = 0; k < 200; ++k) {
                const double milieu = (bas + haut) / 2;
                (enPourcent(chancesDeGain(milieu, avant, bleu, prof)) < pourcent ? bas : haut) = milieu;
            }
            return haut;
        };
        std::vector<std::optional<double>> valeurs;
        for (int pourcent : {55, 55, 66, 78, 95, 34, 22, 5}) valeurs.emplace_back(valeurPour(pourcent));
        for (double v : {3e22, -2e24}) valeurs.emplace_back(v);
        valeurs.emplace_back(std::nullopt);
        ASSERT_LE(valeurs.size(), apres.size());
        apres.resize(valeurs.size());
        const std::vector<jugementCoup> j = jugerCoups(avant, bleu, prof, valeurs, apres);
        ASSERT_EQ(j.size(), valeurs.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "value " << valeurs[i].value_or(-0.5) << " at depth " << prof);
            const QString mots = motsJugement(j[i], valeurs[i].value_or(0), bleu, prof);
            EXPECT_EQ(mots.toStdString(), j[i].mots);
            EXPECT_EQ(texteGrade(j[i].grade).toStdString(), nomGrade(j[i].grade));
            genres.insert(mots.section(QLatin1Char(' '), 0, 0));
        }
    }
    for (const char* genre : {"égal", "léger", "avantage", "net", "bleu", "non"})
        EXPECT_TRUE(genres.contains(QString::fromUtf8(genre))) << genre << ": a kind of words the values above miss";
    for (gradeCoup g : {gradeCoup::meilleur, gradeCoup::imprecision, gradeCoup::erreur, gradeCoup::gaffe})
        EXPECT_EQ(texteGrade(g).toStdString(), nomGrade(g));
}

// The engine's messages of files, models with their values nested, read in French
// exactly as the engine writes them, and in English wholly translated.
TEST(MessagesTraduits, InFrenchTheyAreTheEnginesAndInEnglishEveryPartIsTranslated) {
    const char* const fautifs[] = {
        "",
        "Partie de dames chinoises, format 1\njoueurs : robots\n",
        "Partie de dames chinoises, format 1\nprofondeur : 11\n",
        "1. Bleu (13,4)(12,4)\n2. Bleu (13,5)(12,5)\n",
        "1. Bleu (13,4)(12,4)\n\x1b[2J\n",
    };
    std::vector<messageTraduisible> messages;
    for (const char* texte : fautifs) {
        erreurFichierPartie erreur;
        ASSERT_FALSE(lirePartie(texte, &erreur));
        messages.push_back(erreur.raison);
    }
    for (causeFichier cause : {causeFichier::introuvable, causeFichier::tropGrand, causeFichier::disquePlein,
                               causeFichier::autre}) {
        erreurFichier e;
        e.cause = cause;
        e.borne = 256 * 1024;
        e.numero = 71;
        messages.push_back(enMessage(e));
    }
    for (const messageTraduisible& m : messages) {
        SCOPED_TRACE(m.enFrancais());
        EXPECT_EQ(traduit(m).toStdString(), m.enFrancais());
    }
    ASSERT_TRUE(regleLangue(*QCoreApplication::instance(), QStringLiteral("en"), QStringLiteral(DAMES_QM)));
    const std::vector<QString> anglais = [&] {
        std::vector<QString> a;
        for (const messageTraduisible& m : messages) a.push_back(traduit(m));
        return a;
    }();
    regleLangue(*QCoreApplication::instance(), QStringLiteral("fr"), QStringLiteral(DAMES_QM));
    EXPECT_EQ(anglais[0], QStringLiteral("the file is empty"));
    EXPECT_EQ(anglais[2], QStringLiteral("setting “profondeur”: “11”, expected a number from 1 to 10"))
        << "the file's own words, its settings' names, stay as the file writes them";
    EXPECT_EQ(anglais[3], QStringLiteral("it is Rouge's turn, not Bleu's"));
    EXPECT_EQ(anglais[6], QStringLiteral("the file is larger than 256 KiB"));
    EXPECT_EQ(anglais[8], QStringLiteral("system error no. 71"));
    for (std::size_t i = 0; i < messages.size(); ++i)
        EXPECT_NE(anglais[i].toStdString(), messages[i].enFrancais()) << "no message left in French";
}


// Every text the windows show, keyed by where it is: titles, labels, buttons,
// choices, tooltips, what a screen reader is told, the lists' headers and cells,
// menus, the help. The log and the labels of the computer's moves, always hidden,
// for the game's developers, are no texts of the game's.
using textesFenetres = std::map<QString, QString>;

void releve(QWidget& w, const QString& ou, textesFenetres& t) {
    for (const char* cache : {"Memo1", "Label2", "Label3"})
        if (w.objectName() == QLatin1String(cache) && qobject_cast<TForm2*>(w.parentWidget())) return;
    const auto note = [&](const QString& quoi, const QString& texte) {
        if (!texte.trimmed().isEmpty()) t[ou + QLatin1Char(':') + quoi] = texte;
    };
    if (w.isWindow()) note(QStringLiteral("titre"), w.windowTitle());
    note(QStringLiteral("bulle"), w.toolTip());
    note(QStringLiteral("nom"), w.accessibleName());
    note(QStringLiteral("description"), w.accessibleDescription());
    if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&w)) {
        note(QStringLiteral("nom accessible"), i->text(QAccessible::Name));
        note(QStringLiteral("description accessible"), i->text(QAccessible::Description));
    }
    if (auto* l = qobject_cast<QLabel*>(&w)) note(QStringLiteral("texte"), l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(&w)) note(QStringLiteral("texte"), b->text());
    if (auto* c = qobject_cast<QComboBox*>(&w))
        for (int i = 0; i < c->count(); ++i) note(QStringLiteral("choix %1").arg(i), c->itemText(i));
    if (auto* x = qobject_cast<QTextBrowser*>(&w)) note(QStringLiteral("texte"), x->toPlainText());
    if (auto* m = qobject_cast<QMenu*>(&w))
        for (const QAction* a : m->actions()) note(QStringLiteral("action ") + a->objectName(), a->text());
    if (auto* v = qobject_cast<QAbstractItemView*>(&w); v && v->model()) {
        const QAbstractItemModel& m = *v->model();
        for (int c = 0; c < m.columnCount(); ++c) {
            note(QStringLiteral("colonne %1").arg(c), m.headerData(c, Qt::Horizontal).toString());
            note(QStringLiteral("bulle colonne %1").arg(c), m.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
            for (int r = 0; r < m.rowCount(); ++r)
                for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)})
                    note(QStringLiteral("%1,%2,%3").arg(r).arg(c).arg(role), m.index(r, c).data(role).toString());
        }
    }
    int rang = 0;
    for (QObject* o : w.children()) {
        auto* e = qobject_cast<QWidget*>(o);
        if (!e) continue;
        const QString nom = e->objectName().isEmpty()
                                ? QLatin1String(e->metaObject()->className()) + QString::number(rang)
                                : e->objectName();
        ++rang;
        releve(*e, ou + QLatin1Char('/') + nom, t);
    }
}

// A text that reads the same in both languages: the game's name, numbers, holes,
// keys and signs, the languages' own names, and the words both share.
bool neutre(const QString& texte) {
    QString reste = texte;
    for (const char* commun : {"Dames chinoises", "Français", "English", "Chances", "second", "Version", "Ctrl", "Tab"})
        reste.remove(QString::fromUtf8(commun));
    return !reste.contains(QRegularExpression(QStringLiteral("\\p{L}{3,}")));
}

// What a text in English must never hold: French letters, quotes and words.
bool sembleFrancais(const QString& texte) {
    static const QRegularExpression francais(
        QStringLiteral("[éèêàçùœ«»]|\\b(le|la|les|des|du|une|est|sur|dans|pour|avec|coups?|partie)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QString reste = texte;
    reste.remove(QStringLiteral("Dames chinoises")).remove(QStringLiteral("Français"));
    return reste.contains(francais);
}

// The game looked at whole in the language of the moment: the start window and its
// help; a game of two people, one move played, its lists shown, an analysis, a
// review, the help, a question and a file that is no game; then back to the start.
textesFenetres regarde(fenetres& f, const std::string& fichierVide, const QString& non) {
    textesFenetres t;
    boites b(f, [&](QMessageBox& m) {
        const QString ici = QStringLiteral("boite %1").arg(t.size());
        t[ici] = m.text();
        for (const QAbstractButton* bouton : m.buttons()) t[ici + QLatin1Char('/') + bouton->text()] = bouton->text();
    });
    b.reponse = non;
    QApplication::setActiveWindow(&f.Form1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f.Form1));
    QTest::keyClick(&f.Form1, Qt::Key_F1);
    releve(f.Form1, QStringLiteral("Form1"), t);
    if (auto* aide = f.Form1.findChild<aideJeu*>()) aide->close();

    lance(f, "Button1", true);
    cliqueChemin(f, {{13, 4}, {12, 4}});
    coupTermine(f);
    QTest::mouseClick(f.de2<QPushButton>("Button6"), Qt::LeftButton);
    QTest::mouseClick(f.de2<QPushButton>("Button8"), Qt::LeftButton);
    QTest::mouseClick(f.Form2.analyse().findChild<QPushButton*>(QStringLiteral("Analyser")), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.Form2.meneur().analyseEnCours(); }, 30000));
    QTest::mouseClick(f.Form2.findChild<QPushButton*>(QStringLiteral("Revoir")), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.Form2.meneur().revueEnCours(); }, 30000));
    touche(f, Qt::Key_F1);
    QTest::mouseClick(f.de2<QPushButton>("Button7"), Qt::LeftButton);  // "Nouvelle partie": asks, and is told no
    f.Form2.ouvreFichier(fichierVide, f.Form2.boites());
    releve(f.Form2, QStringLiteral("Form2"), t);
    f.Form2.close();
    return t;
}

// English once "Langue" says so, at once, every window, and kept with the choices:
// no text left in French; then French again, every text as it was, to the letter.
TEST(Langue, TheWindowsReadEnglishOnceChosenThenFrenchAgainEveryTextAsItWas) {
    dossierEssai d;
    const std::string vide = d.fichier("vide.dames", "");
    fenetres f;
    suitLangueChoisie(f.Form1, *QCoreApplication::instance(), QStringLiteral(DAMES_QM));
    fichierReglages retenus(d.nom("dames-chinoises.conf"));
    retientLesChoix(f.Form1, retenus);
    auto* langue = f.de1<QComboBox>("ComboBox1");
    ASSERT_NE(langue, nullptr);
    EXPECT_EQ(f.Form1.langue(), QStringLiteral("fr")) << "French by default";
    f.de1<QSpinBox>("SpinEdit1")->setValue(1);  // as each game below is begun
    // The other language by the keyboard, in the start window: Qt tells every
    // window as soon as the events are next seen to.
    const auto choisit = [&](Qt::Key touche, const char* code, const char* jeuContreOrdinateur) {
        QApplication::setActiveWindow(&f.Form1);
        langue->setFocus();
        QTest::keyClick(langue, touche);
        EXPECT_EQ(f.Form1.langue(), QLatin1String(code));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return f.de1<QPushButton>("Button2")->text() == QString::fromUtf8(jeuContreOrdinateur); }));
        EXPECT_EQ(retenus.choix().langue, code) << "kept with the choices";
    };
    const textesFenetres fr = regarde(f, vide, QStringLiteral("Non"));
    choisit(Qt::Key_Down, "en", "Human against computer");
    const textesFenetres en = regarde(f, vide, QStringLiteral("No"));
    choisit(Qt::Key_Up, "fr", "Jeu humain contre ordinateur");
    const textesFenetres encore = regarde(f, vide, QStringLiteral("Non"));

    EXPECT_GT(fr.size(), 300u);
    for (const auto& [ou, texte] : fr) {
        SCOPED_TRACE(ou.toStdString() + " = " + texte.toStdString());
        ASSERT_TRUE(en.contains(ou) || ou.startsWith(QLatin1String("boite "))) << "gone in English";
        if (en.contains(ou)) {
            const QString& anglais = en.at(ou);
            if (anglais == texte) {
                EXPECT_TRUE(neutre(texte)) << "left in French";
            }
            EXPECT_FALSE(sembleFrancais(anglais)) << anglais.toStdString();
        }
        EXPECT_EQ(encore.contains(ou) ? encore.at(ou) : QStringLiteral("(none)"), texte) << "French again";
    }
    EXPECT_EQ(encore.size(), fr.size());
    EXPECT_EQ(en.size(), fr.size());
    EXPECT_EQ(en.at(QStringLiteral("Form2/Button2:texte")), QStringLiteral("Move done"));
}

}  // namespace
}  // namespace dames::test
