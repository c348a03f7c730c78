// How the caller of a computer turn follows it and stops it: plain C++, so that a
// window, a test or a command-line tool can each do it their own way.
#pragma once

#include <functional>
#include <stop_token>

namespace dames {

struct suiviTour {
    // Once a stop is requested the turn ends soon and its result is worthless.
    std::stop_token arret;
    // Candidates scored so far, out of all of them. Called from the searching
    // threads, one call at a time, the count never going down.
    std::function<void(int faits, int total)> progres;

    [[nodiscard]] bool arrete() const { return arret.stop_requested(); }
    void signale(int faits, int total) const {
        if (progres) progres(faits, total);
    }
};

}  // namespace dames
