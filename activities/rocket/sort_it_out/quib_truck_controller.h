#pragma once
// Quib's truck: carries the round's toys in its trunk and drives its spline once a round,
// calling back once per toy at evenly spaced points of the drive. Its pusher keeps the heroes
// out of the way while it drives.
#include <functional>
#include <vector>

#include "activities/rocket/sort_it_out/i_quib_truck_controller.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"

class PlaceOnSpline;
namespace engine {
class Animator;
}
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Rocket::SortItOut {

class TruckActorPusher;

class QuibTruckController : public QXVCore::Harrowfen::Components::ComponentBase,
                            public IQuibTruckController {
    ENGINE_OBJECT(QuibTruckController, QXVCore::Harrowfen::Components::ComponentBase)
public:
    static constexpr const char* kOpenTailgateTrigger = "OpenTailgate";

    void Awake() override;

    std::vector<engine::Transform*> SpawnPoints() const override;
    engine::Transform* TrunkRoot() const override { return _trunkRoot.get(); }
    void ResetToLoadingPosition() override;
    // Every object is dropped: the ones the spline step did not reach (past the drive's end, or
    // several within its last frame) are dropped in order when the drive ends. A cancelled
    // token ends the drive as cancelled, with the pusher left active.
    engine::Task<> PlaySpline(int objectsToDrop, std::function<void(int)> onDrop,
                              engine::CancellationToken token) override;
    void PlayTailGateOpenAnimation(engine::CancellationToken token = {});

    // The drive time of drop `index` of `count`.
    float WaypointTime(int index, int count) const;

    // For trucks built in code, before Awake.
    struct Parts {
        float driveTime = 4;
        float center = 0.5f;
        float interval = 0.1f;
        std::vector<engine::Transform*> spawnPoints;
        engine::Transform* trunkRoot = nullptr;
        PlaceOnSpline* spline = nullptr;
        Tamblin::Audio::SoundConfig* engineOff = nullptr;
        Tamblin::Audio::SoundConfig* drivingOff = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    float _driveTime = 4;
    float _splineProgressCenter = 0.5f;
    float _progressIntervalBetweenItems = 0.1f;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    engine::Ref<engine::Transform> _trunkRoot;
    engine::Ref<PlaceOnSpline> _truckSpline;
    engine::Ref<Tamblin::Audio::SoundConfig> _engineOff;
    engine::Ref<Tamblin::Audio::SoundConfig> _drivingOff;
    engine::Ref<TruckActorPusher> _truckActorPusher;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
