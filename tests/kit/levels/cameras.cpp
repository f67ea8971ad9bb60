/*
 * Resolves camera ids against the registered components first and the test's `known` list second,
 * and traces what was asked. Switching, enabling and disabling run the same check before tracing,
 * so a rejected id throws and leaves no line.
 */
#include "tests/kit/levels/cameras.h"

#include <algorithm>
#include <stdexcept>

#include "levels/cameras/virtual_camera_component.h"

namespace testkit::levels {

namespace {
std::string Ids(const std::vector<FakeCameraSystem::VirtualCameraComponent*>& cameras) {
    std::string ids;
    // The separator depends on what is gathered so far: ids a and b give "a,b", and an empty list
    // gives an empty string.
    for (auto* c : cameras) ids += (ids.empty() ? "" : ",") + c->Id();
    return ids;
}
}  // namespace

void FakeCameraSystem::Register(const std::vector<VirtualCameraComponent*>& cameras) {
    trace_->push_back("cameras register " + Ids(cameras));
    registered_.insert(registered_.end(), cameras.begin(), cameras.end());
}
void FakeCameraSystem::Unregister(const std::vector<VirtualCameraComponent*>& cameras) {
    trace_->push_back("cameras unregister " + Ids(cameras));
    // Removes every entry equal to the pointer, so a camera registered twice is gone after one
    // unregister.
    for (auto* c : cameras) std::erase(registered_, c);
}
engine::VirtualCamera* FakeCameraSystem::Check(const std::string& id) const {
    for (auto* c : registered_)
        if (c->Id() == id) return c->VirtualCamera();
    if (std::find(known.begin(), known.end(), id) == known.end())
        throw std::out_of_range("no camera " + id);
    return nullptr;
}
engine::VirtualCamera* FakeCameraSystem::SwitchToCamera(const std::string& id) {
    auto* camera = Check(id);
    trace_->push_back("camera switch " + id);
    return camera;
}
engine::VirtualCamera* FakeCameraSystem::EnableCamera(const std::string& id) {
    auto* camera = Check(id);
    trace_->push_back("camera enable " + id);
    return camera;
}
void FakeCameraSystem::DisableCamera(const std::string& id) {
    Check(id);
    trace_->push_back("camera disable " + id);
}
engine::Routine FakeCameraSystem::WaitForCameraBlendingFinished() {
    co_return;
}

}  // namespace testkit::levels
