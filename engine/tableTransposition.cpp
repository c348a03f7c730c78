#include "tableTransposition.h"

#include <atomic>
#include <bit>
#include <cstdlib>
#include <limits>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace dames {

namespace {

using mot = std::atomic_ref<std::uint64_t>;

constexpr std::uint64_t motBas(masque m) { return static_cast<std::uint64_t>(m); }
constexpr std::uint64_t motHaut(masque m) { return static_cast<std::uint64_t>(m >> 64); }

std::uint64_t melange(std::uint64_t x) {
    x ^= x >> 31;
    x *= 0x7fb5d329728ea185ULL;
    x ^= x >> 27;
    x *= 0x81dadef4bc2dd44dULL;
    x ^= x >> 33;
    return x;
}

std::uint64_t cle(int prof, bool maxi) { return static_cast<std::uint64_t>(prof) << 1 | (maxi ? 1U : 0U); }

std::uint64_t metaDe(int prof, bool maxi, borne type, const coupRapide* meilleur) {
    std::uint64_t m = static_cast<std::uint64_t>(type) | cle(prof, maxi) << 2;
    if (meilleur) m |= 1ULL << 24 | static_cast<std::uint64_t>(meilleur->depart) << 8 |
                       static_cast<std::uint64_t>(meilleur->arrivee) << 16;
    return m;
}

// The machine's memory in bytes, 0 when it cannot be told.
std::uint64_t memoirePhysique() {
#ifdef __linux__
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long taille = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && taille > 0) return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(taille);
#endif
    return 0;
}

}  // namespace

void tableTransposition::liberer::operator()(entree* e) const {
#ifdef __linux__
    munmap(reinterpret_cast<char*>(e) - decalage, taille);
#else
    std::free(e);
#endif
}

tableTransposition::tableTransposition(int bits)
    : nbEntrees_(std::size_t{1} << bits), bits_(bits), entrees_(nullptr, liberer{0, 0}) {
    // Zeroed pages cost nothing until touched: a large table for a deep search does
    // not delay the start of a shallow one.
#ifdef __linux__
    // Large pages, where the system gives them, spare a fault and a TLB miss per
    // small page touched at random.
    constexpr std::size_t grandePage = std::size_t{2} << 20;
    const std::size_t octets = nbEntrees_ * sizeof(entree);
    const std::size_t taille = octets + grandePage;
    void* memoire = mmap(nullptr, taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memoire == MAP_FAILED) throw std::bad_alloc();
    const auto adresse = reinterpret_cast<std::uintptr_t>(memoire);
    const std::size_t decalage = (grandePage - adresse % grandePage) % grandePage;
    char* debut = static_cast<char*>(memoire) + decalage;
    madvise(debut, octets, MADV_HUGEPAGE);
    entrees_ = std::unique_ptr<entree[], liberer>(reinterpret_cast<entree*>(debut), liberer{decalage, taille});
#else
    void* memoire = std::calloc(nbEntrees_, sizeof(entree));
    if (memoire == nullptr) throw std::bad_alloc();
    entrees_ = std::unique_ptr<entree[], liberer>(static_cast<entree*>(memoire), liberer{0, 0});
#endif
}

std::size_t tableTransposition::place(const position& p, bool maxi) const {
    // The four words multiplied side by side, then mixed once: no chain of mixes.
    const std::uint64_t h = melange(motBas(p.rouges) * 0x9e3779b97f4a7c15ULL ^ motHaut(p.rouges) * 0xc2b2ae3d27d4eb4fULL ^
                                    motBas(p.bleus) * 0x165667b19e3779f9ULL ^ motHaut(p.bleus) * 0xd6e8feb86659fd93ULL ^
                                    (maxi ? 1U : 0U));
    return static_cast<std::size_t>(h >> (64 - bits_));
}

bool tableTransposition::lire(std::size_t place, const position& p, int prof, bool maxi,
                              entreeTrouvee& sortie) const {
    entree& e = entrees_[place];
    const std::uint64_t s1 = mot(e.sequence).load(std::memory_order_acquire);
    if (s1 & 1) return false;
    const std::uint64_t m0 = mot(e.mots[0]).load(std::memory_order_relaxed);
    const std::uint64_t m1 = mot(e.mots[1]).load(std::memory_order_relaxed);
    const std::uint64_t m2 = mot(e.mots[2]).load(std::memory_order_relaxed);
    const std::uint64_t m3 = mot(e.mots[3]).load(std::memory_order_relaxed);
    const std::uint64_t v = mot(e.valeur).load(std::memory_order_relaxed);
    const std::uint64_t meta = mot(e.meta).load(std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_acquire);
    if (mot(e.sequence).load(std::memory_order_relaxed) != s1) return false;

    const borne type = static_cast<borne>(meta & 3);
    if (type == borne::aucune || (meta >> 2 & 1) != (maxi ? 1U : 0U)) return false;
    if (m0 != motBas(p.rouges) || m1 != motHaut(p.rouges) || m2 != motBas(p.bleus) || m3 != motHaut(p.bleus))
        return false;
    sortie.valeur = std::bit_cast<double>(v);
    sortie.type = (meta >> 2 & 0x3f) == cle(prof, maxi) ? type : borne::aucune;
    sortie.avecCoup = (meta >> 24 & 1) != 0;
    sortie.meilleur = {static_cast<std::uint8_t>(meta >> 8), static_cast<std::uint8_t>(meta >> 16)};
    return true;
}

void tableTransposition::ecrire(std::size_t place, const position& p, int prof, bool maxi, double valeur,
                                borne type, const coupRapide* meilleur) {
    entree& e = entrees_[place];
    std::uint64_t s = mot(e.sequence).load(std::memory_order_relaxed);
    // Another thread is writing this entry: let it, the table is only a cache.
    if ((s & 1) || !mot(e.sequence).compare_exchange_strong(s, s + 1, std::memory_order_relaxed)) return;
    std::atomic_thread_fence(std::memory_order_release);
    mot(e.mots[0]).store(motBas(p.rouges), std::memory_order_relaxed);
    mot(e.mots[1]).store(motHaut(p.rouges), std::memory_order_relaxed);
    mot(e.mots[2]).store(motBas(p.bleus), std::memory_order_relaxed);
    mot(e.mots[3]).store(motHaut(p.bleus), std::memory_order_relaxed);
    mot(e.valeur).store(std::bit_cast<std::uint64_t>(valeur), std::memory_order_relaxed);
    mot(e.meta).store(metaDe(prof, maxi, type, meilleur), std::memory_order_relaxed);
    mot(e.sequence).store(s + 2, std::memory_order_release);
}

void tableTransposition::oublierValeurs() {
    constexpr std::uint64_t typeBorne = 3;
    for (std::size_t i = 0; i < nbEntrees_; ++i) {
        entree& e = entrees_[i];
        const std::uint64_t meta = mot(e.meta).load(std::memory_order_relaxed);
        if (static_cast<borne>(meta & typeBorne) == borne::aucune) continue;
        mot(e.valeur).store(std::bit_cast<std::uint64_t>(-std::numeric_limits<double>::infinity()),
                            std::memory_order_relaxed);
        mot(e.meta).store((meta & ~typeBorne) | static_cast<std::uint64_t>(borne::minorant), std::memory_order_relaxed);
    }
}

int bitsTablePourProfondeur(int prof) {
    // A few times the boards stored in a turn of that depth on a busy middle game:
    // a table much larger than its use costs the zeroing of pages touched once.
    if (prof <= 4) return 15;  // 2 MB
    if (prof == 5) return 18;  // 16 MB
    if (prof == 6) return 19;  // 32 MB: a larger one costs more zeroing than it saves
    if (prof <= 8) return 20;  // 64 MB: at depth 8 a larger one saves as much as it costs
    // Deeper, the boards crowd each other out: at depth 9, 512 MB takes 0.7 of the
    // time 64 MB does; at depth 10, 1 GB saves nothing more. Never more than an
    // eighth of the memory the machine has.
    const std::uint64_t memoire = memoirePhysique();
    int bits = 23;
    while (bits > 20 && memoire != 0 && (std::uint64_t{64} << bits) > memoire / 8) --bits;
    return bits;
}

}  // namespace dames
