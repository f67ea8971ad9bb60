/*
 * Switches a hero between normal and raised speed according to the remaining distance and the
 * camera's view. Each distance update picks a state, and a change of state sets the multipliers
 * and raises the change event, after which listeners read the new values from the getters. The
 * return to normal has two stages, the second one run by a coroutine, so it raises the event
 * twice.
 */
#include "levels/heroes/movement/speed_modifier_component.h"

#include "core/util/enum_name.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/transform.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/cameras/camera_extensions.h"
#include "levels/heroes/movement/speed_modifier_config.h"

namespace Tamblin::Levels::Characters::Movement {

using Core::Util::GDebug::GDebug;
using Game::Levels::Internal::Systems::Cameras::Extensions::CameraExtensions;

void SpeedModifierComponent::SetConfig(SpeedModifierConfig* config) {
    _config = config;
}

void SpeedModifierComponent::OnDisable() {
    StopDelay();
}

// A missing camera system or main camera counts as visible, which keeps the hero at normal speed.
bool SpeedModifierComponent::IsVisible() const {
    if (!_cameraSystem) return true;
    auto* camera = _cameraSystem->MainCamera();
    if (!camera) return true;
    return CameraExtensions::IsVisible(*camera, transform()->position());
}

void SpeedModifierComponent::OnDistanceToTargetUpdate(float distanceToTarget) {
    const float distanceToSpeedUp = _config ? _config->DistanceToSpeedUp : 0.0f;
    // Both conditions must hold, and the distance is compared strictly: with DistanceToSpeedUp at
    // 8 an unseen hero keeps normal speed at 8 and speeds up at 8.1.
    if (distanceToTarget > distanceToSpeedUp && !IsVisible())
        SetState(State::SpedUp);
    else
        SetState(State::Default);
}

void SpeedModifierComponent::SetState(State state) {
    // Updates arrive every frame of a walk. Without this return each of them would restart the
    // delay, and the raised acceleration would not run out while the hero walks.
    if (state == _currentState) return;
    _currentState = state;
    ApplyState();
}

void SpeedModifierComponent::ApplyState() {
    // A delay left from an earlier return to Default would otherwise reset the acceleration in the
    // middle of a new speed-up.
    StopDelay();
    switch (_currentState) {
        case State::SpedUp:
            SpeedMultiplier_ = _config ? _config->Multiplier_SpeedUp : 1.0f;
            AccelerationMultiplier_ = _config ? _config->Multiplier_AccelerateUp : 1.0f;
            break;
        case State::Default: {
            // AccelerationMultiplier_ keeps its raised value here on purpose of the delay: the
            // agent can then brake to the lower speed quickly.
            SpeedMultiplier_ = 1.0f;
            auto routine = DecelerateAfterDelay(_config ? _config->ResetAccelerationDelay : 0.0f);
            _decelerateAfterDelay = StartCoroutine(std::move(routine));
            break;
        }
        default:
            GDebug::LogError(fmt::format("Unrecognized {0}:{1}", "_currentState",
                                         Quillmoth::Core::EnumName(_currentState)));
            break;
    }
    OnSpeedModifierChangedEvent.Invoke();
}

engine::Routine SpeedModifierComponent::DecelerateAfterDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The handle is cleared before the event, so a listener that causes a new state change does
    // not stop the coroutine that is still raising it.
    _decelerateAfterDelay.reset();
    AccelerationMultiplier_ = 1.0f;
    OnSpeedModifierChangedEvent.Invoke();
}

void SpeedModifierComponent::StopDelay() {
    if (_decelerateAfterDelay) StopCoroutine(*_decelerateAfterDelay);
    _decelerateAfterDelay.reset();
}

// The camera system is an optional injection, which IsVisible allows for.
ENGINE_REGISTER(SpeedModifierComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Characters.Movement.SpeedModifierComponent",
                t.Field("_config", &SpeedModifierComponent::_config);
                t.InjectOptional("_cameraSystem", &SpeedModifierComponent::_cameraSystem))

}  // namespace Tamblin::Levels::Characters::Movement
