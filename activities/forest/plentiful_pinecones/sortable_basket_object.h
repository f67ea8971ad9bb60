/*
 * Joins the general behaviour of a sortable item to the interface through which the activity
 * handles pinecones. Dragging, flying, naming and the start position are passed straight to
 * SortableItem, while states, hints and basket queries are implemented for pinecones. A new
 * pinecone is in state None, and one of the SetState methods has to run before it counts as
 * pickable or grabbed. Changes in being held travel from the base through OnHeldChanged to a
 * single handler.
 */
#pragma once
// One pinecone: an actor the child drags and a hero carries, with its hints (a lift-and-wobble
// on itself, a short pulse on its shadow), its flights (out of a basket, into one, back to its
// start) and its states (pickable under gravity, or grabbed by a basket: locked and frozen).
#include <memory>
#include <string>

#include "activities/forest/plentiful_pinecones/i_sortable_basket_object.h"
#include "engine/core/object.h"
#include "levels/minigames/sortable_item.h"

namespace engine {
class Rigidbody;
}
namespace Game::Interaction::Actors {
class Actor;
}
namespace Game::Interaction::Performers {
class SimpleOnDraggedAction;
class SimpleOnCapturedActionPerformer;
}  // namespace Game::Interaction::Performers
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Forest::PlentifulPinecones {

// A function inherited from SortableItem does not override a virtual of the same name in
// ISortableBasketObject, as the two bases are unrelated. That is why the one-line forwarders below
// are needed, and why they name SortableItem explicitly: an unqualified call would call itself.
class SortableBasketObject : public ::Game::Levels::MiniGames::SortableItem,
                             public ISortableBasketObject {
    ENGINE_OBJECT(SortableBasketObject, ::Game::Levels::MiniGames::SortableItem)
public:
    using IActor = ISortableBasketObject::IActor;
    using IActivity = SortableItem::IActivity;

    static constexpr float kPreDisposeScale = 0.05f;
    // In seconds; at 60 frames a second the shrinking lasts about 9 frames.
    static constexpr float kPreDisposeSeconds = 0.15f;

    engine::Transform* Transform() const override;
    engine::Collider* OverlapCollider() const override { return SortableItem::OverlapCollider(); }
    IActor* Actor() const override { return SortableItem::Actor(); }
    void MakeNameUnique() override { SortableItem::MakeNameUnique(); }
    std::string Name() const override { return SortableItem::Name(); }
    void Init(IActivity* ownerActivity) override { SortableItem::Init(ownerActivity); }
    void SetState_PickableByActors() override;
    void SetStartPosition(const engine::Vector3& position) override {
        SortableItem::SetStartPosition(position);
    }
    void SetState_GrabbedByBasket(BasketGrabberComponent* grabber) override;
    void PauseSignalling() override;
    void ResumeSignalling() override;
    void TriggerAreaSignal() override;
    void PrepareForFlying() override { SortableItem::PrepareForFlying(); }
    void ResetStuffAfterFlying() override { SortableItem::ResetStuffAfterFlying(); }
    void TryReleaseFromBasketGrab() override;
    void PreDispose() override;
    bool IsSortedInsideTheBasket() const override;
    bool IsSortedInsideTheCorrectBasket() const override;
    bool IsBeingDragged() const override { return SortableItem::IsBeingDragged(); }
    bool IsBeingCaptured() const override;
    SortableSize GetSortableSize() const override { return _sortableSize; }
    const CapturedStatusChanged& OnCapturedStatusChanged() const override {
        return _onCapturedStatusChanged;
    }
    // There is one handler: a second call replaces the first, and an empty handler silences the
    // notifications. OnCapturedStatusChanged returns a reference to this same member, so copy the
    // old handler before replacing it if it must be kept.
    void SetOnCapturedStatusChanged(CapturedStatusChanged handler) override {
        _onCapturedStatusChanged = std::move(handler);
    }
    bool IsFlyingToPosition() const override { return SortableItem::IsFlyingToPosition(); }
    SortableBasketObjectStates State() const override { return _state; }
    // Default arguments follow the static type of the call, so a call through
    // ISortableBasketObject uses the defaults declared there, not these. Keep both in step.
    engine::Task<> FlyToPosition(const engine::Vector3& target, float duration, float delay = 0,
                                 bool endFromTheTop = true) override {
        return SortableItem::FlyToPosition(target, duration, delay, endFromTheTop);
    }
    bool TryGetActorCapturingThisObject(IActor*& capturer) const override {
        return SortableItem::TryGetActorCapturingThisObject(capturer);
    }
    void FlyBackToStartPosition() override { SortableItem::FlyBackToStartPosition(); }
    bool IsOnTheFloorAvailableToBeGrabbed() const override;
    void Dispose() override;

    void CancelAllActions();
    engine::Transform* SignalingObject() const { return Transform(); }

    // For pinecones built in code, before Start.
    struct Parts {
        // Parts left out keep these defaults. Without captured, IsBeingCaptured reports false;
        // without shadow, only the pinecone's own hint is registered.
        SortableSize size = SortableSize::Small;
        ::Game::Interaction::Performers::SimpleOnDraggedAction* drag = nullptr;
        ::Game::Interaction::Performers::SimpleOnCapturedActionPerformer* captured = nullptr;
        engine::Transform* overlapCollider = nullptr;
        engine::Transform* shadow = nullptr;
        engine::Rigidbody* body = nullptr;
        ::Game::Interaction::Actors::Actor* actor = nullptr;
        Tamblin::Audio::SoundConfig* pickedUp = nullptr;
        Tamblin::Audio::SoundConfig* dropped = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    // Passes the pinecone along with the new status, so one handler can serve several pinecones
    // and tell them apart.
    void OnHeldChanged(bool held) override {
        if (_onCapturedStatusChanged) _onCapturedStatusChanged(this, held);
    }

private:
    void SetCollidersEnabled(bool enabled);

    SortableSize _sortableSize = SortableSize::Small;
    engine::Ref<::Game::Interaction::Performers::SimpleOnCapturedActionPerformer>
        _onCaptureActionPerformer;
    engine::Ref<engine::Transform> _shadowTransform;
    CapturedStatusChanged _onCapturedStatusChanged;
    // Written by the two SetState methods before they do anything else, so it changes even when
    // the rest of the method is skipped.
    SortableBasketObjectStates _state = SortableBasketObjectStates::None;
};

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
