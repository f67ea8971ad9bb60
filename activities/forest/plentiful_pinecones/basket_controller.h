#pragma once
// One basket of the pinecone activity: present or away (its navigation obstacle and colliders),
// full or not (full, its grabber's collider is off and its sphere collider on), and locked by
// named sources (locked, its grabber is disabled). The bird carries it in and out.
#include <memory>
#include <string>

#include "activities/forest/plentiful_pinecones/i_basket_controller.h"
#include "core/views/component_base.h"
#include "core/views/locker_with_source.h"
#include "engine/core/disposable.h"
#include "engine/core/object.h"

namespace engine {
class Collider;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tamblin::Activities::Forest::PlentifulPinecones {

class BasketGrabberComponent;

class BasketController : public QXVCore::Harrowfen::Components::ComponentBase,
                         public IBasketController {
    ENGINE_OBJECT(BasketController, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void Awake() override;
    void OnDestroy() override;

    ::Game::Interaction::Actors::IActor* Actor() const override;
    engine::Vector3 PickingPoint() const override;
    SortableSize GetSortableSize() const override { return _sortableSize; }
    void SetSortableSize(SortableSize size) override;
    bool IsFullySorted() const override { return _isFullySorted; }
    void SetIsFullySorted(bool value) override;
    engine::Task<> ResetBasket() override;
    bool IsLocked() const override { return _locker.IsLocked(); }
    void Lock(const std::string& sourceId) override { _locker.Lock(sourceId); }
    void Unlock(const std::string& sourceId) override { _locker.Unlock(sourceId); }

    BasketGrabberComponent* Grabber() const { return _basketGrabberComponent.get(); }
    bool IsActive() const { return _isActive; }
    void ActivateBasket();
    void DeactivateBasket(bool withParticles = false);
    void ActivateOnlyNavmesh();
    void DeactivateOnlyNavmesh();

    // For baskets built in code, before Awake.
    struct Parts {
        BasketGrabberComponent* grabber = nullptr;
        engine::Transform* pickingPoint = nullptr;
        engine::SceneObject* navmesh = nullptr;
        engine::Collider* collider = nullptr;
        engine::Collider* trigger = nullptr;
        engine::Collider* sphere = nullptr;
        engine::ParticleSystem* deactivatePS = nullptr;
        engine::ParticleSystem* activatePS = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    engine::Ref<BasketGrabberComponent> _basketGrabberComponent;
    engine::Ref<engine::Transform> _basketPickingPoint;
    SortableSize _sortableSize = SortableSize::Small;
    engine::Ref<engine::SceneObject> _navmeshRef;
    engine::Ref<engine::Collider> _colliderRef;
    engine::Ref<engine::Collider> _triggerColliderRef;
    engine::Ref<engine::Collider> _sphereCollider;
    engine::Ref<engine::ParticleSystem> _deactivatePS;
    engine::Ref<engine::ParticleSystem> _activatePS;
    ::Core::Util::Locker::LockerWithSource _locker;
    engine::DisposablePtr lockedSubscription_;
    bool _isFullySorted = false;
    bool _isActive = false;
};

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
