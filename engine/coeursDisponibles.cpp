#include "coeursDisponibles.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

namespace dames {

namespace {

// The CPUs of the calling thread's affinity mask; nothing when it cannot be read.
// The mask is sized for the CPUs the kernel may have, doubled until it holds them.
std::optional<int> coeursAffinite() {
    for (int taille = 1024; taille <= (1 << 20); taille *= 2) {
        cpu_set_t* masque = CPU_ALLOC(taille);
        if (masque == nullptr) return std::nullopt;
        const std::size_t octets = CPU_ALLOC_SIZE(taille);
        CPU_ZERO_S(octets, masque);
        const bool lu = sched_getaffinity(0, octets, masque) == 0;
        const int n = lu ? CPU_COUNT_S(octets, masque) : 0;
        CPU_FREE(masque);
        if (lu) return n;
        if (errno != EINVAL) return std::nullopt;
    }
    return std::nullopt;
}

// The first line of a small file of the kernel's; empty when it cannot be read.
std::string premiereLigne(const std::string& chemin) {
    std::ifstream f(chemin);
    std::string ligne;
    if (f) std::getline(f, ligne);
    return ligne.size() > 4096 ? std::string() : ligne;
}

// The smallest quota of the process's control group and of those above it, on
// the unified hierarchy (control groups v2); nothing where none is set.
std::optional<int> coeursQuota() {
    std::ifstream groupes("/proc/self/cgroup");
    std::string ligne;
    std::string chemin;
    while (std::getline(groupes, ligne))
        if (ligne.rfind("0::", 0) == 0) chemin = ligne.substr(3);
    if (chemin.empty() || chemin.front() != '/') return std::nullopt;
    std::optional<int> plusPetit;
    for (;;) {
        if (const std::optional<int> n = coeursDuQuota(premiereLigne("/sys/fs/cgroup" + chemin + "/cpu.max")))
            plusPetit = std::min(plusPetit.value_or(*n), *n);
        if (chemin == "/") break;
        chemin.erase(std::max<std::size_t>(chemin.rfind('/'), 1));
    }
    return plusPetit;
}

}  // namespace

std::optional<int> coeursDuQuota(std::string_view cpuMax) {
    const std::size_t blanc = cpuMax.find(' ');
    if (blanc == std::string_view::npos) return std::nullopt;
    const std::string_view quota = cpuMax.substr(0, blanc);
    const std::string_view periode = cpuMax.substr(blanc + 1);
    auto nombre = [](std::string_view texte) -> std::optional<std::uint64_t> {
        std::uint64_t n = 0;
        const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
        if (ec != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
        return n;
    };
    const std::optional<std::uint64_t> q = nombre(quota);
    const std::optional<std::uint64_t> p = nombre(periode);
    if (!q || !p || *p == 0) return std::nullopt;
    const std::uint64_t coeurs = *q / *p + (*q % *p != 0 ? 1 : 0);
    return static_cast<int>(std::clamp<std::uint64_t>(coeurs, 1, std::numeric_limits<int>::max()));
}

int coeursDisponibles() {
    const std::optional<int> affinite = coeursAffinite();
    const std::optional<int> quota = coeursQuota();
    int n = affinite.value_or(quota.value_or(1));
    if (quota) n = std::min(n, *quota);
    return std::max(n, 1);
}

}  // namespace dames
