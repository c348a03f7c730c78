// Running a piece of work where its memory and stack can be watched: in a child
// process stopped after a bounded time, or on a thread whose stack is painted
// beforehand so that the deepest point it reached can be read afterwards.
#pragma once

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace dames::test {

struct surveillance {
    bool toujoursEnCours = false;  // still running when the time ran out, and stopped then
    int statut = 0;                // waitpid's status when it ended by itself
    double secondes = 0;
    long pointeMemoireKo = 0;      // peak resident memory (VmHWM, or ru_maxrss once ended)
    long pileKo = 0;               // the main thread's stack as last seen (VmStk)

    [[nodiscard]] bool finiSansFaute() const { return !toujoursEnCours && WIFEXITED(statut) && WEXITSTATUS(statut) == 0; }
};

// One "Name:   1234 kB" line of /proc/<pid>/status, or -1.
inline long champStatut(pid_t pid, const std::string& nom) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind(nom + ":", 0) == 0) return std::strtol(ligne.c_str() + nom.size() + 1, nullptr, 10);
    return -1;
}

// Runs `travail` in a child process. Ends it with SIGKILL after `limite` seconds if
// it has not ended by itself; either way reports what it was seen to use.
inline surveillance surveiller(const std::function<void()>& travail, double limite) {
    using horloge = std::chrono::steady_clock;
    const auto debut = horloge::now();
    const pid_t pid = fork();
    if (pid == 0) {
        travail();
        _exit(0);
    }
    surveillance s;
    if (pid < 0) {
        s.statut = -1;
        return s;
    }
    for (;;) {
        rusage usage{};
        const pid_t fini = wait4(pid, &s.statut, WNOHANG, &usage);
        s.secondes = std::chrono::duration<double>(horloge::now() - debut).count();
        if (fini == pid) {
            s.pointeMemoireKo = usage.ru_maxrss;
            return s;
        }
        if (const long hwm = champStatut(pid, "VmHWM"); hwm > 0) s.pointeMemoireKo = hwm;
        if (const long pile = champStatut(pid, "VmStk"); pile > 0) s.pileKo = pile;
        if (s.secondes >= limite) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    s.toujoursEnCours = true;
    kill(pid, SIGKILL);
    waitpid(pid, &s.statut, 0);
    return s;
}

// Runs `travail` on a thread with a stack of `taille` bytes painted with one byte
// value, and returns how deep into it the work reached, in bytes.
inline std::size_t pileUtilisee(const std::function<void()>& travail, std::size_t taille = std::size_t{64} << 20) {
    constexpr unsigned char peinture = 0xA7;
    void* base = mmap(nullptr, taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return 0;
    std::memset(base, peinture, taille);
    pthread_attr_t attributs;
    pthread_attr_init(&attributs);
    pthread_attr_setstack(&attributs, base, taille);
    pthread_t fil;
    auto lancer = [](void* t) -> void* {
        (*static_cast<const std::function<void()>*>(t))();
        return nullptr;
    };
    std::size_t utilisee = 0;
    if (pthread_create(&fil, &attributs, lancer, const_cast<std::function<void()>*>(&travail)) == 0) {
        pthread_join(fil, nullptr);
        // The stack grows downwards: the first byte from the bottom that lost its
        // paint marks the deepest point.
        const auto* octets = static_cast<const unsigned char*>(base);
        std::size_t i = 0;
        while (i < taille && octets[i] == peinture) ++i;
        utilisee = taille - i;
    }
    pthread_attr_destroy(&attributs);
    munmap(base, taille);
    return utilisee;
}

}  // namespace dames::test
