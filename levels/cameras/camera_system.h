#pragma once
// The level's camera registry (i_camera_system.h): cameras by id, in registration order, from
// Initialize to Dispose. A camera takes part in the rig while its component's object is active,
// so switching, enabling and disabling only activate and deactivate objects.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/ordered_map.h"
#include "core/views/component_base.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/cameras/main_target_group.h"
#include "levels/cameras/virtual_camera_component.h"

namespace Game::Levels::Internal::Systems::Cameras {

class CameraSystem : public QXVCore::Harrowfen::Components::ComponentBase,
                     public Interfaces::ICameraSystem {
    ENGINE_OBJECT(CameraSystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    engine::Camera* MainCamera() const override { return _mainCamera.get(); }
    engine::CameraBrain* RigBrain() const override { return _rigBrain.get(); }
    MainTargetGroupType* MainTargetGroup() const override { return _mainTargetGroup.get(); }
    bool IsDollyUpdating() const override { return _isDollyUpdating; }
    void Register(const std::vector<VirtualCameraComponent*>& cameras) override;
    void Unregister(const std::vector<VirtualCameraComponent*>& cameras) override;
    engine::VirtualCamera* SwitchToCamera(const std::string& cameraId) override;
    engine::VirtualCamera* EnableCamera(const std::string& cameraId) override;
    void DisableCamera(const std::string& cameraId) override;
    void Shake() override;
    engine::Routine WaitForCameraBlendingFinished() override;
    void SetIsDollyUpdating(bool value) override { _isDollyUpdating = value; }
    void Dispose() override;
    // Registers the level-wide cameras (inactive ones too) and takes the brain off the main
    // camera.
    void Initialize() override;

    // Scene wiring. The provider is any component that implements the activities' cameras
    // provider (the level's cameras object).
    void SetLevelCamerasProvider(engine::Component* provider) { _levelCamerasProvider = provider; }
    void SetMainTargetGroup(MainTargetGroupType* group) { _mainTargetGroup = group; }
    void SetMainCamera(engine::Camera* camera) { _mainCamera = camera; }
    VirtualCameraComponent* CurrentCamera() const { return _currentCamera.get(); }

private:
    using CameraMap = Quillmoth::Core::OrderedMap<std::string, engine::Ref<VirtualCameraComponent>>;

    VirtualCameraComponent& Find(const std::string& cameraId) const;

    engine::Ref<engine::Component> _levelCamerasProvider;
    engine::Ref<MainTargetGroupType> _mainTargetGroup;
    float _shakeDuration = 0.3f;
    float _shakeStrength = 1.1f;
    int _shakeVibrato = 10;
    float _shakeRandomness = 90.0f;
    engine::Ref<engine::Camera> _mainCamera;
    std::optional<CameraMap> _virtualCamerasMap;
    engine::Ref<VirtualCameraComponent> _currentCamera;
    engine::Ref<engine::CameraBrain> _rigBrain;
    bool _isDollyUpdating = true;
};

}  // namespace Game::Levels::Internal::Systems::Cameras
