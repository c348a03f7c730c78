// The message boxes of one window. Each opens over its window and returns at once:
// what follows the player's answer runs when the answer comes, so that nothing in
// the game waits on a box. While a box is open, its window and the windows it owns
// take no clicks and no keys, as with any modal box; but the window's close box
// still closes the window (and the box with it), which a box modal to the window
// system would refuse. One box at a time: one asked for while another is open
// waits its turn.
#pragma once

#include <deque>
#include <functional>

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

namespace dames {

class boitesFenetre : public QObject {
    Q_OBJECT

public:
    explicit boitesFenetre(QWidget& fenetre);
    ~boitesFenetre() override;

    // The text and a plain OK button; `apres` runs once the box is closed.
    void message(const QString& texte, std::function<void()> apres = {});
    // The text with "Oui" and "Non"; "Non" is the default, and Escape or the box's
    // close box answer it. `reponse` runs with the answer.
    void question(const QString& texte, std::function<void(bool oui)> reponse);

    // The box open now, if any.
    [[nodiscard]] QMessageBox* boite() const { return boite_; }
    // The box open and those waiting go, with nothing done on their answers.
    void fermeTout();
    // The questions, open or waiting, go unanswered: what they asked is settled.
    void retireQuestions();

signals:
    // A box has just opened.
    void ouverture(QMessageBox* boite);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    struct attente {
        QString texte;
        bool question;
        std::function<void(bool)> suite;
    };
    void demande(attente a);
    void ouvreSuivante();
    void repondue(bool oui);
    // Whether `objet`, the receiver of an event, belongs to the window or to a
    // window it owns, other than the box.
    [[nodiscard]] bool dansLaFenetre(const QObject* objet) const;

    QWidget& fenetre_;
    QPointer<QMessageBox> boite_;
    std::function<void(bool)> suite_;
    bool question_ = false;
    std::deque<attente> enAttente_;
};

}  // namespace dames
