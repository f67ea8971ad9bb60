/*
 * Projects hero positions into viewport space, where 0 to 1 on x and y is the picture, and orders
 * a walk for a hero found outside it. Update runs the check on a timer; the activity-switch event
 * runs the same check directly, past the lock and without touching the timer. Each pass asks for
 * the camera and the reference hero afresh, so no hero data is kept between passes. A hero walks
 * back rather than jumps, so a later pass may find it still outside and send it to a newly drawn
 * point.
 */
#include "levels/heroes/party/character_visibility_system.h"

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/loop/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/random/random.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/contracts/i_activity_switch_system.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"

namespace Game::Levels::Internal::Systems::Characters {

namespace {
// The component's own transform is used only when there is no actor. An actor without a transform
// yields the origin.
engine::Vector3 ActorPosition(const CharacterVisibilitySystem::CharacterComponent& hero) {
    auto* actor = hero.Actor();
    auto* transform = actor ? actor->Transform() : hero.transform();
    return transform ? transform->position() : engine::Vector3{};
}
float Between(const engine::Vector2& range) {
    return engine::Random::Range(range.x, range.y);
}
}  // namespace

// Leaves the running timer alone, so a new delay is compared with the time already counted.
void CharacterVisibilitySystem::Configure(const Settings& settings) {
    _checkDelay = settings.checkDelay;
    _characterXViewPortTargetBigRange = settings.bigRange;
    _characterXViewPortTargetSmallRange = settings.smallRange;
    _characterYViewPortTargetRange = settings.yRange;
    _minViewPortY = settings.minViewPortY;
}

// Only Start subscribes to the switcher, so it has to be set before Start runs.
void CharacterVisibilitySystem::SetParts(
    std::shared_ptr<Interfaces::ICharacterPartySystem> party,
    std::shared_ptr<Cameras::Interfaces::ICameraSystem> cameras,
    std::shared_ptr<ActivitySwitch::Interfaces::IActivitySwitchSystem> switcher) {
    _characterPartySystem = std::move(party);
    _cameraSystem = std::move(cameras);
    activitySwitchSystem = std::move(switcher);
}

void CharacterVisibilitySystem::Start() {
    if (!activitySwitchSystem) return;
    using ActivitySwitch::Interfaces::IActivitySwitchSystem;
    switchSubscription_ =
        engine::Subscribe(activitySwitchSystem, &IActivitySwitchSystem::AddOnActivitySwitched,
                          &IActivitySwitchSystem::RemoveOnActivitySwitched,
                          IActivitySwitchSystem::OnActivitySwitchedDelegate(
                              this, &CharacterVisibilitySystem::OnActivitySwitched));
}

void CharacterVisibilitySystem::OnDestroy() {
    // The delegate holds a bare this pointer, so the subscription has to end before the component
    // goes away.
    switchSubscription_.Reset();
    ComponentBase::OnDestroy();
}

void CharacterVisibilitySystem::Update() {
    if (isLocked_) return;
    // The test comes before the addition: with a delay of 0.5 and frames of 0.2 the timer reads 0,
    // 0.2, 0.4, 0.6, and the fourth Update checks. A delay of 0 checks on every unlocked Update.
    // Locking freezes the timer instead of clearing it.
    if (_checkTimer < _checkDelay) {
        _checkTimer += engine::Time::deltaTime();
        return;
    }
    CheckCharactersVisibility();
    _checkTimer = 0.0f;
}

void CharacterVisibilitySystem::OnActivitySwitched() {
    CheckCharactersVisibility();
}

void CharacterVisibilitySystem::CheckCharactersVisibility() {
    if (!_characterPartySystem || !_cameraSystem) return;
    engine::Camera* camera = _cameraSystem->MainCamera();
    if (!camera) return;
    CharacterComponent* reference = _characterPartySystem->HasPartyLeader()
                                        ? _characterPartySystem->GetPartyLeaderCharacter()
                                        : _characterPartySystem->GetRandomCharacter(false);
    if (!reference) return;
    std::optional<engine::Vector3> referenceViewport;
    // The loop runs over its own copy of the list, so a change to the party during the pass cannot
    // invalidate the iteration.
    const std::vector<CharacterComponent*> roster = _characterPartySystem->Characters();
    for (CharacterComponent* hero : roster) {
        if (hero == reference) continue;
        // Projected at most once per pass, and not at all when the reference is the only hero.
        if (!referenceViewport)
            referenceViewport = camera->WorldToViewportPoint(ActorPosition(*reference));
        const engine::Vector3 v = camera->WorldToViewportPoint(ActorPosition(*hero));
        // The borders count as visible: x = 1.0 stays, x = 1.01 is sent back.
        const bool visible = v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
        if (!visible) SendActorToPosition(*hero, *reference, *referenceViewport);
    }
}

// Chooses a viewport point near the reference hero, whose viewport position is p, then turns it
// into a world point to walk to. The camera is used unchecked because the caller has already
// tested it.
void CharacterVisibilitySystem::SendActorToPosition(CharacterComponent& hero,
                                                    CharacterComponent& reference,
                                                    const engine::Vector3& p) {
    engine::Camera* camera = _cameraSystem->MainCamera();
    const engine::Vector3 v = camera->WorldToViewportPoint(ActorPosition(hero));
    const float dy = Between(_characterYViewPortTargetRange);
    float x = v.x;
    // The hero returns on the side it left by. The small range applies when the reference is
    // already in that half, where less room remains: with p.x = 0.3 and a draw of 0.15, a hero
    // lost on the left goes to x = 0.15. With p.x = 0.7 the big range is used. A hero outside only
    // vertically keeps its x.
    if (v.x < 0.0f)
        x = p.x - Between(p.x < 0.5f ? _characterXViewPortTargetSmallRange
                                     : _characterXViewPortTargetBigRange);
    else if (v.x > 1.0f)
        x = p.x + Between(p.x > 0.5f ? _characterXViewPortTargetSmallRange
                                     : _characterXViewPortTargetBigRange);
    float y = p.y + dy;
    // Keeps the target off the lowest part of the picture: p.y = 0.1 with dy = -0.05 gives 0.05,
    // which a minimum of 0.15 raises to 0.15.
    if (y < _minViewPortY) y = _minViewPortY;
    engine::Vector3 target;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(camera->ViewportPointToRay({x, y, v.z}), hit, kRayLength,
                                 kFloorLayerMask)) {
        target = hit.point();
    } else {
        // No floor was hit within the ray length. Only x then comes from the viewport point;
        // height and depth are the reference hero's, which keeps the target level with it.
        const engine::Vector3 referencePosition = ActorPosition(reference);
        target = camera->ViewportToWorldPoint({x, y, v.z});
        target.y = referencePosition.y;
        target.z = referencePosition.z;
    }
    if (auto* movement = hero.Movement())
        movement->GoToPositionWithSpecialAbility(target, kSpeedFactor);
}

// The three services are optional, which is why Start and CheckCharactersVisibility test them for
// null.
ENGINE_REGISTER(CharacterVisibilitySystem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Characters.CharacterVisibilitySystem",
                t.Field("_checkDelay", &CharacterVisibilitySystem::_checkDelay);
                t.Field("_characterXViewPortTargetBigRange",
                        &CharacterVisibilitySystem::_characterXViewPortTargetBigRange);
                t.Field("_characterXViewPortTargetSmallRange",
                        &CharacterVisibilitySystem::_characterXViewPortTargetSmallRange);
                t.Field("_characterYViewPortTargetRange",
                        &CharacterVisibilitySystem::_characterYViewPortTargetRange);
                t.Field("_minViewPortY", &CharacterVisibilitySystem::_minViewPortY);
                t.InjectOptional("_characterPartySystem",
                                 &CharacterVisibilitySystem::_characterPartySystem);
                t.InjectOptional("_cameraSystem", &CharacterVisibilitySystem::_cameraSystem);
                t.InjectOptional("activitySwitchSystem",
                                 &CharacterVisibilitySystem::activitySwitchSystem);
                t.Interface<Interfaces::ICharacterVisibilitySystem>();
                t.Interface<Core::Systems::Interfaces::ISystem>())

}  // namespace Game::Levels::Internal::Systems::Characters
