/*
 * Declares a rocket whose state is a colour, a fully sorted flag and a lock, next to references to
 * the scene objects that show them. The activity drives it through IRocketController, while
 * Grabber gives direct access for subscribing to catches. The setters pass their effect on to the
 * grabber and materials, so colour and sorted state should be changed through them and not by
 * writing the fields.
 */
#pragma once
// One rocket of the sort-it-out activity: painted in its colour, sinking under the ground and
// rising through its animator (each step awaited on the animation's completion event), opening
// and closing its door, flying off with smoke, and locked by named sources (locked, its grabber
// ignores toys).
#include <string>
#include <vector>

#include "activities/rocket/sort_it_out/i_rocket_controller.h"
#include "core/views/component_base.h"
#include "core/views/locker_with_source.h"
#include "engine/core/disposable.h"
#include "engine/core/object.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Rocket::SortItOut {

class RocketGrabberComponent;
class SortItOutActivityRocketColorsConfig;

class RocketController : public QXVCore::Harrowfen::Components::ComponentBase,
                         public IRocketController {
    ENGINE_OBJECT(RocketController, QXVCore::Harrowfen::Components::ComponentBase)
public:
    // ResetRocket locks and AnimateRocketIn unlocks under this one id; if the two used different
    // ids, the rocket would stay locked after rising.
    static constexpr const char* RocketHiddenLockSourceId = "SortItOutActivity";
    static constexpr float kFlyOffHeight = 15;
    static constexpr float kFlyOffSeconds = 2;
    // Time between the smoke and sound starting and the body leaving the ground.
    static constexpr float kSmokeLeadSeconds = 0.1f;

    void Awake() override;
    void OnDestroy() override;

    ::Game::Interaction::Actors::IActor* Actor() const override;
    engine::Vector3 PickingPoint() const override;
    // Null when no body is set. The activity also passes this transform to the signalling system
    // to name the rocket.
    engine::Transform* RocketBodyToAnimate() const override { return _rocketBodyToAnimate.get(); }
    SortableColor GetSortableColor() const override { return _sortableColor; }
    void SetSortableColor(SortableColor color) override;
    bool IsFullySorted() const override { return _isFullySorted; }
    void SetIsFullySorted(bool value) override;
    engine::Task<> ResetRocket() override;
    engine::Task<> AnimateRocketIn(engine::CancellationToken token) override;
    engine::Task<> AnimateFlyOff(float delay, engine::CancellationToken token) override;
    engine::Task<> AnimateDoorOpen(engine::CancellationToken token) override;
    engine::Task<> AnimateDoorClose(engine::CancellationToken token) override;
    bool IsLocked() const override { return _locker.IsLocked(); }
    void Lock(const std::string& sourceId) override { _locker.Lock(sourceId); }
    void Unlock(const std::string& sourceId) override { _locker.Unlock(sourceId); }

    // May be null, so callers check it before subscribing.
    RocketGrabberComponent* Grabber() const { return _rocketGrabberComponent.get(); }

    // For rockets built in code, before Awake.
    struct Parts {
        SortItOutActivityRocketColorsConfig* colors = nullptr;
        std::vector<engine::MeshRenderer*> meshes;
        engine::Transform* body = nullptr;
        RocketGrabberComponent* grabber = nullptr;
        engine::Transform* pickingPoint = nullptr;
        engine::SceneObject* smoke = nullptr;
        Tamblin::Audio::SoundConfig* flyOff = nullptr;
    };
    // Awake hands the grabber its owner and ties it to the lock, so a grabber set later would get
    // neither.
    void SetParts(const Parts& parts);

private:
    void UpdateRenderColor(SortableColor color);
    void TryCaptureInitialRocketPosition();
    void SetBodyRenderersEnabled(bool enabled);
    engine::Task<> AnimatorStep(const char* trigger, const char* completionEvent);

    engine::Ref<SortItOutActivityRocketColorsConfig> _rocketColorsConfig;
    std::vector<engine::Ref<engine::MeshRenderer>> _rocketMeshRenderers;
    engine::Ref<engine::Transform> _rocketBodyToAnimate;
    engine::Ref<RocketGrabberComponent> _rocketGrabberComponent;
    engine::Ref<engine::Transform> _rocketPickingPoint;
    engine::Ref<engine::SceneObject> _rocketTakeOffSmokeParticles;
    engine::Ref<Tamblin::Audio::SoundConfig> _rocketFlyOffSFX;
    // Tells a captured position from the zero default below it; without the flag a second capture
    // could record a body already in flight.
    bool _initialPositionCaptured = false;
    engine::Vector3 _initialRocketBodyPosition{};
    ::Core::Util::Locker::LockerWithSource _locker;
    // Ties the grabber's enabled state to _locker and has to be disposed before it.
    engine::DisposablePtr lockedSubscription_;
    SortableColor _sortableColor = SortableColor::Orange;
    // Set by the activity when the last toy of this colour is in, and cleared by ResetRocket.
    bool _isFullySorted = false;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
