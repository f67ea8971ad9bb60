#pragma once
// Activities around the code under test: one that does nothing (derive and override what you
// watch), an area that records its mutes, a plain activity that writes its activation and
// deactivation to a trace and can be made to throw from either, and the activity switch.
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "levels/cameras/virtual_camera_component.h"
#include "levels/contracts/i_activity.h"
#include "levels/contracts/i_activity_bounds.h"
#include "levels/contracts/i_activity_switch_system.h"
#include "tests/kit/levels/level.h"

namespace testkit::levels {

class StubActivity : public Game::Levels::Activities::Interfaces::IActivity {
public:
    using VirtualCameraComponent =
        Tamblin::Levels::Systems::Cameras::VirtualCameras::VirtualCameraComponent;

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
    void Complete() override {}
    void RegisterActor(IActor*) override {}
    void UnregisterActor(IActor*) override {}
    void AddOnCompleteEvent(OnCompleteDelegate) override {}
    void RemoveOnCompleteEvent(const OnCompleteDelegate&) override {}
    void AddOnActivityActivatedEvent(OnActivityAtivated) override {}
    void RemoveOnActivityActivatedEvent(const OnActivityAtivated&) override {}
    void AddOnActivityDeactivatedEvent(OnActivityDeactivated) override {}
    void RemoveOnActivityDeactivatedEvent(const OnActivityDeactivated&) override {}
};

// "mute <owner> <seconds>"
class FakeBounds : public Game::Levels::Activities::Bounds::Interfaces::IActivityBounds {
public:
    FakeBounds(Trace& trace, std::string owner) : trace_(trace), owner_(std::move(owner)) {}
    engine::Bounds Bounds() const override { return {}; }
    void DeactivateForTime(float seconds) override;

private:
    Trace& trace_;
    std::string owner_;
};

// "<id> activate", "<id> deactivate"; no cameras, no actors of its own.
class FakeActivity : public StubActivity {
public:
    FakeActivity(Trace& trace, std::string id) : trace_(trace), bounds_(trace, id) {
        this->id = std::move(id);
    }
    bool throwOnActivate = false;
    bool throwOnDeactivate = false;

    void Activate() override;
    void Deactivate() override;
    IActivityBounds* Bounds() const override { return &bounds_; }

private:
    Trace& trace_;
    mutable FakeBounds bounds_;
};

// The activity switch: `current` as the test sets it, activation requests recorded, and the
// switched event raised by the test.
class FakeActivitySwitch
    : public Game::Levels::Internal::Systems::ActivitySwitch::Interfaces::IActivitySwitchSystem {
public:
    IActivity* current = nullptr;
    std::vector<std::string> requests;

    void RaiseSwitched() { switched_.Invoke(); }

    IActivity* CurrentActivity() const override { return current; }
    void ActivateActivity(const std::string& id) override { requests.push_back(id); }
    void AddOnActivitySwitched(OnActivitySwitchedDelegate handler) override {
        switched_.Add(std::move(handler));
    }
    void RemoveOnActivitySwitched(const OnActivitySwitchedDelegate& handler) override {
        switched_.Remove(handler);
    }
    void Dispose() override {}

private:
    Quillmoth::Core::DelegateList<> switched_;
};

}  // namespace testkit::levels
