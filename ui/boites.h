// The message boxes and file dialogs of one window. Each opens over its window and
// returns at once: what follows the player's answer runs when the answer comes, so
// that nothing in the game waits on a box. While one is open, its window and the
// windows it owns take no clicks and no keys, as with any modal box; but the
// window's close box still closes the window (and the box with it), which a box
// modal to the window system would refuse. One at a time: one asked for while
// another is open waits its turn.
#pragma once

#include <deque>
#include <functional>

#include <QDialog>
#include <QFileDialog>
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
    // `dialogue`, made for the window and taken over; `choisi` runs with the file
    // chosen, nothing if none is.
    void fichier(QFileDialog* dialogue, std::function<void(const QString& chemin)> choisi);

    // The box open now, if any.
    [[nodiscard]] QMessageBox* boite() const { return qobject_cast<QMessageBox*>(ouverte_.data()); }
    // The box or dialog open now, if any.
    [[nodiscard]] QDialog* ouverte() const { return ouverte_; }
    // The box open and those waiting go, with nothing done on their answers.
    void fermeTout();
    // The questions, open or waiting, go unanswered: what they asked is settled.
    void retireQuestions();

signals:
    // A box has just opened.
    void ouverture(QMessageBox* boite);
    // A file dialog has just opened.
    void ouvertureFichier(QFileDialog* dialogue);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    enum class genre { message, question, fichier };
    struct attente {
        genre quoi;
        QString texte;
        QPointer<QFileDialog> dialogue;
        std::function<void(QDialog&)> suite;  // reads the answer off the box closed
    };
    void demande(attente a);
    void ouvreSuivante();
    [[nodiscard]] QDialog* cree(const attente& a);
    void repondue();
    // The one open goes, its answer never acted on.
    void retire();
    // Whether `objet`, the receiver of an event, belongs to the window or to a
    // window it owns, other than the box or dialog and its own.
    [[nodiscard]] bool dansLaFenetre(const QObject* objet) const;

    QWidget& fenetre_;
    QPointer<QDialog> ouverte_;
    genre quoi_ = genre::message;
    std::function<void(QDialog&)> suite_;
    std::deque<attente> enAttente_;
};

}  // namespace dames
