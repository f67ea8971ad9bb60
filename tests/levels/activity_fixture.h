#pragma once
// Stand-ins around the activity code: a camera system and a level that record what they are
// asked in one trace, and an activity whose Activate and Deactivate can be made to throw.
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "interaction/actors/i_actor.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level.h"
#include "levels/cameras/virtual_camera_component.h"
#include "levels/contracts/i_activity.h"
#include "levels/contracts/i_activity_bounds.h"
#include "tests/kit/world_test.h"
#include "tests/levels/stub_activity.h"

namespace LevelsTests {

using Game::Levels::Activities::Interfaces::IActivity;
using Game::Levels::Internal::Interfaces::ILevel;
using Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
using Tamblin::Levels::Systems::Cameras::VirtualCameras::VirtualCameraComponent;

using Trace = std::vector<std::string>;

// Knows cameras by id; an unknown id is std::out_of_range, as the real system answers.
class FakeCameraSystem : public ICameraSystem {
public:
    explicit FakeCameraSystem(Trace& trace) : trace_(trace) {}
    std::vector<std::string> known;

    engine::Camera* MainCamera() const override { return nullptr; }
    engine::CameraBrain* RigBrain() const override { return nullptr; }
    MainTargetGroupType* MainTargetGroup() const override { return nullptr; }
    bool IsDollyUpdating() const override { return false; }
    void Register(const std::vector<VirtualCameraComponent*>& cameras) override;
    void Unregister(const std::vector<VirtualCameraComponent*>& cameras) override;
    engine::VirtualCamera* SwitchToCamera(const std::string& id) override;
    engine::VirtualCamera* EnableCamera(const std::string& id) override;
    void DisableCamera(const std::string& id) override;
    void Shake() override {}
    engine::Routine WaitForCameraBlendingFinished() override;
    void SetIsDollyUpdating(bool) override {}
    void Initialize() override {}
    void Dispose() override {}

private:
    void Check(const std::string& id) const;
    Trace& trace_;
};

// Activities by id and actors by name, with registrations traced.
class FakeLevel : public ILevel {
public:
    explicit FakeLevel(Trace& trace) : trace_(trace) {}
    void Add(IActivity* activity);
    // Logs nothing and forwards nothing: tests that need the switch call it directly.
    std::vector<std::string> activationRequests;

    const std::vector<IActivity*>& Activities() const override { return activities_; }
    const ActivityMapType& ActivityMap() const override { return activityMap_; }
    const ActorMapType& ActorMap() const override { return actorMap_; }
    void SetCanActivateActivities(bool) override {}
    bool TryGetActivity(const std::string& id, IActivity*& activity) const override;
    void RegisterActors(IActorsProvider& provider) override;
    void RegisterActors(const std::vector<IActor*>& actors) override;
    void RegisterActor(IActor* actor) override;
    void UnregisterActors(IActorsProvider& provider) override;
    void UnregisterActors(const std::vector<IActor*>& actors) override;
    void UnregisterActor(IActor* actor) override;
    bool TryGetActor(const std::string& name, IActor*& actor) const override;
    void ActivateActivity(const std::string& id) override { activationRequests.push_back(id); }
    void PlayBackgroundMusic() override {}
    void PlayModalBackgroundMusic() override {}
    void StopBackgroundMusic() override {}
    void StartSingingStonesPlaylist(const std::string&, const std::string&,
                                    engine::Transform*) override {}
    void StopSingingStonesPlaylists() override {}
    void StopPlaylist(const std::string&) override {}

private:
    Trace& trace_;
    std::vector<IActivity*> activities_;
    ActivityMapType activityMap_;
    ActorMapType actorMap_;
};

// An area that only records its mutes.
class FakeBounds : public Game::Levels::Activities::Bounds::Interfaces::IActivityBounds {
public:
    FakeBounds(Trace& trace, std::string owner) : trace_(trace), owner_(std::move(owner)) {}
    engine::Bounds Bounds() const override { return {}; }
    void DeactivateForTime(float seconds) override;

private:
    Trace& trace_;
    std::string owner_;
};

// Plain activity for the switch: no cameras, no actors of its own.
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

}  // namespace LevelsTests
