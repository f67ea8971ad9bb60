/*
 * Answers the whole activity contract with empty lists, null pointers and false, apart from the id
 * and an active flag. Activate and Deactivate set that flag and IsActive reads it; no other call
 * changes any state.
 */
#pragma once
// An activity that does nothing: tests derive from it and override what they watch.
#include <string>
#include <vector>

#include "levels/cameras/virtual_camera_component.h"
#include "levels/contracts/i_activity.h"
#include "levels/contracts/i_activity_bounds.h"

namespace LevelsTests {

class StubActivity : public Game::Levels::Activities::Interfaces::IActivity {
public:
    using VirtualCameraComponent =
        Tamblin::Levels::Systems::Cameras::VirtualCameras::VirtualCameraComponent;

    // Public, so a test can set the id directly. It is empty until then.
    std::string id;
    bool active = false;

    std::string Id() const override { return id; }
    std::vector<IActor*> GetActors() const override { return {}; }
    engine::Transform* ActorParent() const override { return nullptr; }
    std::vector<VirtualCameraComponent*> GetCameras() const override { return {}; }
    void Activate() override { active = true; }
    void Deactivate() override { active = false; }
    engine::SceneObject* sceneObject() const override { return nullptr; }
    IActivityBounds* Bounds() const override { return nullptr; }
    IActivityActors* ActivityActors() const override { return nullptr; }
    bool IsActive() const override { return active; }
    bool IsComplete() const override { return false; }
    // Completing has no effect: IsComplete still returns false afterwards.
    void Complete() override {}
    void RegisterActor(IActor*) override {}
    void UnregisterActor(IActor*) override {}
    // Handlers passed to these add methods are dropped, so Activate and Deactivate notify nobody.
    // A test that needs the events has to override the methods and keep the delegates.
    void AddOnCompleteEvent(OnCompleteDelegate) override {}
    void RemoveOnCompleteEvent(const OnCompleteDelegate&) override {}
    void AddOnActivityActivatedEvent(OnActivityAtivated) override {}
    void RemoveOnActivityActivatedEvent(const OnActivityAtivated&) override {}
    void AddOnActivityDeactivatedEvent(OnActivityDeactivated) override {}
    void RemoveOnActivityDeactivatedEvent(const OnActivityDeactivated&) override {}
};

}  // namespace LevelsTests
