/*
 * Turns lost castle health into falling stones. At each level start SetUp splits the standing
 * parts into two queues: a random pick from the upper ones, and the rest. Each damage event
 * compares the share of health lost with the parts already counted as fallen and throws the
 * difference from the first queue, while ThrowAll empties the second one over time in a routine.
 * Both queues hold handles, so a part destroyed while it waits is skipped when its turn comes.
 */
#include "game/bowhold/castle/CastleDamageView.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleSectionDamageView.h"
#include "game/bowhold/castle/SectionPart.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace game::bowhold {

namespace {

/// `share` × `count` truncated, forgiving the float error of shares read from text (0.7f × 100
/// is 69.99999).
int32_t DamageViewShareOf(double share, double count) {
    // The added 1e-4 is far below one part, so it only rescues near misses: 6.9999999 becomes 7,
    // while 2.5 still becomes 2.
    return static_cast<int32_t>(std::floor(share * count + 1e-4));
}

/// Each section's parts, highest first, cut to the upper `heightCoef` of them; concatenated in
/// section order.
std::vector<SectionPart*> DamageViewCandidates(const Castle& castle, float heightCoef) {
    std::vector<SectionPart*> candidates;
    for (const auto& section : castle.Sections()) {
        const CastleSectionDamageView* view = section ? section->DamageView() : nullptr;
        if (view == nullptr)
            continue;
        std::vector<SectionPart*> parts = view->PartsByHeight();
        // Truncation is per section: with 0.8, seven parts leave five (5.6), and a section with a
        // single part offers none. The resize only shrinks the list as long as `heightCoef` stays
        // at or below 1.
        parts.resize(static_cast<size_t>(DamageViewShareOf(heightCoef, double(parts.size()))));
        candidates.insert(candidates.end(), parts.begin(), parts.end());
    }
    return candidates;
}

// Standing parts of every section without the height cut, sorted across the whole castle rather
// than section by section.
std::vector<SectionPart*> DamageViewAllParts(const Castle& castle) {
    std::vector<SectionPart*> all;
    for (const auto& section : castle.Sections()) {
        if (const CastleSectionDamageView* view = section ? section->DamageView() : nullptr) {
            std::vector<SectionPart*> parts = view->PartsByHeight();
            all.insert(all.end(), parts.begin(), parts.end());
        }
    }
    SortByHeightDescending(all);
    return all;
}

/// For i = 0 … n − 1, swaps element i with one drawn uniformly from i … n − 1.
void DamageViewShuffle(std::vector<SectionPart*>& parts, engine::Random& random) {
    const int n = static_cast<int>(parts.size());
    for (int i = 0; i < n; ++i)
        std::swap(parts[size_t(i)], parts[size_t(random.Range(i, n))]);
}

// Draws points in the enclosing cube until one lies in the unit ball, which keeps the distribution
// uniform. The ball fills about 52% of the cube, so about two draws are enough on average.
engine::Vec3 DamageViewInsideUnitSphere(engine::Random& random) {
    for (;;) {
        const engine::Vec3 p(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                             random.Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

}  // namespace

void CastleDamageView::Inject(engine::Optional<engine::SignalBus> signalBus) {
    signalBus_ = std::move(signalBus.value);
}

void CastleDamageView::Awake() {
    if (!castle)
        castle = GetGameObject().GetComponent<game::bowhold::Castle>();
}

void CastleDamageView::Start() {
    // A castle shown outside the level flow (a showcase) has no level to start.
    if (!signalBus_ || !signalBus_->IsDeclared(typeid(levelbased::LevelStarted)))
        return;
    levelStarted_ =
        signalBus_->Subscribe<levelbased::LevelStarted>([this](const auto&) { SetUp(); });
}

void CastleDamageView::SetUp() {
    // The old state goes before the castle is looked up, so an early return leaves the view empty.
    // Resetting the subscription keeps a repeated set-up from counting each hit twice.
    sectionPartsQueue_.clear();
    finalParts_.clear();
    totalPartsAmount_ = 0;
    fallenParts_ = 0;
    damageTaken_.Reset();
    health_ = nullptr;
    const game::bowhold::Castle* owner = castle.Get();
    if (owner == nullptr)
        return;
    std::vector<SectionPart*> candidates = DamageViewCandidates(*owner, heightCoef);
    totalPartsAmount_ = DamageViewShareOf(fallPartsPercent, double(candidates.size()));
    // Shuffling and then keeping the front gives a random choice without duplicates: 20 candidates
    // at 0.7 leave 14.
    DamageViewShuffle(candidates, engine::Engine::Get().GetRandom());
    candidates.resize(static_cast<size_t>(totalPartsAmount_));
    // The shuffle destroyed the height order, and the queue is consumed from its front, so the
    // chosen parts are sorted again.
    SortByHeightDescending(candidates);
    sectionPartsQueue_.assign(candidates.begin(), candidates.end());
    const std::unordered_set<SectionPart*> falling(candidates.begin(), candidates.end());
    for (SectionPart* part : DamageViewAllParts(*owner)) {
        // Takes in both the candidates that were not drawn and the parts below the height cut, so
        // the two queues never share a part.
        if (!falling.contains(part))
            finalParts_.emplace_back(part);
    }
    health_ = owner->Defence ? owner->Defence->damageHandler.Get() : nullptr;
    if (talvo::damage::DamageHandler* health = health_.Get())
        damageTaken_ = health->OnDamageTaken().Subscribe(
            [this](const talvo::damage::HandledDamageInfo&) { OnDamageTaken(); });
}

float CastleDamageView::CurrentPercent() const {
    return totalPartsAmount_ == 0 ? 0.0f : float(fallenParts_) / float(totalPartsAmount_);
}

void CastleDamageView::OnDamageTaken() {
    // With no part chosen there is nothing to knock off (and no share to divide by).
    const talvo::damage::DamageHandler* health = health_.Get();
    if (totalPartsAmount_ == 0 || health == nullptr)
        return;
    // The conversion to double comes before the division, so whole-number health values would not
    // truncate the ratio.
    const double lost = 1.0 - double(health->CurrentHealth()) / double(health->MaxHealth());
    // Counted from the parts fallen so far, so hits too small for a whole part add up.
    const int32_t due = DamageViewShareOf(lost, double(totalPartsAmount_)) - fallenParts_;
    // Regained health makes this negative. Nothing is put back, and no more parts fall until the
    // loss exceeds its earlier peak by enough for another part.
    if (due <= 0)
        return;
    fallenParts_ += due;
    ThrowFrom(sectionPartsQueue_, size_t(due));
}

// `count` is spent on queue entries, not on parts actually thrown: a destroyed part uses up its
// turn, which keeps the queue in step with `fallenParts_`.
void CastleDamageView::ThrowFrom(std::deque<engine::Handle<SectionPart>>& queue, size_t count) {
    for (; count > 0 && !queue.empty(); --count) {
        SectionPart* part = queue.front().Get();
        queue.pop_front();
        if (part != nullptr)
            Throw(*part);
    }
}

void CastleDamageView::Throw(SectionPart& part) {
    engine::Random& random = engine::Engine::Get().GetRandom();
    part.SetActive(true);
    const engine::Vec3 spread(random.Range(-randomAngle, randomAngle),
                              random.Range(-randomAngle, randomAngle),
                              random.Range(-randomAngle, randomAngle));
    // Rotating the unit up vector keeps its length, so the impulse is equally strong at any
    // spread.
    const engine::Vec3 direction = engine::EulerDeg(spread) * engine::kUp;
    if (engine::Rigidbody* body = part.rb.Get()) {
        body->AddForce(direction * force, engine::ForceMode::Impulse);
        body->SetAngularVelocity(DamageViewInsideUnitSphere(random));
    }
    // The tween ends after the delay plus the shrink time, 0.9 s by default, and the part may be
    // destroyed before then. The callback therefore holds a handle and checks it instead of
    // keeping a reference.
    engine::Handle<engine::GameObject> object(&part.GetGameObject());
    engine::Tweens::Scale(part.GetTransform(), 0.1f, disappearTime)
        .SetDelay(timeBeforeDisappear)
        .OnComplete([object] {
            if (engine::GameObject* gone = object.Get())
                gone->SetActive(false);
        });
}

void CastleDamageView::ThrowAll() {
    StartRoutine(FinalThrow());
}

engine::Routine CastleDamageView::FinalThrow() {
    const int32_t steps = std::max(iterationsAmount, 0);
    // With 47 parts and 10 steps, each step throws 4 and the last call throws the remaining 7.
    // With fewer parts than steps this is 0, and everything goes after the full duration.
    const size_t per = steps == 0 ? 0 : finalParts_.size() / size_t(steps);
    const double step = steps == 0 ? 0.0 : double(finalDuration) / double(steps);
    for (int32_t i = 0; i < steps; ++i) {
        ThrowFrom(finalParts_, per);
        co_await engine::WaitForSeconds{step};
    }
    ThrowFrom(finalParts_, finalParts_.size());
}

}  // namespace game::bowhold
