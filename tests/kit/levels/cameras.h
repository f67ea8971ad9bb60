#pragma once
// The level's camera system: the main camera a test gives it, virtual cameras known by id (the
// registered ones and any the test names), switches, enables and disables written to a trace,
// shakes counted and dolly switches recorded. An unknown id is std::out_of_range, as the real
// system answers. Header only, so the interaction tests use it without the levels library.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/routines/routine.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/cameras/virtual_camera_component.h"
#include "tests/kit/levels/level.h"

namespace testkit::levels {

class FakeCameraSystem
    : public Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem {
public:
    FakeCameraSystem() : trace_(&ownTrace_) {}
    explicit FakeCameraSystem(Trace& trace) : trace_(&trace) {}
    FakeCameraSystem(const FakeCameraSystem&) = delete;
    FakeCameraSystem& operator=(const FakeCameraSystem&) = delete;

    engine::Camera* camera = nullptr;
    // Ids a switch, enable or disable accepts besides the registered cameras'.
    std::vector<std::string> known;
    int shakes = 0;
    std::vector<bool> dolly;
    const Trace& trace() const { return *trace_; }

    engine::Camera* MainCamera() const override { return camera; }
    engine::CameraBrain* RigBrain() const override { return nullptr; }
    MainTargetGroupType* MainTargetGroup() const override { return nullptr; }
    // Updating until the first switch off.
    bool IsDollyUpdating() const override { return dolly.empty() || dolly.back(); }
    // "cameras register <id,...>"
    void Register(const std::vector<VirtualCameraComponent*>& cameras) override;
    void Unregister(const std::vector<VirtualCameraComponent*>& cameras) override;
    // "camera switch <id>", "camera enable <id>", "camera disable <id>"; the registered
    // camera's virtual camera, else null.
    engine::VirtualCamera* SwitchToCamera(const std::string& id) override;
    engine::VirtualCamera* EnableCamera(const std::string& id) override;
    void DisableCamera(const std::string& id) override;
    void Shake() override { ++shakes; }
    engine::Routine WaitForCameraBlendingFinished() override;
    void SetIsDollyUpdating(bool value) override { dolly.push_back(value); }
    void Initialize() override {}
    void Dispose() override {}

private:
    engine::VirtualCamera* Check(const std::string& id) const;

    Trace ownTrace_;
    Trace* trace_;
    std::vector<VirtualCameraComponent*> registered_;
};

namespace detail {
inline std::string Ids(const std::vector<FakeCameraSystem::VirtualCameraComponent*>& cameras) {
    std::string ids;
    for (auto* c : cameras) ids += (ids.empty() ? "" : ",") + c->Id();
    return ids;
}
}  // namespace detail

inline void FakeCameraSystem::Register(const std::vector<VirtualCameraComponent*>& cameras) {
    trace_->push_back("cameras register " + detail::Ids(cameras));
    registered_.insert(registered_.end(), cameras.begin(), cameras.end());
}
inline void FakeCameraSystem::Unregister(const std::vector<VirtualCameraComponent*>& cameras) {
    trace_->push_back("cameras unregister " + detail::Ids(cameras));
    for (auto* c : cameras) std::erase(registered_, c);
}
inline engine::VirtualCamera* FakeCameraSystem::Check(const std::string& id) const {
    for (auto* c : registered_)
        if (c->Id() == id) return c->VirtualCamera();
    if (std::find(known.begin(), known.end(), id) == known.end())
        throw std::out_of_range("no camera " + id);
    return nullptr;
}
inline engine::VirtualCamera* FakeCameraSystem::SwitchToCamera(const std::string& id) {
    auto* camera = Check(id);
    trace_->push_back("camera switch " + id);
    return camera;
}
inline engine::VirtualCamera* FakeCameraSystem::EnableCamera(const std::string& id) {
    auto* camera = Check(id);
    trace_->push_back("camera enable " + id);
    return camera;
}
inline void FakeCameraSystem::DisableCamera(const std::string& id) {
    Check(id);
    trace_->push_back("camera disable " + id);
}
inline engine::Routine FakeCameraSystem::WaitForCameraBlendingFinished() {
    co_return;
}

}  // namespace testkit::levels
