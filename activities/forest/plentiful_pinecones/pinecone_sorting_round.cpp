// The body of every round: the cones drop and are judged as they land (ConeFilter), then the
// round is cheered, rewarded with flowers and cleared (Cleanup).
#include <random>
#include <stdexcept>

#include "activities/forest/plentiful_pinecones/basket_controller.h"
#include "activities/forest/plentiful_pinecones/i_sortable_basket_object.h"
#include "activities/forest/plentiful_pinecones/plentiful_pinecones_activity.h"
#include "activities/forest/shared/forest_actor_operations.h"
#include "core/di/di_context_provider.h"
#include "core/util/g_debug.h"
#include "engine/content/instantiate.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "interaction/actors/i_actor.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_activity_actors.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::PlentifulPinecones {

namespace {
using ::Core::Util::GDebug::GDebug;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;
// With 6 cones the boundary stands for about 0.4 + 6 * 0.15 + 1.0 + 1.5 = 3.8 seconds, and the
// hints start 1.5 seconds before it falls.
constexpr float kBoundaryLeadSeconds = 0.4f;
constexpr float kSpawnPauseSeconds = 0.15f;
constexpr float kHintsAfterSpawnSeconds = 1.0f;
constexpr float kBoundaryAfterHintsSeconds = 1.5f;
constexpr float kCelebrationSeconds = 2.5f;
constexpr float kDisposePauseSeconds = 0.2f;
constexpr float kBasketShrinkSeconds = 0.25f;
constexpr float kFlyOutDistance = 3.5f;
constexpr float kFlyOutHeight = 0.33f;
constexpr float kFlyOutSeconds = 0.5f;
// Compared for equality with the number of finished rounds, so the third finish gets the large
// cheer and the fourth is back to medium.
constexpr int kLargeCheerRound = 3;

// Returns 0 to n - 1 and needs n of at least 1, since the distribution's lower bound may not
// exceed its upper one. The generator is seeded once and then reused.
int RandomBelow(int n) {
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}
}  // namespace

// Integer division gives each size its base share and the remainder is dealt out one by one from
// the front: 8 cones in 3 sizes give base 2, remainder 2 and counts 3, 3, 2.
std::vector<int> PlentifulPineconesActivity::ConeFilter_SplitValue(int value, int numberOfSizes) {
    if (numberOfSizes < 1)
        throw std::invalid_argument("Number of sizes should be greater than zero");
    const int base = value / numberOfSizes;
    const int remainder = value - numberOfSizes * base;
    std::vector<int> counts(numberOfSizes, base);
    for (int i = 0; i < remainder; ++i) ++counts[i];
    return counts;
}

// A size that is switched off takes no share: with large and small on and 5 cones, the result
// holds the large template three times, then the small one twice. With no size on, the split
// throws and SpawnObjects catches it.
std::vector<engine::SceneObject*> PlentifulPineconesActivity::ConeFilter_GetLevelCones() {
    const auto& round = GetLevelConfig();
    // Large first: the first (possibly larger) count goes to the largest size of the round.
    const bool include[3] = {round.includeLarge, round.includeMedium, round.includeSmall};
    engine::SceneObject* templates[3] = {_largePinePrefab.get(), _mediumPinePrefab.get(),
                                         _smallPinePrefab.get()};
    const int sizes = include[0] + include[1] + include[2];
    const auto split = ConeFilter_SplitValue(round.conesCount, sizes);
    std::vector<engine::SceneObject*> cones;
    std::size_t next = 0;
    _currentRoundObjectsToBeSortedNumber = 0;
    for (int i = 0; i < 3; ++i) {
        if (!include[i]) continue;
        const int count = split[next++];
        cones.insert(cones.end(), count, templates[i]);
        _currentRoundObjectsToBeSortedNumber += count;
    }
    return cones;
}

// Asks the cones themselves on each call rather than keeping a tally, so a cone that no longer
// reports itself as sorted stops counting. Registered actors without the component are passed
// over.
std::vector<ISortableBasketObject*> PlentifulPineconesActivity::ConeFilter_CorrectlySortedObjects()
    const {
    std::vector<ISortableBasketObject*> sorted;
    for (auto* actor : GetActors()) {
        auto* object = actor ? actor->ActorObject() : nullptr;
        auto* cone = object ? object->GetComponent<ISortableBasketObject>() : nullptr;
        if (cone && cone->IsSortedInsideTheCorrectBasket()) sorted.push_back(cone);
    }
    return sorted;
}

std::vector<ISortableBasketObject*>
PlentifulPineconesActivity::ConeFilter_CorrectlySortedObjectsOfSize(SortableSize size) const {
    std::vector<ISortableBasketObject*> sorted;
    for (auto* cone : ConeFilter_CorrectlySortedObjects())
        if (cone->GetSortableSize() == size) sorted.push_back(cone);
    return sorted;
}

// Runs on entering the state and again on reactivation, so an interrupted round starts over with
// new cones. The disposal and the basket resets are started but not awaited.
void PlentifulPineconesActivity::ConeFilter_PopulateCones() {
    ConeFilter_Cleanup();
    for (auto& basket : _baskets)
        if (auto* b = basket.get()) b->ResetBasket().Forget();
    StartCoroutine(SpawnObjects());
}

// Being a coroutine, it can be stopped at its pauses by StopAllCoroutines in Deactivate;
// DeactivateAll then lowers the boundary that a stopped run would leave up.
engine::Routine PlentifulPineconesActivity::SpawnObjects() {
    SetPineconeBoundaryState(true);
    co_await engine::WaitForSeconds{kBoundaryLeadSeconds};
    MakeAllVorboSurprised(_surpriseTransform.get(), false);
    std::vector<engine::SceneObject*> templates;
    try {
        templates = ConeFilter_GetLevelCones();
    } catch (const std::invalid_argument& e) {
        // Nothing will drop: the walls go at once rather than at the next deactivation.
        GDebug::LogError(e.what(), this);
        SetPineconeBoundaryState(false);
        co_return;
    }
    // DisposeCones was started before the lead pause and waits 0.2 seconds against 0.4 here, so it
    // has already taken the old cones out of this list. A lead shorter than the disposal pause
    // would drop them undisposed.
    _allSortableObjects.clear();
    const std::vector<engine::Ref<engine::Transform>>* trees[3] = {
        &_treeSpawnPoints_01, &_treeSpawnPoints_02, &_treeSpawnPoints_03};
    auto* container = _container ? _container->Container() : nullptr;
    for (auto* original : templates) {
        if (!original) continue;
        auto* parent = _pineHolder.get();
        auto* copy = container ? container->InstantiateTemplate(original, parent)
                               : engine::Instantiate(original, parent);
        // One of the three lists is drawn for each cone and its first point is used; without one,
        // the copy stays where instantiation placed it.
        const auto& points = *trees[RandomBelow(3)];
        if (!points.empty() && points.front())
            copy->transform()->SetPosition(points.front()->position());
        auto* cone = copy->GetComponent<ISortableBasketObject>();
        if (!cone) {
            GDebug::LogError("[PlentifulPineconesActivity] " + copy->name() + " is no pinecone",
                             this);
            engine::Object::Destroy(copy);
            continue;
        }
        cone->Init(this);
        _allSortableObjects.push_back(cone);
        cone->MakeNameUnique();
        cone->SetState_PickableByActors();
        if (auto* actor = cone->Actor()) {
            coneSubscriptions_.emplace_back(
                cone,
                engine::Subscribe(
                    actor, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                    ActorDelegate(this, &PlentifulPineconesActivity::OnSortableObjectTapped)));
            RegisterActor(actor);
        }
        cone->SetOnCapturedStatusChanged([this](ISortableBasketObject* c, bool captured) {
            OnSortableObjectCaptured(c, captured);
        });
        co_await engine::WaitForSeconds{kSpawnPauseSeconds};
    }
    co_await engine::WaitForSeconds{kHintsAfterSpawnSeconds};
    RegisterCurrentBasketForSignaling();
    RegisterVorboOverrideTapBehavior();
    co_await engine::WaitForSeconds{kBoundaryAfterHintsSeconds};
    SetPineconeBoundaryState(false);
}

void PlentifulPineconesActivity::ConeFilter_BasketGrabbedObject(BasketController* basket,
                                                                ISortableBasketObject* cone,
                                                                CharacterComponent* hero) {
    if (!basket || !cone) return;
    ConeFilter_Judge(basket, cone, engine::Ref<CharacterComponent>(hero)).Forget();
}

engine::Task<> PlentifulPineconesActivity::ConeFilter_Judge(BasketController* basket,
                                                            ISortableBasketObject* cone,
                                                            engine::Ref<CharacterComponent> hero) {
    const SortableSize size = basket->GetSortableSize();
    if (cone->GetSortableSize() != size) {
        if (auto* sound = _activityConfig->PineIncorrectPlacementSoundConfig.get())
            sound->PlaySoundAtTransformAndForget(basket->transform());
        ConeFilter_FlySortableObjectOutOfBasket(cone, 0);
        co_return;
    }
    if (auto* sound = _activityConfig->PineCorrectPlacementSoundConfig.get())
        sound->PlaySoundAtTransformAndForget(basket->transform());
    std::size_t total = 0;
    for (auto* c : _allSortableObjects)
        if (c->GetSortableSize() == size) ++total;
    // The cone that just landed has to report itself as sorted already, or the count stays one
    // short. With 3 large cones, the second gives 2 < 3 and a surprise; the third gives 3 and
    // completes the basket.
    const std::size_t sorted = ConeFilter_CorrectlySortedObjectsOfSize(size).size();
    if (sorted < total || basket->IsFullySorted()) {
        if (auto* h = hero.get())
            MakeOtherVorboSurprised(h, false);
        else
            MakeAllVorboSurprised(basket->transform(), false);
        co_return;
    }
    // Set before the round check and the awaited cheer, so a further grab by this basket takes the
    // branch above and does not reach ConeFilter_End again.
    basket->SetIsFullySorted(true);
    if (_signaling) _signaling->PauseSignaling(basket->transform());
    // Counts the sizes together: for a split of 3, 2 and 2 the check passes at 7. ConeFilter_End
    // comes ahead of the cheer, so the move to Cleanup does not wait for an animation.
    if (static_cast<int>(ConeFilter_CorrectlySortedObjects().size()) >=
        _currentRoundObjectsToBeSortedNumber)
        ConeFilter_End();
    if (!_characterParty) co_return;
    if (auto* h = hero.get())
        co_await _characterParty->VorboCelebrateSmallAsync(h, MainCameraTransform());
    else
        co_await _characterParty->AllVorbosCelebrateAsync(
            MainCameraTransform(), Levels::Activities::CelebrationKind::Medium);
}

void PlentifulPineconesActivity::ConeFilter_FlySortableObjectOutOfBasket(
    ISortableBasketObject* cone, float delay) {
    if (cone) ConeFilter_Fly(cone, delay).Forget();
}

// Frees the cone from the basket's hold before the flight and makes it pickable afterwards. A cone
// already in flight is left alone, so a second request cannot start a competing flight.
engine::Task<> PlentifulPineconesActivity::ConeFilter_Fly(ISortableBasketObject* cone,
                                                          float delay) {
    if (cone->IsFlyingToPosition()) co_return;
    if (auto* actor = cone->Actor()) actor->CancelAllActions();
    cone->PrepareForFlying();
    cone->TryReleaseFromBasketGrab();
    auto* t = cone->Transform();
    if (auto* actors = ActivityActors(); actors && actors->ActorsContainer())
        t->SetParent(actors->ActorsContainer(), true);
    // Read after the change of parent, so the target is computed from where the cone now is. From
    // (2, 1, 5) with right = (1, 0, 0) the target is (-1.5, 0.33, 5).
    const engine::Vector3 p = t->position();
    const engine::Vector3 right = t->right();
    const engine::Vector3 target(p.x - kFlyOutDistance * right.x, kFlyOutHeight,
                                 p.z - kFlyOutDistance * right.z);
    // The interface pointer cannot tell whether the cone was destroyed during the flight; this
    // reference can, and is tested before the cone is touched again.
    engine::Ref<engine::Object> alive(dynamic_cast<engine::Object*>(cone));
    try {
        co_await cone->FlyToPosition(target, kFlyOutSeconds, delay, true);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        // Logged; the cone is still made pickable, so it is never stuck out of reach.
        GDebug::LogError(std::string("[PlentifulPineconesActivity] ") + e.what());
    }
    if (alive) cone->SetState_PickableByActors();
}

// Must come before Dispose: the entry is found by the cone's address, and dropping the callback
// keeps captures raised during disposal from reaching the activity.
void PlentifulPineconesActivity::UnsubscribeCone(ISortableBasketObject* cone) {
    cone->SetOnCapturedStatusChanged(nullptr);
    std::erase_if(coneSubscriptions_, [cone](const auto& entry) { return entry.first == cone; });
}

void PlentifulPineconesActivity::ConeFilter_Cleanup() {
    DisposeCones().Forget();
}

// The pause between PreDispose and Dispose is tied to the object's destruction, not to
// deactivation, so a disposal started by leaving the activity can still run to its end.
engine::Task<> PlentifulPineconesActivity::DisposeCones() {
    for (auto* cone : _allSortableObjects) cone->PreDispose();
    co_await engine::Task<>::Delay(kDisposePauseSeconds, engine::DelayType::DeltaTime,
                                   OnDestroyCancelToken());
    // Taken after the pause, so when two disposals overlap the first gets the list and the second
    // finds it empty; no cone is disposed twice.
    const auto cones = std::move(_allSortableObjects);
    _allSortableObjects.clear();
    for (auto* cone : cones) {
        UnsubscribeCone(cone);
        cone->Dispose();
    }
}

void PlentifulPineconesActivity::ConeFilter_Deactivate() {
    UnregisterVorboOverrideTapBehavior();
    ConeFilter_Cleanup();
}

void PlentifulPineconesActivity::ConeFilter_End() {
    UnregisterVorboOverrideTapBehavior();
    EnterWhenActive(PineconesState::Cleanup);
}

// The counters move before the celebration starts, since it reads _round to choose the cheer and
// keeps roundEpoch_ for its later check. From here GetLevelConfig already gives the next round's
// entry.
void PlentifulPineconesActivity::Cleanup_Start() {
    ++_round;
    ++roundEpoch_;
    cleanupPending_ = true;
    Cleanup_Celebration().Forget();
    Cleanup_RewardFlowersShow();
}

engine::Task<> PlentifulPineconesActivity::Cleanup_Celebration() {
    // A different value after the pause means a newer round has ended meanwhile, and its baskets
    // belong to its own celebration. The same round cleared early is caught by cleanupPending_
    // instead.
    const int epoch = roundEpoch_;
    if (_activityConfig->birdCelebrateAnimationConfig)
        ForestActorOperations::PlayActorAnimation(
            _birdActor, _activityConfig->birdCelebrateAnimationConfig.get(), 0, nullptr);
    if (_characterParty)
        _characterParty->AllVorbosCelebrate(
            nullptr, _round == kLargeCheerRound ? Levels::Activities::CelebrationKind::Large
                                                : Levels::Activities::CelebrationKind::Medium);
    UnregisterCurrentBasketForSignaling();
    co_await engine::Task<>::Delay(kCelebrationSeconds, engine::DelayType::DeltaTime,
                                   OnDestroyCancelToken());
    // A round cleared meanwhile (deactivated, or reactivated at once) is not cleared again.
    if (epoch == roundEpoch_) Cleanup_BasketClearStationary();
}

void PlentifulPineconesActivity::Cleanup_RewardFlowersShow() {
    const int flowers = static_cast<int>(_rewardFlowers.size());
    if (_rewardFlowersShownCount >= flowers) return;
    int n = 1 + RandomBelow(3);
    // With 10 flowers, 9 shown and 3 drawn, n becomes 1, which keeps the index below within the
    // list.
    if (_rewardFlowersShownCount + n >= flowers) n = flowers - _rewardFlowersShownCount;
    for (int i = 0; i < n; ++i) {
        if (auto* flower = _rewardFlowers[_rewardFlowersShownCount].get()) {
            flower->SetActive(true);
            if (auto* ps = flower->GetComponentInChildren<engine::ParticleSystem>(true)) ps->Play();
        }
        ++_rewardFlowersShownCount;
    }
    if (auto* sound = _activityConfig->FlowersSoundConfig.get()) sound->PlaySoundAndForget();
}

// Reached from the end of the celebration pause, from Cleanup_Deactivate and on reactivation;
// whichever comes first clears the flag and does the work, and the others return.
void PlentifulPineconesActivity::Cleanup_BasketClearStationary() {
    if (!cleanupPending_) return;
    cleanupPending_ = false;
    for (auto* basket : _cacheRoundBaskets) {
        basket->DeactivateBasket(true);
        engine::TweenScale(basket->transform(), 0.0f, kBasketShrinkSeconds);
    }
    if (auto* sound = _activityConfig->BasketExplodeSoundConfig.get()) sound->PlaySoundAndForget();
    Cleanup_Unregister().Forget();
}

// Waits for the disposal so that TreeHit begins with the old cones gone. If the activity was left
// meanwhile, TreeHit is marked for the next activation.
engine::Task<> PlentifulPineconesActivity::Cleanup_Unregister() {
    co_await DisposeCones();
    EnterWhenActive(PineconesState::TreeHit);
}

// Clears the round early instead of waiting out the celebration, then frees the bird: with
// _basketCapturedByBird off, Update stops placing the basket under it.
void PlentifulPineconesActivity::Cleanup_Deactivate() {
    UnregisterCurrentBasketForSignaling();
    Cleanup_BasketClearStationary();
    BirdWalkTo(_basketRestAnchor);
    _birdCaptureRef = nullptr;
    _basketCapturedByBird = false;
}

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
