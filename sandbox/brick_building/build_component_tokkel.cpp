/*
 * Settles what becomes of a figure brick that is out of view: it is left alone, removed, or sent
 * back to a spot on screen. For the way back a target is placed first; the walk and the closing
 * turn to the camera then each wait until the figure is idle. The target is one scene object, made
 * when first needed and moved again for later walks.
 */
#include "sandbox/brick_building/build_component_tokkel.h"

#include <cmath>

#include "core/extensions/tamblin_utils.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "sandbox/brick_building/brick_building_controller.h"
#include "sandbox/character/tokkel.h"
#include "sandbox/props/prop_kinds.h"

namespace Tamblin::BrickBuilding {

void BuildComponentTokkel::OnCreated() {
    BuildComponent::OnCreated();
    tokkel_ = GetComponent<Character::Tokkel>();
}

void BuildComponentTokkel::OnDestroyed() {
    // The target is a scene object of its own, so destroying the brick would not take it along.
    if (seekTarget_) Destroy(seekTarget_->sceneObject());
    BuildComponent::OnDestroyed();
}

engine::Transform* BuildComponentTokkel::SeekTarget() {
    if (!seekTarget_) {
        const std::string owner = tokkel_ ? tokkel_->sceneObject()->name() : sceneObject()->name();
        seekTarget_ = engine::SceneObject::Create(owner + kSeekTargetSuffix)->transform();
    }
    return seekTarget_.get();
}

void BuildComponentTokkel::HandleOffScreen() {
    auto* controller = BuildingController();
    if (!controller || IsAnchored() || IsDragging() || !controller->IsActiveScene()) return;
    const auto* tossable = Tossable();
    // Without a tossable the figure counts as not tossed, so only being attached removes it.
    if (IsAttached() || (tossable && tossable->IsTossed()))
        DestroyBuildComponent();
    else
        RunBackOnScreen();
}

void BuildComponentTokkel::RunBackOnScreen() {
    auto* figure = tokkel_.get();
    if (!figure || !mainCam_) return;
    const float r = engine::Random::Range(kRunBackMin, kRunBackMax);
    const float left = Utils::ScreenLeftPosition(mainCam_.get(), transform()).x;
    const float right = Utils::ScreenRightPosition(mainCam_.get(), transform()).x;
    // Solves normal * p + distance = 0 for z at x = y = 0: normal (0, 0, -1) with distance 4 gives
    // z = -4 / -1 = 4.
    const engine::Plane& plane = figure->DraggingPlane();
    // A plane along the view has no depth to offer: the figure keeps its own.
    const float z = std::abs(plane.normal.z) > 1e-6f ? -plane.distance / plane.normal.z
                                                     : transform()->position().z;
    // With screen edges at -4 and 6, r = 0.3 gives x = -4 + 10 * 0.3 = -1, and r = 0.6 gives 2.
    SeekTarget()->SetPosition({left + (right - left) * r, figure->GroundLevel(), z});
    figure->WhenIdle({this, &BuildComponentTokkel::SeekWhenIdle});
}

void BuildComponentTokkel::SeekWhenIdle() {
    auto* figure = tokkel_.get();
    // The figure may have come back into view while this step waited, and then no walk is needed.
    if (!figure || IsVisible()) return;
    engine::Ref<BuildComponentTokkel> self = this;
    figure->Seek(SeekTarget(), kSeekStoppingDistance, false, [self] {
        if (self && self->tokkel_)
            self->tokkel_->WhenIdle({self.get(), &BuildComponentTokkel::FaceCameraWhenIdle});
    });
}

void BuildComponentTokkel::FaceCameraWhenIdle() {
    if (tokkel_ && mainCam_) tokkel_->TurnTo(mainCam_->transform());
}

void BuildComponentTokkel::DestroyBuildComponent() {
    ClearAttachPoints();
    if (auto* controller = BuildingController()) controller->RemoveTokkel(this);
    LeaveArea();
    Destroy(sceneObject());
}

ENGINE_REGISTER(BuildComponentTokkel, BuildComponent, "Tamblin.BrickBuilding.BuildComponentTokkel")

}  // namespace Tamblin::BrickBuilding
