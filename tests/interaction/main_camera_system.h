#pragma once
// A camera system that hands out the main camera a test gives it, counts shakes and records each
// dolly switch (updating until the first switch off).
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/routines/routine.h"
#include "interaction/levels/i_camera_system.h"

namespace InteractionTests {

class MainCameraSystem
    : public Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem {
public:
    engine::Camera* MainCamera() const override { return camera; }
    engine::CameraBrain* RigBrain() const override { return nullptr; }
    MainTargetGroupType* MainTargetGroup() const override { return nullptr; }
    bool IsDollyUpdating() const override { return dolly.empty() || dolly.back(); }
    void Register(const std::vector<VirtualCameraComponent*>&) override {}
    void Unregister(const std::vector<VirtualCameraComponent*>&) override {}
    engine::VirtualCamera* SwitchToCamera(const std::string&) override { return nullptr; }
    engine::VirtualCamera* EnableCamera(const std::string&) override { return nullptr; }
    void DisableCamera(const std::string&) override {}
    void Shake() override { ++shakes; }
    engine::Routine WaitForCameraBlendingFinished() override { co_return; }
    void SetIsDollyUpdating(bool value) override { dolly.push_back(value); }
    void Initialize() override {}
    void Dispose() override {}

    engine::Camera* camera = nullptr;
    int shakes = 0;
    std::vector<bool> dolly;
};

}  // namespace InteractionTests
