// The opening of every round (TreeHit): the bird brings the round's baskets one at a time, then
// knocks the first tree; the end of the knock starts the cone filter.
#include <stdexcept>

#include "activities/forest/plentiful_pinecones/basket_controller.h"
#include "activities/forest/plentiful_pinecones/plentiful_pinecones_activity.h"
#include "activities/forest/shared/forest_actor_operations.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/events/subscribe.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/i_actor.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::PlentifulPinecones {

namespace {
using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Animation::ActorAnimationComponent;
constexpr float kCarriedBasketScale = 1.5f;
constexpr float kBirdRestSeconds = 1.0f;
}  // namespace

// The bird's movement; null, with the error logged, when the bird is no character.
Levels::Characters::Movement::CharacterMovement* PlentifulPineconesActivity::BirdMovement() {
    try {
        return ForestActorOperations::GetActorCharacterComponent(_birdActor)->Movement();
    } catch (const std::exception& e) {
        GDebug::LogError(e.what(), this);
        return nullptr;
    }
}

// A bird animation whose clip's null event runs `onNullEvent` and whose end runs `onEnd`.
void PlentifulPineconesActivity::PlayBirdAnimation(
    const ::Game::Interaction::Actors::Animation::AnimationConfig* config,
    void (PlentifulPineconesActivity::*onNullEvent)(),
    void (PlentifulPineconesActivity::*onEnd)(AnimEventKind)) {
    // Stays null when there is no bird or it has no animation component. The clip is still
    // requested below, but no null event will arrive, so the end handler must be able to do
    // without it.
    ActorAnimationComponent* animation = nullptr;
    if (_birdActor && _birdActor->TryGetComponentInChildren(animation))
        birdNullEvent_ = engine::Subscribe(animation, &ActorAnimationComponent::AddOnAnimNullEvent,
                                           &ActorAnimationComponent::RemoveOnAnimNullEvent,
                                           Quillmoth::Core::Delegate<>(this, onNullEvent));
    // The end callback may come after the activity is gone, so it captures the life token and
    // checks it before touching this.
    ForestActorOperations::PlayActorAnimation(
        _birdActor, config, 0, [this, onEnd, life = this->life()](AnimEventKind kind) {
            if (life->object) (this->*onEnd)(kind);
        });
}

// The basket list must be filled before the first trip, because Knock_BringBaskets picks its next
// basket from it and compares against its length.
void PlentifulPineconesActivity::Knock_Start() {
    _isBirdKnockingTree = false;
    Knock_PopulateBasketsForLevel();
    Knock_BringBaskets();
}

// Slots 0, 1 and 2 of _baskets are small, medium and large. A round with small and large but no
// medium caches slots 0 and 2, in that order, which is also the order the bird brings them in.
void PlentifulPineconesActivity::Knock_PopulateBasketsForLevel() {
    _cacheRoundBaskets.clear();
    const auto& round = GetLevelConfig();
    const bool include[3] = {round.includeSmall, round.includeMedium, round.includeLarge};
    for (std::size_t i = 0; i < 3 && i < _baskets.size(); ++i)
        if (auto* basket = _baskets[i].get(); basket && include[i])
            _cacheRoundBaskets.push_back(basket);
}

// Only the round's baskets count: an extra basket left standing cannot hold the bird back.
std::vector<BasketController*> PlentifulPineconesActivity::Knock_ActiveBaskets() const {
    std::vector<BasketController*> active;
    for (auto* basket : _cacheRoundBaskets)
        if (engine::IsAlive(basket) && basket->IsActive()) active.push_back(basket);
    return active;
}

// Failure is not reported to the caller: missing anchors or a missing bird return quietly, and an
// exception from the lookup or the walk is only logged.
void PlentifulPineconesActivity::BirdWalkTo(const std::string& anchorName) {
    auto* anchors = _birdAnchors.get();
    if (!anchors || !_birdActor) return;
    try {
        ForestActorOperations::ActorGoToPosition(
            _birdActor, anchors->GetNamedAnchorTransform(anchorName)->position(),
            _birdSpeedMultiplier);
    } catch (const std::exception& e) {
        GDebug::LogError(e.what(), this);
    }
}

// Gives 0 for small, 1 for medium, 2 for large and -1 for an object that is none of these baskets.
// Callers use the result as an array index, so they must test for a negative value first.
int PlentifulPineconesActivity::SizeIndexOf(const engine::SceneObject* basketObject) const {
    for (std::size_t i = 0; i < _baskets.size() && i < 3; ++i)
        if (auto* basket = _baskets[i].get(); basket && basket->sceneObject() == basketObject)
            return static_cast<int>(i);
    return -1;
}

// One turn of a loop made of callbacks: walk to the rest anchor, wait, carry the basket to its
// anchor, put it down, then come back here from Knock_PlaceBasketDown. Just the first inactive
// basket is taken, so a single capture reference is enough for the whole trip.
void PlentifulPineconesActivity::Knock_BringBaskets() {
    BasketController* next = nullptr;
    for (auto* basket : _cacheRoundBaskets)
        if (!basket->IsActive()) {
            next = basket;
            break;
        }
    if (next) {
        BirdWalkTo(_basketRestAnchor);
        if (auto* movement = BirdMovement())
            birdDestinationReached_ =
                movement->SubscribeOnDestinationReached(Quillmoth::Core::Delegate<>(
                    this, &PlentifulPineconesActivity::Knock_BasketRestLocationReached));
        next->DeactivateBasket(false);
        _birdCaptureRef = next->sceneObject();
    }
    // Holds at once when nothing has to be brought, including an empty round, where 0 equals 0. If
    // a basket was picked above, it is inactive and the count falls short, so the bird does not
    // leave for the tree early.
    if (Knock_ActiveBaskets().size() == _cacheRoundBaskets.size()) Knock_GoToTree();
}

// The subscription is dropped first, because the same handle is reused for the next leg and this
// handler must not answer that arrival.
void PlentifulPineconesActivity::Knock_BasketRestLocationReached() {
    birdDestinationReached_.Reset();
    Knock_WaitAndGoToDestination().Forget();
}

engine::Task<> PlentifulPineconesActivity::Knock_WaitAndGoToDestination() {
    // The token ends the wait if the activity is destroyed. Being merely deactivated does not,
    // hence the separate IsActive check after it.
    co_await engine::Task<>::Delay(kBirdRestSeconds, engine::DelayType::DeltaTime,
                                   OnDestroyCancelToken());
    if (!IsActive()) co_return;
    // Read after the wait, not before, so a reference cleared or changed in the meantime is
    // noticed: an unknown object gives -1 and the trip ends here.
    auto* object = _birdCaptureRef.get();
    const int size = SizeIndexOf(object);
    if (size < 0) co_return;
    auto* basket = _baskets[size].get();
    basket->DeactivateBasket(false);
    auto* c = _activityConfig;
    auto* walkOn = size == 2 ? c->BirdLargeWalkOnSoundConfig.get() : c->BirdWalkOnSoundConfig.get();
    if (walkOn && _birdActor) walkOn->PlaySoundAtTransformAndForget(_birdActor->Transform());
    const std::string& anchor = size == 0   ? _smallBasketAnchor
                                : size == 1 ? _mediumBasketAnchor
                                            : _largeBasketAnchor;
    BirdWalkTo(anchor);
    if (auto* movement = BirdMovement())
        birdDestinationReached_ =
            movement->SubscribeOnDestinationReached(Quillmoth::Core::Delegate<>(
                this, &PlentifulPineconesActivity::Knock_GoToBasketPlacementPosition));
    _birdCaptureRef = object;
    // The scale to restore comes from the stored list, not from the transform, so the enlargement
    // started below cannot leak into it. A size beyond the end of the list falls back to a scale
    // of one.
    _basketInitialScaleRef = static_cast<std::size_t>(size) < _basketScales.size()
                                 ? _basketScales[size]
                                 : engine::Vector3::one();
    engine::TweenScale(object->transform(), kCarriedBasketScale, _scalingTime);
    // Stays true until Knock_BasketDropoff runs, which is how Knock_PlaceBasketDown can tell
    // whether the clip's null event has already put the basket down.
    _basketCapturedByBird = true;
}

// The put-down clip drives two steps: its null event moves the basket to its place, and its end
// activates it and decides where the bird goes next.
void PlentifulPineconesActivity::Knock_GoToBasketPlacementPosition() {
    birdDestinationReached_.Reset();
    if (auto* sound = _activityConfig->BasketPlaceDownSoundConfig.get())
        sound->PlaySoundAndForget();
    PlayBirdAnimation(_activityConfig->birdPutDownAnimationConfig.get(),
                      &PlentifulPineconesActivity::Knock_BasketDropoff,
                      &PlentifulPineconesActivity::Knock_PlaceBasketDown);
}

// Runs from the null event or, failing that, from Knock_PlaceBasketDown. Clearing the flag here
// keeps the second route from repeating the drop.
void PlentifulPineconesActivity::Knock_BasketDropoff() {
    birdNullEvent_.Reset();
    _basketCapturedByBird = false;
    auto* object = _birdCaptureRef.get();
    const int size = SizeIndexOf(object);
    engine::Transform* places[3] = {_basketSmallTransform.get(), _basketMediumTransform.get(),
                                    _basketLargeTransform.get()};
    // Only the position is set; rotation and scale are left alone. Without a known size or a place
    // for it, the basket stays where it is.
    if (size >= 0 && places[size]) object->transform()->SetPosition(places[size]->position());
}

void PlentifulPineconesActivity::Knock_PlaceBasketDown(AnimEventKind kind) {
    // Other animation events reach this handler too, and acting on them would activate the basket
    // before the clip has ended.
    if (kind != AnimEventKind::Exit) return;
    // The null event may never have come: put the basket down now.
    if (_basketCapturedByBird) Knock_BasketDropoff();
    auto* object = _birdCaptureRef.get();
    const int size = SizeIndexOf(object);
    if (size >= 0) {
        auto* basket = _baskets[size].get();
        engine::TweenScale(object->transform(), _basketInitialScaleRef, _scalingTime);
        // Must come before the count of active baskets below, since this basket is meant to be
        // part of it.
        basket->ActivateBasket();
        auto* c = _activityConfig;
        if (auto* grow = c->BasketGrowSoundConfig.get())
            grow->PlaySoundAtTransformAndForget(object->transform());
        auto* walkOff =
            size == 2 ? c->BirdLargeWalkOff1SoundConfig.get() : c->BirdWalkOffSoundConfig.get();
        if (walkOff && _birdActor) walkOff->PlaySoundAtTransformAndForget(_birdActor->Transform());
    }
    // Cleared only after the last use of object, and before Knock_BringBaskets, which stores the
    // next basket in the same reference.
    _birdCaptureRef = nullptr;
    // With three baskets in the round, placing the second gives 2 against 3 and the bird fetches
    // another; placing the third gives 3 against 3 and it heads for the tree.
    if (Knock_ActiveBaskets().size() == _cacheRoundBaskets.size())
        Knock_GoToTree();
    else
        Knock_BringBaskets();
}

// Uses the first hit anchor; with none configured the knock is not started. Two subscriptions
// follow, as either coming to a halt or reaching the destination may start the knock.
void PlentifulPineconesActivity::Knock_GoToTree() {
    if (_birdHitAnchors.empty()) return;
    BirdWalkTo(_birdHitAnchors.front());
    if (auto* movement = BirdMovement()) {
        birdMoveChanged_ = movement->SubscribeOnMovementChanged(Quillmoth::Core::Delegate<bool>(
            this, &PlentifulPineconesActivity::Knock_TreeDestinationChanged));
        birdDestinationReached_ =
            movement->SubscribeOnDestinationReached(Quillmoth::Core::Delegate<>(
                this, &PlentifulPineconesActivity::Knock_TreeDestinationReached));
    }
}

void PlentifulPineconesActivity::Knock_TreeDestinationChanged(bool isMoving) {
    // A report that the bird has begun to move is ignored; the first report that it has stopped
    // counts as arrival.
    if (isMoving) return;
    birdMoveChanged_.Reset();
    birdDestinationReached_.Reset();
    Knock_ResetBirdLocation();
}

void PlentifulPineconesActivity::Knock_TreeDestinationReached() {
    Knock_ResetBirdLocation();
}

void PlentifulPineconesActivity::Knock_ResetBirdLocation() {
    // Both the halt and the arrival can lead here for the same walk. The flag lets the first one
    // through and turns the second away, so the knock clip and its sound start once.
    if (_isBirdKnockingTree) return;
    _isBirdKnockingTree = true;
    birdMoveChanged_.Reset();
    birdDestinationReached_.Reset();
    if (auto* kick = _activityConfig->BirdKickSoundConfig.get(); kick && _birdActor)
        kick->PlaySoundAtTransformAndForget(_birdActor->Transform());
    PlayBirdAnimation(_activityConfig->birdKnockAnimationConfig.get(),
                      &PlentifulPineconesActivity::Knock_TreeHitTrigger,
                      &PlentifulPineconesActivity::Knock_BirdReturnToStart);
}

void PlentifulPineconesActivity::Knock_TreeHitTrigger() {
    // One wobble per knock: dropping the subscription keeps a further null event from triggering
    // the trees again.
    birdNullEvent_.Reset();
    if (auto* wobble = _activityConfig->TreeWobbleSoundConfig.get()) wobble->PlaySoundAndForget();
    for (auto& ref : _treeAnimators)
        if (auto* animator = ref.get()) animator->SetTrigger("wobble");
}

void PlentifulPineconesActivity::Knock_BirdReturnToStart(AnimEventKind kind) {
    if (kind != AnimEventKind::Exit) return;
    birdNullEvent_.Reset();
    // Cleared so that the next round's walk to the tree can start a knock; while it is set,
    // Knock_ResetBirdLocation returns at once.
    _isBirdKnockingTree = false;
    if (auto* off = _activityConfig->BirdLargeWalkOff2SoundConfig.get(); off && _birdActor)
        off->PlaySoundAtTransformAndForget(_birdActor->Transform());
    BirdWalkTo(_birdStartAnchor);
    // Requested right after the walk home is ordered, so the cone filter does not wait for the
    // bird to arrive.
    EnterWhenActive(PineconesState::ConeFilter);
}

void PlentifulPineconesActivity::Knock_UnsubscribeBird() {
    birdMoveChanged_.Reset();
    birdDestinationReached_.Reset();
    birdNullEvent_.Reset();
}

void PlentifulPineconesActivity::Knock_Deactivate() {
    _isBirdKnockingTree = false;
    // Unsubscribing has to precede the walk home, otherwise reaching the start anchor could be
    // taken for the arrival of an interrupted basket or tree trip.
    Knock_UnsubscribeBird();
    BirdWalkTo(_birdStartAnchor);
}

void PlentifulPineconesActivity::BirdActorTapped(IActor* actor) {
    // Actors are matched by name, not by pointer. Taps on other actors are ignored.
    if (!actor || !_birdActor || actor->Name() != _birdActor->Name()) return;
    if (auto* vfx = _birdVfx.get()) vfx->Play();
    if (auto* sound = _activityConfig ? _activityConfig->BirdOnTapSoundConfig.get() : nullptr)
        sound->PlaySoundAtTransformAndForget(_birdActor->Transform());
}

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
