/*
 * Drives the rounds with a state machine and ties it to the activity being switched on and off.
 * Start fills the state table and checks the configuration; Activate hooks up the event handlers
 * first and then enters a state, so the state's steps find the bird and the subscriptions ready.
 * Steps that finish later go through EnterWhenActive, which either moves the machine or leaves the
 * state in pendingState_ for the next Activate. Deactivate undoes this in reverse: coroutines,
 * handlers, then the state's own leaving action. The registration at the end names the fields for
 * the engine.
 */
#include "activities/forest/plentiful_pinecones/plentiful_pinecones_activity.h"

#include <algorithm>
#include <random>

#include "activities/forest/plentiful_pinecones/basket_controller.h"
#include "activities/forest/plentiful_pinecones/basket_grabber_component.h"
#include "activities/forest/plentiful_pinecones/i_sortable_basket_object.h"
#include "activities/forest/shared/forest_actor_operations.h"
#include "core/di/di_context_provider.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::PlentifulPinecones {

namespace {
using ::Core::Util::GDebug::GDebug;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;
}  // namespace

// Has to come before Start, which shuffles _rewardFlowers: a later call would put back the scene's
// order while _rewardFlowersShownCount still counts flowers of the shuffled one.
void PlentifulPineconesActivity::SetScene(const Scene& s) {
    _smallPinePrefab = s.smallPine;
    _mediumPinePrefab = s.mediumPine;
    _largePinePrefab = s.largePine;
    _birdActorName = s.birdActorName;
    _birdStartAnchor = s.birdStartAnchor;
    _birdHitAnchors = s.birdHitAnchors;
    _smallBasketAnchor = s.smallBasketAnchor;
    _mediumBasketAnchor = s.mediumBasketAnchor;
    _largeBasketAnchor = s.largeBasketAnchor;
    _basketRestAnchor = s.basketRestAnchor;
    _birdAnchors = s.birdAnchors;
    _vorboStartAnchors = s.vorboStartAnchors;
    _surpriseTransform = s.surprise;
    _pineHolder = s.pineHolder;
    _baskets.assign(s.baskets.begin(), s.baskets.end());
    _birdPeakCaptureTransform = s.birdPeakCapture;
    _basketSmallTransform = s.basketSmall;
    _basketMediumTransform = s.basketMedium;
    _basketLargeTransform = s.basketLarge;
    _treeAnimators.assign(s.treeAnimators.begin(), s.treeAnimators.end());
    _scalingTime = s.scalingTime;
    _birdSpeedMultiplier = s.birdSpeedMultiplier;
    _pineconesOnTrees.assign(s.pineconesOnTrees.begin(), s.pineconesOnTrees.end());
    _pineconeBoundaryColliders.assign(s.boundaryColliders.begin(), s.boundaryColliders.end());
    _basketScales = s.basketScales;
    _treeSpawnPoints_01.assign(s.treeSpawnPoints[0].begin(), s.treeSpawnPoints[0].end());
    _treeSpawnPoints_02.assign(s.treeSpawnPoints[1].begin(), s.treeSpawnPoints[1].end());
    _treeSpawnPoints_03.assign(s.treeSpawnPoints[2].begin(), s.treeSpawnPoints[2].end());
    _rewardFlowers.assign(s.rewardFlowers.begin(), s.rewardFlowers.end());
    _birdVfx = s.birdVfx;
}

void PlentifulPineconesActivity::Start() {
    using S = PineconesState;
    using Self = PlentifulPineconesActivity;
    // Turns a member function into a callable for the state table. Capturing this is sound because
    // _fsm is a member and does not outlive the activity.
    auto bind = [this](void (Self::*m)()) { return [this, m] { (this->*m)(); }; };
    // The first action runs on entry, the last two on reactivation and deactivation. TreeHit and
    // ConeFilter start over when reactivated, but Cleanup just clears its baskets: running
    // Cleanup_Start again would count the round twice and give more flowers. Initialization has no
    // leaving action, as its task handles cancellation itself.
    _fsm.AddState(S::Initialization, bind(&Self::Initialize_Start))
        .AddState(S::TreeHit, bind(&Self::Knock_Start), {}, {}, bind(&Self::Knock_Start),
                  bind(&Self::Knock_Deactivate))
        .AddState(S::ConeFilter, bind(&Self::ConeFilter_PopulateCones), {}, {},
                  bind(&Self::ConeFilter_PopulateCones), bind(&Self::ConeFilter_Deactivate))
        .AddState(S::Cleanup, bind(&Self::Cleanup_Start), {}, {},
                  bind(&Self::Cleanup_BasketClearStationary), bind(&Self::Cleanup_Deactivate));
    _firstActivation = true;
    _rewardFlowersShownCount = 0;
    _round = 0;
    _allSortableObjects.clear();
    _cacheRoundBaskets.clear();
    Shuffle(_rewardFlowers);
    // Without a round to play the activity cannot run: the same as a config of another type.
    if (!TryGetConfig(_activityConfig) || _activityConfig->levelSettings.empty()) {
        // A null configuration is the mark Activate checks: the base class is still activated, but
        // no handler is hooked up and no state is entered.
        _activityConfig = nullptr;
        GDebug::LogError("Invalid config", this);
    }
}

// While the bird carries a basket, its position is rewritten on each update to 1.4 below the peak
// transform: a peak at y = 3 puts the basket at y = 1.6. Losing either object ends the following.
void PlentifulPineconesActivity::Update() {
    _fsm.Update();
    auto* basket = _birdCaptureRef.get();
    auto* peak = _birdPeakCaptureTransform.get();
    if (_basketCapturedByBird && basket && peak)
        basket->transform()->SetPosition(peak->position() - engine::Vector3(0, 1.4f, 0));
}

void PlentifulPineconesActivity::OnDestroy() {
    activationSubscriptions_.clear();
    coneSubscriptions_.clear();
    birdTapSubscription_.Reset();
    Knock_UnsubscribeBird();
    // Needed when the activity is destroyed during the heroes' walk: Initialize_FirstPositions
    // then returns without touching the object, and the hold would stay on the level.
    if (_interactionSystem) _interactionSystem->Unlock(kInteractionHold);
    Super::OnDestroy();
}

// Swaps a random element of the first n into place n - 1, working from the back. The pick may be
// that place itself, which keeps the orders equally likely. Lists of 0 or 1 elements skip the
// loop.
void PlentifulPineconesActivity::Shuffle(std::vector<engine::Ref<engine::SceneObject>>& objects) {
    std::mt19937 random{std::random_device{}()};
    for (std::size_t n = objects.size(); n >= 2; --n) {
        std::uniform_int_distribution<std::size_t> pick(0, n - 1);
        std::swap(objects[pick(random)], objects[n - 1]);
    }
}

// Returns a reference, hence the static empty settings when there is no configuration. With 2
// entries and _round = 4, the clamp gives 2 and the minimum gives index 1, the last entry. The
// test for an empty list also keeps size() - 1 from wrapping around.
const PineconeLevelConfig& PlentifulPineconesActivity::GetLevelConfig() const {
    static const PineconeLevelConfig none{};
    if (!_activityConfig || _activityConfig->levelSettings.empty()) return none;
    const auto& rounds = _activityConfig->levelSettings;
    const std::size_t index = std::min<std::size_t>(std::clamp(_round, 0, 2), rounds.size() - 1);
    return rounds[index];
}

void PlentifulPineconesActivity::SetPineconeBoundaryState(bool enabled) {
    for (auto& collider : _pineconeBoundaryColliders)
        if (auto* c = collider.get()) c->SetEnabled(enabled);
}

void PlentifulPineconesActivity::StopAllSounds() {
    auto* c = _activityConfig;
    if (!c) return;
    for (auto* sound :
         {c->FlowersSoundConfig.get(), c->BasketExplodeSoundConfig.get(),
          c->BasketPlaceDownSoundConfig.get(), c->PineCorrectPlacementSoundConfig.get(),
          c->PineIncorrectPlacementSoundConfig.get(), c->BirdKickSoundConfig.get(),
          c->BirdWalkOnSoundConfig.get(), c->BirdWalkOffSoundConfig.get(),
          c->BirdLargeWalkOnSoundConfig.get(), c->BirdLargeWalkOff1SoundConfig.get(),
          c->BirdLargeWalkOff2SoundConfig.get(), c->BirdOnTapSoundConfig.get(),
          c->TreeWobbleSoundConfig.get()})
        if (sound) sound->StopSound();
}

void PlentifulPineconesActivity::Activate() {
    // Activated twice in a row, the states' actions do not run again either.
    const bool wasActive = IsActive();
    Super::Activate();
    if (wasActive || !_activityConfig) return;
    ActivateAll();
    // Without a living bird no state is entered, though the handlers stay hooked up. The lookup is
    // tried again after a deactivation, since ActivateAll does nothing while _isActivated is set.
    if (!_birdActor || (birdLife_ && !birdLife_->object)) return;
    if (_firstActivation) {
        pendingState_.reset();
        _fsm.GoToState(PineconesState::Initialization);
    } else if (pendingState_) {
        // Copied and cleared before the state is entered, so a mark set during entry is kept
        // rather than wiped.
        const PineconesState state = *pendingState_;
        pendingState_.reset();
        _fsm.GoToState(state);
    } else {
        // Nothing is waiting, so the current state resumes in its own way; ConeFilter, for
        // instance, drops a new set of cones.
        _fsm.CallOnReactivate();
    }
}

// The coroutines stop first, or SpawnObjects could add cones after the state's leaving action has
// begun to dispose of them. That action runs before the base class is deactivated, so it still
// sees the activity as active. A repeated call skips the middle part.
void PlentifulPineconesActivity::Deactivate() {
    StopAllCoroutines();
    if (IsActive()) {
        DeactivateAll();
        _fsm.CallOnDeactivate();
    }
    Super::Deactivate();
}

// Holds one state, so a later mark replaces an earlier one. If the cones' disposal ends while the
// activity is off, TreeHit waits here and Activate enters it instead of reactivating Cleanup.
void PlentifulPineconesActivity::EnterWhenActive(PineconesState state) {
    if (IsActive()) {
        _fsm.GoToState(state);
        return;
    }
    pendingState_ = state;
}

// Paired with DeactivateAll through _isActivated, so a second call cannot register the tree cones
// or subscribe twice.
void PlentifulPineconesActivity::ActivateAll() {
    if (_isActivated) return;
    _isActivated = true;
    SetPineconeBoundaryState(false);
    activationSubscriptions_.clear();
    for (auto& ref : _baskets) {
        auto* basket = ref.get();
        if (!basket) continue;
        if (auto* grabber = basket->Grabber())
            activationSubscriptions_.push_back(engine::Subscribe(
                grabber, &BasketGrabberComponent::AddOnGrabbedBasketObject,
                &BasketGrabberComponent::RemoveOnGrabbedBasketObject,
                BasketGrabberComponent::BasketGrabbedObjectDelegate(
                    this, &PlentifulPineconesActivity::ConeFilter_BasketGrabbedObject)));
        if (auto* actor = basket->Actor())
            activationSubscriptions_.push_back(engine::Subscribe(
                actor, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                ActorDelegate(this, &PlentifulPineconesActivity::BasketActorTapped)));
    }
    if (_characterParty)
        for (auto* hero : _characterParty->Characters())
            if (auto* actor = hero ? hero->Actor() : nullptr)
                activationSubscriptions_.push_back(engine::Subscribe(
                    static_cast<IActor*>(actor), &IActor::AddOnActorDragEnded,
                    &IActor::RemoveOnActorDragEnded,
                    ActorDelegate(this, &PlentifulPineconesActivity::OnActorDragEnd)));
    // The bird is kept between activations and looked up again if it was not found or has been
    // destroyed. _birdActor is a plain pointer, so birdLife_ tells whether its object still
    // exists; a bird that is no engine::Object has no such record and counts as alive.
    if (!_birdActor || (birdLife_ && !birdLife_->object)) {
        _birdActor = nullptr;
        IActor* bird = nullptr;
        if (_level && _level->TryGetActor(_birdActorName, bird) && bird) {
            _birdActor = bird;
            auto* object = dynamic_cast<engine::Object*>(bird);
            birdLife_ = object ? object->life() : nullptr;
        } else {
            GDebug::LogError("Unable to find actor: " + _birdActorName);
        }
    }
    for (auto& ref : _pineconesOnTrees) {
        auto* object = ref.get();
        auto* actor = object ? object->GetComponent<::Game::Interaction::Actors::Actor>() : nullptr;
        if (!actor) continue;
        RegisterActor(actor);
        activationSubscriptions_.push_back(engine::Subscribe(
            static_cast<IActor*>(actor), &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
            ActorDelegate(this, &PlentifulPineconesActivity::TreePineconeTapped)));
    }
    birdTapSubscription_.Reset();
    if (_birdActor)
        birdTapSubscription_ =
            engine::Subscribe(_birdActor, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                              ActorDelegate(this, &PlentifulPineconesActivity::BirdActorTapped));
}

// Ends what ActivateAll began. The falling cones' subscriptions are not touched here: they end
// with each cone in DisposeCones, which the state's leaving action starts.
void PlentifulPineconesActivity::DeactivateAll() {
    if (!_isActivated) return;
    StopAllSounds();
    SetPineconeBoundaryState(false);
    activationSubscriptions_.clear();
    birdTapSubscription_.Reset();
    for (auto& ref : _pineconesOnTrees)
        if (auto* object = ref.get())
            if (auto* actor = object->GetComponent<::Game::Interaction::Actors::Actor>())
                UnregisterActor(actor);
    _isActivated = false;
}

void PlentifulPineconesActivity::Initialize_Start() {
    Initialize_FirstPositions().Forget();
}

// Taps are held off while the heroes walk. The activity may be destroyed during that wait, so self
// is tested before a member is used again. A cancelled walk comes back as a result, not as an
// exception, so the lock is released on that path too.
engine::Task<> PlentifulPineconesActivity::Initialize_FirstPositions() {
    engine::Ref<PlentifulPineconesActivity> self(this);
    if (_interactionSystem) _interactionSystem->Lock(kInteractionHold);
    bool cancelled = false;
    if (_firstActivation)
        cancelled = co_await ForestActorOperations::WalkHeroesToAnchors(
            _characterParty.get(), _vorboStartAnchors.get(), ActivableCancelToken());
    if (!self) co_return;
    if (_interactionSystem) _interactionSystem->Unlock(kInteractionHold);
    // Cleared even after a cancelled walk, so the heroes are not walked again; the next Activate
    // follows pendingState_ instead.
    _firstActivation = false;
    // Cancelled, the activity is leaving: it ends inside the deactivation, while it still
    // counts as active, so the bird's step waits for the next activation.
    if (cancelled)
        pendingState_ = PineconesState::TreeHit;
    else
        EnterWhenActive(PineconesState::TreeHit);
}

// Gives null without a camera system or a main camera, and the celebration calls pass that on as
// it is.
engine::Transform* PlentifulPineconesActivity::MainCameraTransform() const {
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

// Lists the parts set from outside; run-time state such as _fsm, _round and pendingState_ is left
// out. A new scene part needs an entry here and, for activities built in code, one in Scene and
// SetScene as well.
ENGINE_REGISTER(
    PlentifulPineconesActivity, Levels::Activities::ActivityBase,
    "Tamblin.Activities.Forest.PlentifulPinecones.PlentifulPineconesActivity",
    t.Field("_container", &PlentifulPineconesActivity::_container);
    t.Inject("_interactionSystem", &PlentifulPineconesActivity::_interactionSystem);
    t.Field("_smallPinePrefab", &PlentifulPineconesActivity::_smallPinePrefab);
    t.Field("_mediumPinePrefab", &PlentifulPineconesActivity::_mediumPinePrefab);
    t.Field("_largePinePrefab", &PlentifulPineconesActivity::_largePinePrefab);
    t.Field("_birdActorName", &PlentifulPineconesActivity::_birdActorName);
    t.Field("_birdStartAnchor", &PlentifulPineconesActivity::_birdStartAnchor);
    t.Field("_birdHitAnchors", &PlentifulPineconesActivity::_birdHitAnchors);
    t.Field("_smallBasketAnchor", &PlentifulPineconesActivity::_smallBasketAnchor);
    t.Field("_mediumBasketAnchor", &PlentifulPineconesActivity::_mediumBasketAnchor);
    t.Field("_largeBasketAnchor", &PlentifulPineconesActivity::_largeBasketAnchor);
    t.Field("_basketRestAnchor", &PlentifulPineconesActivity::_basketRestAnchor);
    t.Field("_birdAnchors", &PlentifulPineconesActivity::_birdAnchors);
    t.Field("_vorboStartAnchors", &PlentifulPineconesActivity::_vorboStartAnchors);
    t.Field("_surpriseTransform", &PlentifulPineconesActivity::_surpriseTransform);
    t.Field("_pineHolder", &PlentifulPineconesActivity::_pineHolder);
    t.Field("_baskets", &PlentifulPineconesActivity::_baskets);
    t.Field("_birdPeakCaptureTransform", &PlentifulPineconesActivity::_birdPeakCaptureTransform);
    t.Field("_basketSmallTransform", &PlentifulPineconesActivity::_basketSmallTransform);
    t.Field("_basketMediumTransform", &PlentifulPineconesActivity::_basketMediumTransform);
    t.Field("_basketLargeTransform", &PlentifulPineconesActivity::_basketLargeTransform);
    t.Field("_treeAnimators", &PlentifulPineconesActivity::_treeAnimators);
    t.Field("_scalingTime", &PlentifulPineconesActivity::_scalingTime);
    t.Field("_birdSpeedMultiplier", &PlentifulPineconesActivity::_birdSpeedMultiplier);
    t.Field("_pineconesOnTrees", &PlentifulPineconesActivity::_pineconesOnTrees);
    t.Field("_pineconeBoundaryColliders", &PlentifulPineconesActivity::_pineconeBoundaryColliders);
    t.Field("_basketScales", &PlentifulPineconesActivity::_basketScales);
    t.Field("_treeSpawnPoints_01", &PlentifulPineconesActivity::_treeSpawnPoints_01);
    t.Field("_treeSpawnPoints_02", &PlentifulPineconesActivity::_treeSpawnPoints_02);
    t.Field("_treeSpawnPoints_03", &PlentifulPineconesActivity::_treeSpawnPoints_03);
    t.Field("_rewardFlowers", &PlentifulPineconesActivity::_rewardFlowers);
    t.Field("_birdVfx", &PlentifulPineconesActivity::_birdVfx))

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
