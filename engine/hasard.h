// The random draws of the computer's turn.
#pragma once

#include <cstdint>
#include <random>

namespace dames {

// A source of uniform integers from 0 to n - 1.
class tirage {
public:
    virtual ~tirage() = default;
    [[nodiscard]] virtual int Random(int n) = 0;
};

// The game's generator, seeded once: from a high-resolution clock at start-up, or
// from a given seed so that a turn can be replayed.
class hasard final : public tirage {
public:
    explicit hasard(std::uint64_t graine);
    [[nodiscard]] static std::uint64_t graineHorloge();
    [[nodiscard]] int Random(int n) override;

private:
    std::mt19937_64 moteur_;
};

}  // namespace dames
