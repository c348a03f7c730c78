// The arrival cache: a marble's end holes, generated once and kept while the holes
// they rest on stay as they were.
#include "interne.h"

namespace dames {

// Sound: a marble's landings depend on no hole but those the generator looked at
// (`lus`), so those found on one board hold on any board that agrees with it on
// every one of them.
masque chercheur::etat::arrivees(int ply, masque occupes, int depart) {
    cacheArrivees& c = caches_[static_cast<std::size_t>(ply)];
    const auto d = static_cast<std::size_t>(depart);
    auto& ici = c.reponses[d];
    auto retenir = [&](const cacheArrivees::reponseBille& r) {
        const std::size_t s = c.recent[d] ^ 1U;
        ici[s] = r;
        c.recent[d] = static_cast<std::uint8_t>(s);
        return r.arrivees;
    };
    // This ply's two last answers, the most recent first.
    for (std::size_t essai = 0; essai < 2; ++essai) {
        const std::size_t s = c.recent[d] ^ essai;
        if (ici[s].vautPour(occupes)) {
            c.recent[d] = static_cast<std::uint8_t>(s);
            return ici[s].arrivees;
        }
    }
    // The same side's board two half-moves up, where this one comes from.
    if (ply >= 2) {
        for (const auto& r : caches_[static_cast<std::size_t>(ply) - 2].reponses[d])
            if (r.vautPour(occupes)) return retenir(r);
    }
    ++stats_.generations;
    if (!c.octetsPrets) {
        remplirOctets(c.octets, occupes);
        c.octetsPrets = true;
    } else {
        // A board of this ply differs from the one before by a move or two.
        changerOctets(c.octets, c.octetsDe ^ occupes);
    }
    c.octetsDe = occupes;
    masque lus = 0;
    const masque arr = arriveesBille(c.octets, occupes, depart, &lus);
    return retenir({occupes, lus, arr});
}

}  // namespace dames
