#include "reponsesPrevues.h"

#include <algorithm>

#include "analyse.h"
#include "generateur.h"

namespace dames {

// On games of people who are not the computer (banc-reflexion --ranking on the
// tuning games 1 to 6, 119 moves), ranking at depth 3 puts the person's move
// first 46 times in 100 and among the first two 74 times, the first three 83;
// depth 1 puts it first 50 times but among the first two only 67, depth 2 45
// and 72, and deeper does worse (depth 4: 32 and 49). At depth 3 it takes some
// milliseconds, nothing beside a reply deep enough to be worth thinking ahead.
int profondeurClassement(int profmax) { return std::clamp(profmax, 1, 3); }

std::optional<std::vector<ttab>> plateauxAPrevoir(const ttab& tableau, int camp, int profondeur,
                                                  const suiviTour& suivi) {
    const std::optional<analyseCoups> analyse = analyser(tableau, camp, profondeur, valeursDuJeu, suivi);
    if (!analyse) return std::nullopt;
    std::vector<ttab> plateaux;
    for (const ligneAnalyse& l : analyse->lignes) {
        const ttab& apres = l.coup.tableauApres;
        if (gagne(apres) != 0 || std::find(plateaux.begin(), plateaux.end(), apres) != plateaux.end()) continue;
        plateaux.push_back(apres);
    }
    return plateaux;
}

reponsesPrevues::reponsesPrevues(const ttab& tableau, int camp, int profmax, evaluateurCandidats evaluer)
    : tableau_(tableau), camp_(camp), profmax_(profmax), evaluer_(std::move(evaluer)) {}

std::optional<notesTour> reponsesPrevues::penser(std::stop_token arret, const ecoutePrevision& ecoute) {
    bool classees = false;
    {
        const std::lock_guard verrou(verrou_);
        gardee_.reset();  // a turn that kept a reply and was left: the thinking is free again
        classees = prevues_.has_value();
    }
    // Step 1. The person's moves ranked, once for the position.
    if (!classees) {
        const std::optional<std::vector<ttab>> plateaux =
            plateauxAPrevoir(tableau_, camp_, profondeurClassement(profmax_), suiviTour{arret, {}, {}, {}});
        if (!plateaux) return std::nullopt;
        const std::lock_guard verrou(verrou_);
        prevues_.emplace();
        for (const ttab& apres : *plateaux) prevues_->push_back({apres, std::nullopt});
    }

    // Step 2. The replies in that order, each scored as its turn will score it.
    while (!arret.stop_requested()) {
        const std::optional<std::size_t> rang = suivante();
        if (!rang) return std::nullopt;
        const std::size_t k = *rang;
        ttab apres;
        std::shared_ptr<avancementTour> avancement;
        {
            const std::lock_guard verrou(verrou_);
            apres = (*prevues_)[k].apres;
            avancement = avancement_;
        }
        suiviTour ensuite = ecoute.suivi ? ecoute.suivi(k) : suiviTour{};
        ensuite.arret = arret;
        const suiviTour suivi = avancement->suivi(ensuite);
        std::optional<notesTour> notes;
        try {
            notes = noterCandidats(apres, profmax_, evaluer_, suivi);
        } catch (...) {
            // As on the turn itself: what escapes every candidate's guard is the
            // whole turn failing, and red then has no move to offer.
            notes = notesTour{};
        }
        const bool arretee = arret.stop_requested();
        bool gardee = false;
        {
            const std::lock_guard verrou(verrou_);
            enCours_.reset();
            avancement_.reset();
            if (!arretee) (*prevues_)[k].notes = notes;
            gardee = gardee_ == k;
        }
        if (arretee) return std::nullopt;
        if (ecoute.prete) ecoute.prete(k);
        if (gardee) return notes;
    }
    return std::nullopt;
}

std::optional<std::size_t> reponsesPrevues::suivante() {
    const std::lock_guard verrou(verrou_);
    if (gardee_ || !prevues_) return std::nullopt;
    std::optional<std::size_t> rang = prefere_ ? rangDe(*prefere_) : std::nullopt;
    if (!rang || (*prevues_)[*rang].notes) {
        const auto libre = std::find_if(prevues_->begin(), prevues_->end(), [](const prevue& p) { return !p.notes; });
        if (libre == prevues_->end()) return std::nullopt;
        rang = static_cast<std::size_t>(libre - prevues_->begin());
    }
    enCours_ = rang;
    const std::size_t candidats = coupsPossibles((*prevues_)[*rang].apres, couleur_cpu).coups.size();
    avancement_ = std::make_shared<avancementTour>(candidats, profmax_);
    return rang;
}

void reponsesPrevues::prefere(const ttab& apres) {
    const std::lock_guard verrou(verrou_);
    prefere_ = apres;
}

std::optional<std::size_t> reponsesPrevues::rangDe(const ttab& apres) const {
    if (!prevues_) return std::nullopt;
    const auto trouvee =
        std::find_if(prevues_->begin(), prevues_->end(), [&](const prevue& p) { return p.apres == apres; });
    if (trouvee == prevues_->end()) return std::nullopt;
    return static_cast<std::size_t>(trouvee - prevues_->begin());
}

reponsesPrevues::reponse reponsesPrevues::garde(const ttab& apres) {
    const std::lock_guard verrou(verrou_);
    const std::optional<std::size_t> rang = rangDe(apres);
    if (!rang) return {};
    const prevue& p = (*prevues_)[*rang];
    if (p.notes) return {etatReponse::prete, *rang, p.notes, nullptr};
    if (enCours_ != rang) return {etatReponse::absente, *rang, std::nullopt, nullptr};
    gardee_ = rang;
    return {etatReponse::enCours, *rang, std::nullopt, avancement_};
}

std::optional<notesTour> reponsesPrevues::notes(const ttab& apres) const {
    const std::lock_guard verrou(verrou_);
    const std::optional<std::size_t> rang = rangDe(apres);
    if (!rang) return std::nullopt;
    return (*prevues_)[*rang].notes;
}

std::optional<std::size_t> reponsesPrevues::rangGarde() const {
    const std::lock_guard verrou(verrou_);
    return gardee_;
}

std::size_t reponsesPrevues::prevues() const {
    const std::lock_guard verrou(verrou_);
    return prevues_ ? prevues_->size() : 0;
}

std::size_t reponsesPrevues::pretes() const {
    const std::lock_guard verrou(verrou_);
    if (!prevues_) return 0;
    return static_cast<std::size_t>(
        std::count_if(prevues_->begin(), prevues_->end(), [](const prevue& p) { return p.notes.has_value(); }));
}

}  // namespace dames
