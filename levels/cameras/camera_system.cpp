/*
 * Keeps virtual cameras in a map by id, tracks one as current and turns their scene objects on and
 * off. Initialize creates the map and fills it from the provider; without a map, registering and
 * unregistering change nothing, while switching or enabling throws. The current camera is the one
 * that a switch turns off and that Shake moves.
 */
#include "levels/cameras/camera_system.h"

#include <stdexcept>

#include "core/extensions/tamblin_enumerable_extensions.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/tween/tween_effects.h"
#include "levels/contracts/i_activities_provider.h"

namespace Game::Levels::Internal::Systems::Cameras {

using Core::Util::GDebug::GDebug;
using Tamblin::Levels::Systems::Cameras::VirtualCameras::VirtualCameraComponent;

namespace {

// The ids in registration order, for the missing-id message.
template <class Map>
std::string MapText(const Map* map) {
    std::vector<std::string> ids;
    if (map) {
        for (const auto& entry : *map) ids.push_back(entry.first);
    }
    return "[" + Tamblin::IEnumerableExtensions::Join(ids, ", ") + "]";
}

}  // namespace

// A missing map, an unknown id and an entry with a null reference all end in the same exception,
// so callers can use the result without a test.
VirtualCameraComponent& CameraSystem::Find(const std::string& cameraId) const {
    const auto* found = _virtualCamerasMap ? _virtualCamerasMap->find(cameraId) : nullptr;
    if (!found || !found->get()) {
        throw std::out_of_range("Unable to find cameraId: " + cameraId + " in " +
                                MapText(_virtualCamerasMap ? &*_virtualCamerasMap : nullptr));
    }
    return **found;
}

void CameraSystem::Initialize() {
    // emplace replaces a map that is already there, so initialising again starts from an empty
    // registry.
    _virtualCamerasMap.emplace();
    using Activities::ActivitiesProviders::Interfaces::ICamerasProvider;
    // The field holds a plain component, and the cast finds out whether it provides cameras. With
    // none, the registry starts empty and later Register calls fill it.
    if (auto* provider = dynamic_cast<ICamerasProvider*>(_levelCamerasProvider.get())) {
        Register(provider->GetCameras());
    }
    _rigBrain = _mainCamera ? _mainCamera->GetComponent<engine::CameraBrain>() : nullptr;
}

void CameraSystem::Register(const std::vector<VirtualCameraComponent*>& cameras) {
    if (!_virtualCamerasMap) {
        GDebug::LogWarning("CameraSystem is not initialised: cameras not registered", this);
        return;
    }
    // A duplicate is refused alone so that an activity switch never stops half way.
    for (auto* camera : cameras) {
        if (!camera) continue;
        const std::string id = camera->Id();
        if (!_virtualCamerasMap->try_emplace(id, camera)) {
            GDebug::LogError("CameraSystem: a camera with the id \"" + id +
                                 "\" is registered already; the one on " +
                                 camera->sceneObject()->name() + " is refused",
                             this);
        }
    }
}

// Removal goes by id and touches only the map: the camera's object keeps its active state, and
// _currentCamera stays as it was.
void CameraSystem::Unregister(const std::vector<VirtualCameraComponent*>& cameras) {
    if (!_virtualCamerasMap) return;
    for (auto* camera : cameras) {
        if (camera) _virtualCamerasMap->erase(camera->Id());
    }
}

engine::VirtualCamera* CameraSystem::SwitchToCamera(const std::string& cameraId) {
    // The lookup comes first so that an unknown id throws while the current camera is still on.
    // Switching to the camera that is already current turns it off and on again and leaves it
    // active.
    auto& camera = Find(cameraId);
    if (auto* current = _currentCamera.get()) current->sceneObject()->SetActive(false);
    _currentCamera = &camera;
    camera.sceneObject()->SetActive(true);
    return camera.VirtualCamera();
}

engine::VirtualCamera* CameraSystem::EnableCamera(const std::string& cameraId) {
    auto& camera = Find(cameraId);
    // The camera becomes current only if there is none. Otherwise the earlier one stays current,
    // and since SwitchToCamera turns off just the current one, a camera enabled here stays active
    // until it is disabled.
    if (!_currentCamera) _currentCamera = &camera;
    camera.sceneObject()->SetActive(true);
    return camera.VirtualCamera();
}

void CameraSystem::DisableCamera(const std::string& cameraId) {
    if (!_virtualCamerasMap) return;
    auto& camera = Find(cameraId);
    // With no current camera, Shake only logs a warning, and the next EnableCamera takes the free
    // place.
    if (_currentCamera.get() == &camera) _currentCamera = nullptr;
    camera.sceneObject()->SetActive(false);
}

void CameraSystem::Shake() {
    auto* current = _currentCamera.get();
    if (!current) {
        GDebug::LogWarning("No camera currently flagged as current,", this);
        return;
    }
    auto* target = current->transform();
    // The running shake is killed before a new one starts, so that two never move the same
    // transform at once. The new tween carries the same pointer as its id.
    engine::Tween::KillTweens(target, false);
    auto tween = engine::TweenShakePosition(target, _shakeDuration, _shakeStrength, _shakeVibrato,
                                            _shakeRandomness, false, true);
    if (tween) tween->SetId(static_cast<const void*>(target));
}

engine::Routine CameraSystem::WaitForCameraBlendingFinished() {
    // Two frames pass before the brain is first asked, so that a switch made just before this call
    // has time to show as a blend. Without a brain the wait ends here.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    while (_rigBrain && _rigBrain->IsBlending()) co_await engine::NextFrame{};
}

void CameraSystem::Dispose() {
    _virtualCamerasMap.reset();
}

ENGINE_REGISTER(CameraSystem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Cameras.CameraSystem",
                t.Field("_levelCamerasProvider", &CameraSystem::_levelCamerasProvider);
                t.Field("_mainTargetGroup", &CameraSystem::_mainTargetGroup);
                t.Field("_shakeDuration", &CameraSystem::_shakeDuration);
                t.Field("_shakeStrength", &CameraSystem::_shakeStrength);
                t.Field("_shakeVibrato", &CameraSystem::_shakeVibrato);
                t.Field("_shakeRandomness", &CameraSystem::_shakeRandomness);
                t.Field("_mainCamera", &CameraSystem::_mainCamera);
                t.Interface<Interfaces::ICameraSystem>())

}  // namespace Game::Levels::Internal::Systems::Cameras
