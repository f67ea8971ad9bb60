#pragma once
// One brick-building area. It keeps two lists: the anchored bricks (fixed in the build: the base
// plates, every brick on a brick attach point and the bricks riding on it) and the loose ones
// (touched, carried or dropped bricks, and the figure bricks). A brick is in each list at most
// once and may be in both. From them it gives a lifted brick the points it may snap to, says
// whether a brick at a point would overlap the build, runs the clear sweep, and lets brick
// sounds play only while the area is the scene in view.
//
// Whether the area is in view: its sub-scene's IActiveSceneCheck when it has one (set in
// content, else found among its scene's root objects); without one, a flag that starts off, is
// switched on at the first frame when there is no carousel, and flips on ToggleIsActiveScene.
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "hub/carousel/i_active_scene_check.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Tamblin::AttachPoints {
class IAttachable;
}

namespace Tamblin::BrickBuilding {

class BasePlate;
class BrickBuildingClearBricksUI;
class BuildAttachPoint;
class BuildComponent;
class BuildComponentTokkel;

class BrickBuildingController : public engine::GameBehaviour {
    ENGINE_OBJECT(BrickBuildingController, engine::GameBehaviour)
public:
    struct AudioID {
        static constexpr std::string_view BrickClick = "sfx_wup_brick_click";
        static constexpr std::string_view BrickUnclick = "sfx_wup_brick_unclick";
        static constexpr std::string_view ClearBricks = "sfx_wup_bricks_vacuum_oneshot";
    };

    // The spacing budget of one sweep, in seconds.
    static constexpr float baseDelay = 0.4f;
    static constexpr float kClearBricksUIDelay = 5.6f;

    void Awake() override;
    void Start() override;

    virtual void UpdateAllBuildComponentAttachPoints();
    virtual void ClearBricks();
    virtual void ToggleIsActiveScene();
    virtual void AddTokkel(BuildComponentTokkel* tokkel);
    virtual void AddTokkels(const std::vector<BuildComponentTokkel*>& tokkels);
    virtual void RemoveTokkel(BuildComponentTokkel* tokkel);
    virtual void RemoveTokkels(const std::vector<BuildComponentTokkel*>& tokkels);
    virtual void AddAnchoredBrick(BuildComponent* brick);
    virtual void AddAnchoredBricks(const std::vector<BuildComponent*>& bricks);
    virtual void RemoveAnchoredBrick(BuildComponent* brick);
    virtual void RemoveAnchoredBricks(const std::vector<BuildComponent*>& bricks);
    virtual void AddLooseBrick(BuildComponent* brick);
    virtual void AddLooseBricks(const std::vector<BuildComponent*>& bricks);
    virtual void RemoveLooseBrick(BuildComponent* brick);
    virtual void RemoveLooseBricks(const std::vector<BuildComponent*>& bricks);
    virtual void RemoveFromAllModuleBricks(BuildComponent* brick);
    virtual void ResetBrickLists();
    // The bricks a sweep may take: not dragged, and not riding on a dragged brick.
    virtual std::vector<BuildComponent*> GetAvailableBricks(
        const std::vector<BuildComponent*>& bricks) const;
    // The point nearest on screen to `targetPosition` within the riders' snapping distance; the
    // earlier of equally near points wins.
    virtual BuildAttachPoint* GetModuleBrickNearestAttachPoint(
        const engine::Vector3& targetPosition, const std::vector<BuildAttachPoint*>& points,
        const engine::Camera* camera) const;
    // Whether the item's brick, with its riders, standing at `point` would overlap an anchored
    // brick other than itself and its riders. An item that is no brick never does.
    virtual bool OutlineCollidesAnchoredBricks(AttachPoints::IAttachable* item,
                                               const BuildAttachPoint* point);

    bool IsAnchored(const BuildComponent* brick) const;
    bool IsLoose(const BuildComponent* brick) const;
    // Fills the brick's attach-point collection with the points it may snap to.
    void SetComponentAttachPoints(BuildComponent* brick);
    // Only while the area is in view.
    void PlaySound3DAtTransform(std::string_view key, engine::Transform* at);
    void StopSoundGroupOfTransform(std::string_view key, engine::Transform* at);

    bool IsActiveScene() const;
    // The live members, in list order.
    std::vector<BuildComponent*> AnchoredBricks() const;
    std::vector<BuildComponent*> LooseBricks() const;
    // The lists' sizes (live members only), for the per-frame checks that only count.
    int AnchoredBrickCount() const;
    int LooseBrickCount() const;
    int ActiveTokkelCount() const;
    std::vector<BuildComponentTokkel*> ActiveTokkels() const;
    std::vector<BasePlate*> BasePlates() const;
    float ModuleBricksSnappingDistance() const { return moduleBricksSnappingDistance_; }
    engine::Camera* MainCam() const { return mainCam_.get(); }
    BrickBuildingClearBricksUI* ClearBricksUI() const { return brickBuildingClearBricksUI.get(); }

    engine::Event<> OnClearBricks;

    engine::Ref<BrickBuildingClearBricksUI> brickBuildingClearBricksUI;
    std::vector<engine::Ref<BasePlate>> basePlates;
    std::vector<engine::Ref<BuildComponent>> buildComponents;
    std::vector<engine::Ref<BuildComponentTokkel>> activeTokkels;
    // Fraction of the screen height.
    float snapDistance = 0.03f;
    // The sub-scene's check; found in the scene when not set.
    engine::Ref<engine::Component> activeSceneCheckObject;

private:
    engine::Routine Sweep(std::vector<BuildComponent*> bricks);
    std::vector<BuildComponent*> BasePlateBricks() const;
    void AddBaseAndFigures();
    void ResolveSceneCheck();

    engine::Ref<engine::Camera> mainCam_;
    float moduleBricksSnappingDistance_ = 0.0f;
    bool isActiveScene_ = false;
    engine::Ref<engine::Component> sceneCheck_;
    std::vector<engine::Ref<BuildComponent>> anchoredBricks_;
    std::vector<engine::Ref<BuildComponent>> looseBricks_;
};

}  // namespace Tamblin::BrickBuilding
