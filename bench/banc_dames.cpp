// banc-dames: the benchmark run on its own positions and stored reference, with
// the heap peak of each turn, which only a program that counts all its
// allocations can tell.
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "piloteBanc.h"

// Every allocation of the program is counted, so that the heap peak of a turn can be
// told: each block carries its size in front of it.
namespace {
std::atomic<std::size_t> tasCourant{0};
std::atomic<std::size_t> tasPic{0};
std::atomic<std::size_t> tasDepart{0};
constexpr std::size_t entete = alignof(std::max_align_t);

void* allouer(std::size_t n) {
    void* bloc = std::malloc(n + entete);
    if (bloc == nullptr) throw std::bad_alloc();
    *static_cast<std::size_t*>(bloc) = n;
    const std::size_t courant = tasCourant += n;
    std::size_t pic = tasPic.load(std::memory_order_relaxed);
    while (courant > pic && !tasPic.compare_exchange_weak(pic, courant)) {
    }
    return static_cast<char*>(bloc) + entete;
}

void liberer(void* p) noexcept {
    if (p == nullptr) return;
    void* bloc = static_cast<char*>(p) - entete;
    tasCourant -= *static_cast<std::size_t*>(bloc);
    std::free(bloc);
}
}  // namespace

void* operator new(std::size_t n) { return allouer(n); }
void* operator new[](std::size_t n) { return allouer(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allouer(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { liberer(p); }
void operator delete[](void* p) noexcept { liberer(p); }
void operator delete(void* p, std::size_t) noexcept { liberer(p); }
void operator delete[](void* p, std::size_t) noexcept { liberer(p); }

int main(int argc, char** argv) {
    using namespace dames;
    const compteurTas tas{[] {
                              tasPic = tasCourant.load();
                              tasDepart = tasCourant.load();
                          },
                          [] { return tasPic.load() - tasDepart.load(); }};
    const programmeBanc programme{"banc-dames", DAMES_BANC_DIR "/positions.txt", DAMES_BANC_DIR "/reference.txt",
                                  &tas, DAMES_BANC_DIR "/.."};
    try {
        return executerBanc(std::vector<std::string>(argv + 1, argv + argc), programme, std::cout, std::cerr);
    } catch (const erreurBanc& e) {
        std::cerr << "banc-dames: " << e.message << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "banc-dames: " << e.what() << '\n';
        return 2;
    }
}
