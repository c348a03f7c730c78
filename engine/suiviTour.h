// How the caller of a computer turn follows it and stops it: plain C++, so that a
// window, a test or a command-line tool can each do it their own way.
#pragma once

#include <cstddef>
#include <functional>
#include <stop_token>

namespace dames {

struct suiviTour {
    // Once a stop is requested the turn ends soon and its result is worthless.
    std::stop_token arret;
    // Candidates scored so far, out of all of them. Called from the searching
    // threads, one call at a time, the count never going down.
    std::function<void(int faits, int total)> progres;
    // The share of the turn's work done, from 0 to 1, never going down: on a deep
    // turn, the boards visited against those the shallower round foretells, so
    // that it moves on while a long board is searched. Called from the searching
    // threads, one call at a time; not at all on a quick turn.
    std::function<void(double part)> travail;
    // A candidate's value, as soon as the board after it has been searched:
    // `candidat` indexes the boards given to the scorer. Called from the searching
    // threads, one call at a time; not for a board whose search failed.
    std::function<void(std::size_t candidat, double valeur)> valeur;
    // A candidate's exact value at a depth short of the turn's, as its search
    // finds it on the way to the turn's own depth: each board is searched less
    // deep first, and a turn cut short is played from the deepest depth every
    // candidate has reached. Called from the searching threads, one call at a
    // time; not at all on a turn too shallow to search anything first.
    std::function<void(std::size_t candidat, int prof, double valeur)> palier = {};

    [[nodiscard]] bool arrete() const { return arret.stop_requested(); }
    void signale(int faits, int total) const {
        if (progres) progres(faits, total);
    }
    void signaleTravail(double part) const {
        if (travail) travail(part);
    }
    void signaleValeur(std::size_t candidat, double v) const {
        if (valeur) valeur(candidat, v);
    }
    void signalePalier(std::size_t candidat, int prof, double v) const {
        if (palier) palier(candidat, prof, v);
    }
};

}  // namespace dames
