// Work of the engine's on a thread of its own, so that the windows stay alive
// however long it takes: started on copies of what it needs, abandoned at any
// time, its progress, the values it finds one by one and its result handed over
// on the windows' thread. Only the latest work started is heard of; a result that
// comes after an abandon, or after another start, is thrown away.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <QObject>

#include "suiviTour.h"

namespace dames {

class calculDeFond : public QObject {
    Q_OBJECT

public:
    explicit calculDeFond(QObject* parent = nullptr);
    // Stops every work still running and waits for it: nothing outlives the object.
    ~calculDeFond() override;

    // Runs `travail` on a thread of its own, with a follower that reports to this
    // object and stops when asked; once it returns, `fin` gets its result on the
    // windows' thread: nothing when it failed as a whole. A work under way is
    // abandoned first. `travail` holds copies of all it reads: the thread shares
    // nothing else with the windows.
    template <class T>
    void lance(std::function<std::optional<T>(const suiviTour&)> travail, std::function<void(std::optional<T>)> fin) {
        auto resultat = std::make_shared<std::optional<T>>();
        demarre([travail = std::move(travail), resultat](const suiviTour& suivi) { *resultat = travail(suivi); },
                [resultat, fin = std::move(fin)] { fin(std::move(*resultat)); });
    }

    // Stops the work under way; nothing more is heard of it.
    void abandonne();

    [[nodiscard]] bool enCours() const { return enCours_; }
    // Threads not yet ended, abandoned ones included: each ends soon after its stop.
    [[nodiscard]] int filsVivants() const { return static_cast<int>(calculs_.size()); }

signals:
    // Steps done so far, out of all of them.
    void progression(int faits, int total);
    // The share of the work done, on a long work.
    void partFaite(double part);
    // The value of item `indice` of the work, as soon as it is known.
    void valeurTrouvee(int indice, double valeur);
    // Its value at depth `prof`, short of the work's own, found on the way.
    void palierTrouve(int indice, int prof, double valeur);

    // From a work's thread to the windows' thread, queued, with the number of the
    // work: only plain numbers cross, copied by Qt itself. The result waits in the
    // work's own record, read once its thread has been joined.
    void progresDuFil(int numero, int faits, int total);
    void travailDuFil(int numero, double part);
    void valeurDuFil(int numero, int indice, double valeur);
    void palierDuFil(int numero, int indice, int prof, double valeur);
    void finDuFil(int numero);

private:
    struct calcul {
        int numero;
        // Hands the result over, once the thread has been joined.
        std::function<void()> livre;
        std::jthread fil;
    };

    void demarre(std::function<void(const suiviTour&)> travail, std::function<void()> livre);
    void termine(int numero);

    std::vector<calcul> calculs_;
    int numero_ = 0;  // of the only work still wanted
    bool enCours_ = false;
};

}  // namespace dames
