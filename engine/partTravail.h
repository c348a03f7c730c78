// The share of a deep computer turn's work done, told while its boards are
// searched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dames {

// Board i weighs the boards its shallower round visited, `travail[i]` (the
// largest count: that round failed, and it weighs one). While it is searched its
// part grows with the boards visited against that weight times the growth the
// finished boards showed (at first, a usual one), short of its whole weight until
// it is done. Every part is a whole number of those units, so the shares are
// ratios of exact sums: each one told is at least the one before, below 1 while a
// board is left, and exactly 1 once every board is done. Not for several threads
// at once: its caller holds a lock.
class partTravail {
public:
    explicit partTravail(const std::vector<std::uint64_t>& travail);

    // Board i has visited `noeuds` boards so far: the share to tell.
    [[nodiscard]] double enCours(std::size_t i, std::uint64_t noeuds);

    // Board i is done, having visited `noeuds` boards: the share to tell.
    [[nodiscard]] double fini(std::size_t i, std::uint64_t noeuds);

private:
    [[nodiscard]] double part();

    std::vector<std::uint64_t> poids_;
    std::vector<std::uint64_t> partiel_;  // of each board under way, in the units of the weights
    std::vector<bool> fini_;
    std::uint64_t total_ = 0;
    std::uint64_t faits_ = 0;     // the weights of the boards done
    std::uint64_t enCours_ = 0;   // the parts of the boards under way
    std::uint64_t dit_ = 0;       // the most faits_ + enCours_ has been
    double noeudsFinis_ = 0;      // boards visited by the boards done, for the growth
};

}  // namespace dames
