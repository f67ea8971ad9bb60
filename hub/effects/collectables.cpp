/*
 * Runs each reveal as a chain of coroutines that hand over to one another. RevealCollectableObject
 * starts the flight, which ends in EnableCollectedObject; that shows the item at index
 * collectableCount_, raises the count and, when a set of two or more is full, starts a formation.
 * A formation builds points under a temporary centre and moves the points, while a follower
 * coroutine per item copies its point's position until isCelebrating_ drops. The followers then
 * start the shrinking, which raises objectsEndedCount_, and CelebrationCompleteCheck resets the
 * set once that reaches the amount. Awake has to settle usable_ first, because later code indexes
 * the lists without checking their sizes.
 */
#include "hub/effects/collectables.h"

#include <algorithm>
#include <cmath>

#include "core/extensions/tamblin_utils.h"
#include "engine/animation/animation_fields.h"
#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Effects {

namespace {
constexpr float kWavePeriod = 1.75f;
constexpr float kWaveHeight = 0.85f;
// Local to the centre point, like the x offsets of the row, whereas kWaveHeight is added to world
// positions.
constexpr float kWaveRowY = 115.0f;
constexpr float kFlightSeconds = 1.0f;
constexpr float kFollowSeconds = 0.5f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.6f;
constexpr float kRemainSeconds = 0.3f;
constexpr float kFollowRate = 2.0f;
// Turning about z keeps the circle in the x-y plane.
const engine::Vector3 kWorldForward{0, 0, 1};

void SetEmission(engine::ParticleSystem* emitter, float rate) {
    if (emitter) emitter->emission().rateOverTime = rate;
}

void SetShown(engine::Component* component, bool shown) {
    if (component) component->sceneObject()->SetActive(shown);
}

// Unlike the two helpers above it does not accept null, so callers test the transform first.
void ResetLocal(engine::Transform* t) {
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale({1, 1, 1});
}
}  // namespace

// Layers and states are searched in their stored order and the match is case-sensitive. A missing
// animator or controller gives the same empty result as no match, so callers need only one
// fallback.
std::optional<float> CollectableObject::Collectables::GetClipWithNameThatContains(
    std::string_view text) const {
    const auto* controller = ObjectAnimator ? ObjectAnimator->runtimeAnimatorController() : nullptr;
    if (!controller) return std::nullopt;
    for (const auto& layer : controller->layers)
        for (const auto& state : layer.states)
            if (state.name.find(text) != std::string::npos) return state.length;
    return std::nullopt;
}

void CollectableObject::Awake() {
    if (collectables.CollectableObjectCanvas)
        collectables.CollectableObjectCanvas->SetActive(false);
    usable_ =
        activeSceneCheck_.Resolve(activeSceneCheckObject.get(), *this, "activeSceneCheckObject");
    // One index addresses all three lists, so the shortest sets the limit: 5 slots, 4 items and 5
    // sparkles allow a set of 4 at most.
    const auto slots =
        std::min({collectables.CollectionPositions.size(), collectables.CollectedObjects.size(),
                  collectables.CollectedObjectsParticles.size()});
    // Zero passes, being the set that is only revealed and hidden. Refusing larger sets here is
    // what keeps the later indexing by count in range.
    if (collectableAmount < 0 || static_cast<std::size_t>(collectableAmount) > slots) {
        engine::Debug::LogError("CollectableObject on '" + name() + "': a set of " +
                                std::to_string(collectableAmount) +
                                " needs as many slots, items "
                                "and sparkles, it has " +
                                std::to_string(slots) + "; it is never revealed");
        usable_ = false;
    }
}

void CollectableObject::Start() {
    if (!usable_) return;
    // Gives each slot 300 of width, so a set of 3 makes the row 900 wide.
    if (auto* group = collectables.CollectionPositionLayoutGroup.get())
        group->SetSizeDelta({static_cast<float>(collectableAmount) * minLayoutWidth, 100.0f});
    // Larger sets celebrate with smaller items: 3 items give 4.75 - 0.5 / 2.25, about 4.53, and 7
    // items give 4.75 - 4.5 / 2.25 = 2.75.
    endCelebrationScale_ =
        maxEndCelebrationScale - (static_cast<float>(collectableAmount) - 2.5f) / 2.25f;
    // Slots beyond the amount are hidden: with 5 slots and a set of 3, those at index 3 and 4 go.
    for (std::size_t i = collectableAmount; i < collectables.CollectionPositions.size(); ++i)
        SetShown(collectables.CollectionPositions[i].get(), false);
    ResetCollectables();
}

// Coroutines stop before the reset, so none goes on working with the items and centre that the
// reset clears.
void CollectableObject::OnDestroy() {
    StopAllCoroutines();
    if (usable_) ResetCollectables();
}

void CollectableObject::Trigger(const char* trigger) const {
    if (collectables.ObjectAnimator) collectables.ObjectAnimator->SetTrigger(trigger);
}

// Brings the object back to an empty row. Dropping isCelebrating_ also ends the turning, following
// and wave loops, which test it every frame.
void CollectableObject::ResetCollectables() {
    isCelebrating_ = false;
    isObjectInteractionReady_ = true;
    goToNextCollectionPosition_ = {};
    generationCoroutine_ = {};
    // Cancels a completion event still waiting for the hide animation, so it cannot arrive after
    // the reset.
    StopCoroutine(celebrationCompleteDelay_);
    for (const auto& item : collectables.CollectedObjects)
        if (item) {
            ResetLocal(item.get());
            SetShown(item.get(), false);
        }
    for (const auto& emitter : collectables.CollectedObjectsParticles) {
        SetShown(emitter.get(), false);
        SetEmission(emitter.get(), 0.0f);
    }
    // Has to read the count before it is zeroed below. A full set that does not loop keeps its
    // items on show, while a looping or unfinished set leaves them hidden.
    if (!loopedCollectableExperience && collectableCount_ >= collectableAmount)
        for (const auto& item : collectables.CollectedObjects) SetShown(item.get(), true);
    collectableCount_ = 0;
    SetShown(collectables.CollectableObjectContainer.get(), false);
    // The formation's points are children of this centre, which is why only the centre is tracked
    // and destroyed.
    if (centerPoint_) engine::Object::Destroy(centerPoint_->sceneObject());
    centerPoint_ = nullptr;
}

// Taps within 0.3 s of an accepted one are dropped entirely: no event and no animation trigger.
void CollectableObject::ObjectTapTrigger() {
    if (!isObjectInteractionReady_) return;
    OnObjectTapped.Invoke();
    isObjectInteractionReady_ = false;
    StartCoroutine(Utils::DoAfter(kTapPause, [this] { isObjectInteractionReady_ = true; }));
    Trigger("TapObject");
}

// Refuses while celebrating, while a flight is running, or when the set is full. A set of none is
// exempt from the last test, since 0 >= 0 would block every reveal.
void CollectableObject::RevealCollectableObject() {
    if (!usable_ || isCelebrating_ || goToNextCollectionPosition_.running() ||
        (collectableAmount != 0 && collectableCount_ >= collectableAmount))
        return;
    // Out of the current sub-scene the show is skipped but its result still applies at once, so
    // the item is counted without animation or flight.
    if (!isActiveScene()) {
        if (collectableAmount == 0)
            HideSingleCollectableObject();
        else
            EnableCollectedObject();
        return;
    }
    OnObjectAppear.Invoke();
    if (auto* container = collectables.CollectableObjectContainer.get()) {
        SetShown(container, true);
        // The previous flight left the container near its slot at about 0.125 scale, so both are
        // restored for the new reveal.
        container->SetLocalPosition({0, 0, 0});
        container->SetLocalScale({1, 1, 1});
    }
    Trigger("RevealCollectable");
    SetShown(collectables.ParticleGroup.get(), true);
    if (collectableAmount == 0) {
        StartCoroutine(Utils::DoAfter(collectionDelay, [this] { HideSingleCollectableObject(); }));
        return;
    }
    StopCoroutine(goToNextCollectionPosition_);
    // The handle is kept so that a second reveal can be refused and HandleTransitionAway can cut
    // the flight short.
    goToNextCollectionPosition_ = StartCoroutine(GoToNextCollectionPosition());
}

// Waits 3.2 s, then flies the container to the next slot in 1 s. However it ends, by arrival, by a
// missing container or slot, or by leaving the scene, it finishes in EnableCollectedObject, so the
// item is always counted.
engine::Routine CollectableObject::GoToNextCollectionPosition() {
    co_await engine::WaitForSeconds{collectionDelay};
    if (!isActiveScene()) {
        // Cleared before the call because EnableCollectedObject stops whatever this handle refers
        // to, which would be the coroutine now running.
        goToNextCollectionPosition_ = {};
        EnableCollectedObject();
        co_return;
    }
    OnObjectToTopRow.Invoke();
    Trigger("StaticIdle");
    auto* container = collectables.CollectableObjectContainer.get();
    // In range because a reveal is accepted only while the count is below the amount, which Awake
    // held to the list sizes.
    auto* slot = collectables.CollectionPositions[collectableCount_].get();
    if (container && slot) {
        ResetLocal(container);
        const engine::Vector3 start = container->position();
        const engine::Vector3 target = slot->position();
        const engine::Vector3 startScale = container->localScale();
        const engine::Vector3 targetScale{collectedTransitionScale, collectedTransitionScale,
                                          collectedTransitionScale};
        float elapsed = 0.0f;
        while (isActiveScene() && elapsed <= kFlightSeconds) {
            const float t = engine::Mathf::Clamp01(elapsed / kFlightSeconds);
            container->SetPosition(engine::Vector3::Lerp(start, target, t));
            container->SetLocalScale(engine::Vector3::Lerp(startScale, targetScale, t));
            elapsed += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
    }
    goToNextCollectionPosition_ = {};
    EnableCollectedObject();
}

// Ends a reveal, whether called by the flight itself, by a reveal out of scene or by a transition
// that interrupts the flight.
void CollectableObject::EnableCollectedObject() {
    if (isCelebrating_) return;
    StopCoroutine(goToNextCollectionPosition_);
    goToNextCollectionPosition_ = {};
    Trigger("InactiveIdle");
    SetShown(collectables.CollectableObjectContainer.get(), false);
    SetShown(collectables.ParticleGroup.get(), false);
    // Leaves before the list is indexed, as a set of none may have no items at all.
    if (collectableAmount == 0) return;
    // Indexed before the count goes up, so the first find shows item 0.
    SetShown(collectables.CollectedObjects[collectableCount_].get(), true);
    ++collectableCount_;
    // A set of one completes without a celebration. Its count stays at 1, so further reveals are
    // refused until a reset.
    if (collectableAmount == 1) {
        isCelebrating_ = false;
        OnCollectionComplete.Invoke();
    } else if (collectableCount_ < collectableAmount) {
        // Raised for every item but the last; the one that fills the set raises OnCelebrationEvent
        // instead.
        OnCollectionComplete.Invoke();
    } else {
        // Set before the formation starts, because the follower, wave and turning loops run only
        // while it is true.
        isCelebrating_ = true;
        objectsEndedCount_ = 0;
        OnCelebrationEvent.Invoke();
        StartFormation();
    }
}

void CollectableObject::StartFormation() {
    StopCoroutine(generationCoroutine_);
    // Sets of 2 to 4 make a wave, 5 or more a circle.
    generationCoroutine_ = StartCoroutine(collectableAmount > 4 ? GenerateCircularPositions()
                                                                : GenerateLinearWavePositions());
}

// Delays the completion event by the length of the hide state so that the animation can play out;
// without such a state the event is raised at once.
void CollectableObject::HideSingleCollectableObject() {
    Trigger("HideObject");
    if (auto length = collectables.GetClipWithNameThatContains("HideObject"))
        celebrationCompleteDelay_ =
            StartCoroutine(Utils::DoAfter(*length, [this] { OnCelebrationComplete.Invoke(); }));
    else
        OnCelebrationComplete.Invoke();
}

void CollectableObject::HandleTransitionIn() {
    if (collectables.CollectableObjectCanvas) collectables.CollectableObjectCanvas->SetActive(true);
    SetShown(collectables.CollectableObjectContainer.get(), false);
}

void CollectableObject::HandleTransitionAway() {
    // Finishes a flight in progress immediately so its item is not lost. That item may fill the
    // set, which the next test then sees.
    if (goToNextCollectionPosition_.running()) EnableCollectedObject();
    // Closes a full set on leaving instead of waiting for its celebration. The event comes before
    // the reset, so listeners still read the full count. A set of none always passes this test.
    if (usable_ && collectableCount_ >= collectableAmount) {
        objectsEndedCount_ = 0;
        OnCelebrationComplete.Invoke();
        ResetCollectables();
        isCelebrating_ = false;
    }
    if (collectables.CollectableObjectCanvas)
        collectables.CollectableObjectCanvas->SetActive(false);
}

// Makes this object's scene the active one and puts a fresh centre at the canvas's local origin.
// It is stored for TurnCircle to rotate and for ResetCollectables to destroy.
engine::Transform* CollectableObject::MakeCenter() {
    engine::SceneManager::SetActiveScene(sceneObject()->scene());
    auto* center = engine::SceneObject::Create("Center Point", sceneObject()->scene());
    if (collectables.CollectableObjectCanvas)
        center->transform()->SetParent(collectables.CollectableObjectCanvas->transform(), false);
    ResetLocal(center->transform());
    centerPoint_ = center->transform();
    return center->transform();
}

// A set can be filled while its sub-scene is not current; the loop then holds the formation back
// until it is.
engine::Routine CollectableObject::WaitForCurrentScene() {
    co_await engine::WaitForSeconds{nextFollowingDelay};
    while (!isActiveScene()) co_await engine::NextFrame{};
}

engine::Routine CollectableObject::GenerateLinearWavePositions() {
    co_await WaitForCurrentScene();
    auto* center = MakeCenter();
    std::vector<engine::Transform*> points;
    const int n = collectableAmount;
    for (int i = 0; i < n; ++i) {
        // Odd sets: 0, then +-500 x m; even sets: +-250 x m; m runs 1, 1, 3, 3, 5, 5 ...
        const bool odd = n % 2 == 1;
        // Three items get x = 0, 500, -500; four get 250, -250, 750, -750. Either way neighbours
        // end up 500 apart.
        float x = 0.0f;
        if (!odd || i > 0) {
            const int j = odd ? i - 1 : i;
            const float m = static_cast<float>(2 * (j / 2) + 1);
            x = (j % 2 == 0 ? 1.0f : -1.0f) * (odd ? 500.0f : 250.0f) * m;
        }
        auto* point =
            engine::SceneObject::Create("Wave Point", sceneObject()->scene())->transform();
        point->SetParent(center, false);
        point->SetLocalPosition({x, kWaveRowY, 0});
        points.push_back(point);
    }
    // The offsets alternate sides, so sorting by x gives item 0 the leftmost point and lets the
    // wave run from left to right.
    std::stable_sort(points.begin(), points.end(),
                     [](auto* a, auto* b) { return a->position().x < b->position().x; });
    for (int i = 0; i < n; ++i) {
        StartCoroutine(FollowPositionCelebration(i, points[i]));
        co_await engine::WaitForSeconds{nextFollowingDelay};
    }
    // Only the points are moved here; the followers carry the items along. Starting each 0.15 s
    // after the last shifts its phase, which makes the row ripple instead of bobbing as one.
    for (int i = 0; i < n; ++i) {
        StartCoroutine(LinearWaveLoop(i, points[i]));
        co_await engine::WaitForSeconds{nextLinearDelay};
    }
    StartCoroutine(CelebrationCompleteCheck());
    // The 5 s count from when the last wave has been started, not from the start of the formation.
    StartCoroutine(EndCelebrationAfter(overallCelebrationTime));
}

engine::Routine CollectableObject::GenerateCircularPositions() {
    co_await WaitForCurrentScene();
    auto* center = MakeCenter();
    std::vector<engine::Transform*> points;
    const int n = collectableAmount;
    for (int i = 0; i < n; ++i) {
        auto* point =
            engine::SceneObject::Create("Center Point " + std::to_string(i), sceneObject()->scene())
                ->transform();
        // Each point is placed straight above the centre and attached with its world position
        // kept; turning the centre then carries it away before the next is placed. Five items turn
        // it by 72 degrees each time, and after the last it is back at its first angle.
        point->SetPosition(center->position() + engine::Vector3(0, kCircleRadius, 0));
        point->SetParent(center, true);
        center->Rotate(kWorldForward, 360.0f / static_cast<float>(n), engine::Space::World);
        points.push_back(point);
    }
    for (int i = 0; i < n; ++i) {
        StartCoroutine(FollowPositionCelebration(i, points[i]));
        co_await engine::WaitForSeconds{nextFollowingDelay};
    }
    co_await engine::WaitForSeconds{celebrationDelay};
    StartCoroutine(TurnCircle());
    StartCoroutine(CelebrationCompleteCheck());
    StartCoroutine(EndCelebrationAfter(overallCelebrationTime));
}

// Clearing the flag is all that is needed: each loop notices it on its next pass and goes on to
// its own ending.
engine::Routine CollectableObject::EndCelebrationAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    isCelebrating_ = false;
}

engine::Routine CollectableObject::TurnCircle() {
    while (isCelebrating_ && centerPoint_) {
        // The step of 2.5 degrees is applied per frame, so a full turn takes 144 frames.
        centerPoint_->Rotate(kWorldForward, rotationSpeed, engine::Space::World);
        co_await engine::NextFrame{};
    }
}

// Moves one item to its point in 0.5 s, then sticks to the point until the celebration ends.
// References are held rather than raw pointers because the item or point may be destroyed between
// frames.
engine::Routine CollectableObject::FollowPositionCelebration(int item, engine::Transform* point) {
    engine::Ref<engine::Transform> itemRef = collectables.CollectedObjects[item];
    engine::Ref<engine::Transform> pointRef = point;
    auto* emitter = collectables.CollectedObjectsParticles[item].get();
    if (!itemRef || !pointRef) co_return;
    const engine::Vector3 start = itemRef->position();
    const engine::Vector3 startScale = itemRef->localScale();
    const engine::Vector3 target = pointRef->position();
    const engine::Vector3 targetScale{endCelebrationScale_, endCelebrationScale_,
                                      endCelebrationScale_};
    SetShown(emitter, true);
    SetEmission(emitter, kFollowRate);
    for (float elapsed = 0.0f;; elapsed += engine::Time::deltaTime()) {
        const float t = engine::Mathf::Clamp01(elapsed / kFollowSeconds);
        itemRef->SetPosition(engine::Vector3::Lerp(start, target, t));
        itemRef->SetLocalScale(engine::Vector3::Lerp(startScale, targetScale, t));
        // Tested after the position is written, so the item lands exactly on the target before the
        // loop ends.
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    while (isCelebrating_ && itemRef && pointRef) {
        itemRef->SetPosition(pointRef->position());
        co_await engine::NextFrame{};
    }
    if (isActiveScene()) {
        StartCoroutine(CollectableDisappear(item));
    } else {
        OnCelebrationComplete.Invoke();
        ResetCollectables();
    }
}

// Bobs the point, not the item, during the celebration; afterwards the follower has let go, so
// this moves the item itself back to the rest height.
engine::Routine CollectableObject::LinearWaveLoop(int item, engine::Transform* point) {
    engine::Ref<engine::Transform> pointRef = point;
    engine::Ref<engine::Transform> itemRef = collectables.CollectedObjects[item];
    if (!pointRef) co_return;
    const engine::Vector3 rest = pointRef->position();
    while (isCelebrating_ && pointRef) {
        for (float elapsed = 0.0f; elapsed < kWavePeriod && isCelebrating_ && pointRef;
             elapsed += engine::Time::deltaTime()) {
            // A full sine per 1.75 s: 0.85 up after about 0.44 s, 0.85 down after about 1.31 s and
            // back at rest at the end, so the next period joins without a jump.
            const float wave =
                kWaveHeight * std::sin(2.0f * engine::Mathf::PI * elapsed / kWavePeriod);
            pointRef->SetPosition(rest + engine::Vector3(0, wave, 0));
            co_await engine::NextFrame{};
        }
        co_await engine::NextFrame{};
    }
    if (!itemRef || !itemRef->sceneObject()->activeSelf()) co_return;
    const engine::Vector3 from = itemRef->position();
    // Runs beside CollectableDisappear, which changes only the scale during its 0.6 s shrink, so
    // this 0.2 s glide does not compete with it for the position.
    for (float elapsed = 0.0f; itemRef; elapsed += engine::Time::deltaTime()) {
        const float t = engine::Mathf::Clamp01(elapsed / kSettleSeconds);
        itemRef->SetPosition(engine::Vector3::Lerp(from, rest, t));
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
}

engine::Routine CollectableObject::CollectableDisappear(int item) {
    // Staggers the items: item 0 shrinks at once, item 3 after 0.9 s.
    co_await engine::WaitForSeconds{nextFollowingDelay * static_cast<float>(item)};
    engine::Ref<engine::Transform> itemRef = collectables.CollectedObjects[item];
    if (!itemRef) co_return;
    // One axis is enough, since the follower gave the item a uniform scale.
    const float base = itemRef->localScale().x;
    SetEmission(collectables.CollectedObjectsParticles[item].get(), 0.0f);
    OnObjectDisappear.Invoke();
    for (float elapsed = 0.0f; itemRef; elapsed += engine::Time::deltaTime()) {
        const float t = engine::Mathf::Clamp01(elapsed / kShrinkSeconds);
        const float s = base * collectables.DisappearCurve.Evaluate(t);
        itemRef->SetLocalScale({s, s, s});
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    // Counted after the shrink but before any regrowth, so the completion check does not wait for
    // the items to reappear.
    ++objectsEndedCount_;
    if (loopedCollectableExperience || !itemRef) co_return;
    // For a set that does not loop, the item goes back to its local origin and grows from 0 to
    // full size in 0.3 s, staying on show as collected.
    itemRef->SetLocalPosition({0, 0, 0});
    itemRef->SetLocalRotation(engine::Quaternion::identity());
    SetShown(itemRef.get(), true);
    for (float elapsed = 0.0f; itemRef; elapsed += engine::Time::deltaTime()) {
        const float t = engine::Mathf::Clamp01(elapsed / kRemainSeconds);
        itemRef->SetLocalScale({t, t, t});
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
}

// Waits until every item has shrunk, then reports the end before resetting, so listeners still see
// the full count.
engine::Routine CollectableObject::CelebrationCompleteCheck() {
    generationCoroutine_ = {};
    while (isActiveScene() && objectsEndedCount_ < collectableAmount) co_await engine::NextFrame{};
    // Once the scene has been left this ends silently, because HandleTransitionAway raises the
    // event and resets a full set itself.
    if (!isActiveScene()) co_return;
    OnCelebrationComplete.Invoke();
    ResetCollectables();
}

}  // namespace Tamblin::Effects

// Only set-up members and the methods called by name are registered; run-time state such as the
// counts and coroutine handles is left out.
ENGINE_REGISTER(Tamblin::Effects::CollectableObject::Collectables, void,
                "Tamblin.Effects.CollectableObject.Collectables",
                using C = Tamblin::Effects::CollectableObject::Collectables;
                t.Field("ObjectAnimator", &C::ObjectAnimator);
                t.Field("CollectableObjectCanvas", &C::CollectableObjectCanvas);
                t.Field("CollectableObjectContainer", &C::CollectableObjectContainer);
                t.Field("CollectionPositionLayoutGroup", &C::CollectionPositionLayoutGroup);
                t.Field("ParticleGroup", &C::ParticleGroup);
                t.Field("DisappearCurve", &C::DisappearCurve);
                t.Field("CollectionPositions", &C::CollectionPositions);
                t.Field("CollectedObjects", &C::CollectedObjects);
                t.Field("CollectedObjectsParticles", &C::CollectedObjectsParticles))
ENGINE_REGISTER(Tamblin::Effects::CollectableObject, engine::GameBehaviour,
                "Tamblin.Effects.CollectableObject", using O = Tamblin::Effects::CollectableObject;
                t.Field("activeSceneCheckObject", &O::activeSceneCheckObject);
                t.Field("collectableAmount", &O::collectableAmount);
                t.Field("loopedCollectableExperience", &O::loopedCollectableExperience);
                t.Field("collectables", &O::collectables);
                t.Method("RevealCollectableObject", &O::RevealCollectableObject);
                t.Method("ObjectTapTrigger", &O::ObjectTapTrigger);
                t.Method("HandleTransitionIn", &O::HandleTransitionIn);
                t.Method("HandleTransitionAway", &O::HandleTransitionAway);
                t.Method("ResetCollectables", &O::ResetCollectables))
