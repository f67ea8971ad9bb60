#pragma once
// Stateless operations on an actor that activities use again and again: an overlap test, the
// action events as streams, playing an animation by its asset, locking everything for a while,
// and what a capturer holds.
#include <string_view>

#include "engine/rx/observable.h"
#include "engine/tasks/cancellation.h"
#include "interaction/actors/actions/action_status.h"
#include "interaction/actors/i_actor.h"
#include "interaction/performers/performer_roles.h"

namespace engine {
class Collider;
}
namespace Game::Interaction::Actors::Animation {
class AnimationConfig;
}

namespace Game::Interaction::Extensions {

class InteractionFrameworkActorExtensions {
public:
    using IActor = Actors::IActor;
    using ActionStatus = Actors::Actions::ActionStatus;

    // The action ids these operations follow.
    static constexpr std::string_view kCaptureAction = "capture";
    static constexpr std::string_view kOnDraggedAction = "onDragged";
    static constexpr std::string_view kOnCapturedAction = "onCaptured";

    // The world bounds of the actor's overlap collider against the other's, as boxes touching
    // faces included. Anything missing on the way answers false.
    static bool IsOverlappingWith(const IActor* actor, const engine::Collider* otherCollider);

    // Each subscriber gets its own handler on the actor's action event, added at its
    // subscription and removed at its end. The actor must outlive the subscriptions.
    static engine::rx::ObservablePtr<IActor::ActionEvent> OnActionEventAsObservable(IActor* actor);
    // The statuses of "onDragged" (respectively "onCaptured") events only.
    static engine::rx::ObservablePtr<ActionStatus> OnDraggedActionChanged(IActor* actor);
    static engine::rx::ObservablePtr<ActionStatus> OnCapturedActionChanged(IActor* actor);

    // Starts the config's animation id with value 0 on the actor's animation component (on its
    // object or below); without one, nothing happens.
    static void PlayActorAnimation(const IActor* actor,
                                   const Actors::Animation::AnimationConfig* animationConfig);

    // Locks every action of the actor now and unlocks them after the interval (scaled time).
    // A cancel of the token or a failure meanwhile is logged as an error and unlocks at once, so
    // nothing stays locked for good. An actor destroyed meanwhile is left alone.
    static void SetAllActionsLockedForInterval(IActor* actor, float intervalInSeconds,
                                               engine::CancellationToken cancellationToken);

    // While the actor performs "capture" and its capturer holds an actor: that actor's own
    // component of type T.
    template <class T>
    static bool TryGetCapturedObject(const IActor* actor, T*& captured) {
        captured = nullptr;
        if (IActor* held = CapturedActor(actor)) captured = held->GetComponent<T>();
        return captured != nullptr;
    }
    template <class T>
    static bool IsCapturing(const IActor* actor) {
        T* captured = nullptr;
        return TryGetCapturedObject<T>(actor, captured);
    }

private:
    static IActor* CapturedActor(const IActor* actor);
};

}  // namespace Game::Interaction::Extensions
