#pragma once
// A brick of a brick-building area. It carries its footprint class and its 2D footprint (the
// polygon collider's outline pulled in a little), and the attach points it offers to bricks put
// on it, by footprint class. A touched brick becomes loose; a lifted one takes the bricks riding
// on it along (its module bricks, at any depth, all parented to it); attached, it and its riders
// become anchored and it clicks; detached, they become loose and it unclicks. A loose brick that
// leaves the screen is removed; the clear sweep sucks bricks up out of the top of the screen.
//
// The object also carries the gesture base that is the attachable and the attach-point
// collection (a prop or a figure), a renderer and normally a 2D polygon collider; without the
// collider the brick has no footprint and never overlaps.
#include <string_view>
#include <vector>

#include "core/views/visibility_changer.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "sandbox/attach_points/attachable.h"

namespace engine {
class Camera;
class PolygonCollider2D;
class Renderer;
class Transform;
class PointerEventData;
}  // namespace engine

namespace Tamblin::Input {
class AbstractTouchable;
class ITouchable;
}  // namespace Tamblin::Input
namespace Tamblin::QMPhysics {
class ITossable;
}

namespace Tamblin::BrickBuilding {

class BrickBuildingController;
class BuildAttachPoint;

class BuildComponent : public engine::GameBehaviour, public IVisibilityChangeHandler {
    ENGINE_OBJECT(BuildComponent, engine::GameBehaviour)
public:
    // The footprint class: bricks snap only to points offered for their class.
    enum class BaseType {
        None = 0,
        Misc = 1,
        Tokkel = 2,
        One = 3,
        Two = 4,
        Three = 5,
        Four = 6,
        Five = 7,
        Six = 8
    };

    // The points of this brick that bricks of one footprint class may use.
    struct AttachPointVariation {
        ENGINE_STRUCT(AttachPointVariation)
    public:
        BaseType BaseTypeID = BaseType::None;
        std::vector<engine::Ref<BuildAttachPoint>> BuildAttachPoints;
    };

    static constexpr float polygonColliderOffset = 0.035f;
    static constexpr float kSuckUpSeconds = 0.5f;
    // Above the top screen edge, so a sucked-up brick is out of view when it is destroyed.
    static constexpr float kOffScreenMargin = 1.5f;

    void Awake() override { OnCreated(); }
    void Start() override { OnFirstFrame(); }
    void OnDestroy() override { OnDestroyed(); }

    void HandleVisibilityChanged(bool isVisible) override;

    virtual bool IsVisible() const;
    virtual bool IsDragging() const;
    virtual bool IsAttached() const;
    virtual bool IsAnchored() const;
    virtual bool IsTouchable() const;
    virtual void SetIsTouchable(bool value);

    virtual void SetBaseAttachPoints(std::vector<AttachPoints::AttachPoint*> points);
    virtual void ClearAttachPoints();
    virtual void SuckUp();
    virtual void UpdateWorldOutline();
    // The brick's outline joined with those of its riders.
    virtual void UpdatePolymorphWorldOutline();
    // The joined outline as if the brick stood at `at`.
    virtual std::vector<engine::Vector2> GetCollisionWorldOutline(const engine::Transform* at);
    virtual void HandleAttachableAttached(AttachPoints::IAttachable* item,
                                          AttachPoints::AttachPoint* point);
    virtual void HandleAttachableDetached(AttachPoints::IAttachable* item,
                                          AttachPoints::AttachPoint* point);
    virtual void HandleOffScreen();
    virtual void DestroyBuildComponent();
    virtual void ClearBuildComponent();
    virtual void UpdateAttach(AttachPoints::AttachPoint* point);
    virtual void UpdateDetach(AttachPoints::AttachPoint* point);
    virtual void OverridePolygonOutline();
    virtual void SetWorldOutline();
    virtual void RemoveTokkels();
    virtual void PlayClickSFX();
    virtual void PlayUnclickSFX();
    virtual void HandleDragBegin(engine::PointerEventData* data);
    virtual void HandleTouchBegin(engine::PointerEventData* data);
    virtual void HandleDragUpdate(engine::PointerEventData* data);

    // Gives the brick and every point of its variations their area.
    void SetBuildController(BrickBuildingController* controller);
    void AddModuleBrick(BuildComponent* brick);
    void RemoveModuleBrick(BuildComponent* brick);
    // Gathers onto `parent` every candidate resting on a point of this brick, and those resting
    // on them in turn.
    void AttachModuleBricks(BuildComponent* parent,
                            const std::vector<BuildComponent*>& possibleBricks);

    BaseType BaseTypeID() const { return baseTypeID; }
    const std::vector<AttachPointVariation>& AttachPointVariations() const {
        return attachPointVariations;
    }
    BrickBuildingController* BuildingController() const { return brickBuildingController_.get(); }
    // The live riders, in list order.
    std::vector<BuildComponent*> ModuleBricks() const;
    bool HasModuleBrick(const BuildComponent* brick) const;
    BuildComponent* ParentModuleBrick() const { return parentModuleBrick_.get(); }
    void SetParentModuleBrick(BuildComponent* brick) { parentModuleBrick_ = brick; }
    AttachPoints::IAttachable* Attachable() const;
    std::vector<AttachPoints::AttachPoint*> BaseAttachPoints() const;
    const std::vector<engine::Vector2>& WorldOutline() const { return worldOutline_; }
    const std::vector<engine::Vector2>& LocalOutline() const { return localOutline_; }
    float OffScreenHeight() const { return offScreenHeight; }
    // The object's attach-point collection, or null.
    AttachPoints::IAttachPointCollection* AttachPointCollection() const;
    Input::AbstractTouchable* Touchable() const { return touchable_.get(); }
    // From the start of its suck-up on: no sweep takes it again.
    bool IsSuckingUp() const { return suckingUp_; }

    engine::Event<bool> OnVisibilityChanged;

    engine::Ref<engine::Renderer> visibilityRenderer;
    engine::Ref<engine::PolygonCollider2D> polygonCollider2D;
    BaseType baseTypeID = BaseType::None;
    std::vector<AttachPointVariation> attachPointVariations;
    float offScreenHeight = 5.0f;

protected:
    // The creation, first-frame and destruction steps; a subclass's own runs the base's first
    // (destruction: last).
    virtual void OnCreated();
    virtual void OnFirstFrame();
    virtual void OnDestroyed();

    // The common removal steps of a brick and a figure brick: out of every list, candidates
    // recomputed, no parent.
    void LeaveArea();
    void PlaySound(std::string_view key);

    engine::Ref<engine::Camera> mainCam_;
    QMPhysics::ITossable* Tossable() const;

private:
    void OnTouchableDragBegin(Input::ITouchable* touchable, engine::PointerEventData* data);
    void OnTouchableTouchBegin(Input::ITouchable* touchable, engine::PointerEventData* data);
    void OnTouchableDragUpdate(Input::ITouchable* touchable, engine::PointerEventData* data);
    // Module bricks joined onto `outline`, placed by `shift` off where each stands.
    void AppendModuleOutlines(std::vector<engine::Vector2>& outline, const engine::Vector2& shift);
    void SortModuleBricksByHeight();

    engine::Ref<BrickBuildingController> brickBuildingController_;
    engine::Ref<Input::AbstractTouchable> touchable_;
    engine::Ref<engine::Component> attachable_;
    engine::Ref<engine::Component> tossable_;
    engine::Ref<BuildComponent> parentModuleBrick_;
    std::vector<engine::Ref<BuildComponent>> moduleBricks_;
    std::vector<engine::Ref<AttachPoints::AttachPoint>> baseAttachPoints_;
    std::vector<engine::Vector2> worldOutline_;
    std::vector<engine::Vector2> localOutline_;
    engine::EventHandle attachedHandle_{};
    engine::EventHandle detachedHandle_{};
    bool subscribed_ = false;
    bool suckingUp_ = false;
    engine::Coroutine suckUp_;
};

}  // namespace Tamblin::BrickBuilding
