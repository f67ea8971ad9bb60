/*
 * Makes an object a brick that can be built with, lifted together with the bricks on it, and
 * removed. Touch and drag events register it with the controller and collect its riders; attach
 * and detach events then move the whole group between the controller's anchored and loose lists.
 * Riders are kept flat: a rider is in the moduleBricks_ of the lifted brick and points to it
 * through parentModuleBrick_, even if it hangs on another rider. Outlines are stored locally once
 * and shifted to world places when needed. Gestures and attach events have no effect on the build
 * until a controller is set.
 */
#include "sandbox/brick_building/build_component.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/extensions/tamblin_utils.h"
#include "core/tweens/easing.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/gestures/abstract_touchable.h"
#include "sandbox/brick_building/brick_building_controller.h"
#include "sandbox/brick_building/build_attach_point.h"
#include "sandbox/brick_building/build_component_tokkel.h"
#include "sandbox/props/prop_kinds.h"

namespace Tamblin::BrickBuilding {

namespace {

using AttachPoints::AttachPoint;
using AttachPoints::IAttachable;

constexpr float kWobbleDegrees = 3.0f;
constexpr float kWobbleTime = 0.2f;
// The sine runs through four full turns in each kWobbleTime, so the brick swings 20 times a
// second; 0.0125 seconds in, the angle is at its first peak of 3 degrees.
constexpr float kWobbleTurns = 8.0f * engine::Mathf::PI;
const engine::Vector3 kBack{0, 0, -1};

// The component behind an interface found on the object.
template <class I>
engine::Component* FindImplementation(const engine::SceneObject* object) {
    // Returned as a Component so that an engine reference can hold it; Attachable and Tossable
    // cast back to the interface. The result is null if the object has no such part.
    return dynamic_cast<engine::Component*>(object->GetComponent<I>());
}

engine::Vector2 Planar(const engine::Vector3& v) {
    return {v.x, v.y};
}

// The first of the nearest points.
engine::Vector2 NearestPoint(const std::vector<engine::Vector2>& outline,
                             const engine::Vector2& to) {
    float best = std::numeric_limits<float>::max();
    engine::Vector2 nearest = to;
    for (const auto& p : outline) {
        const float d = (p - to).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = p;
        }
    }
    return nearest;
}

}  // namespace

void BuildComponent::OnCreated() {
    mainCam_ = engine::Camera::main();
    attachable_ = FindImplementation<IAttachable>(sceneObject());
    if (auto* item = Attachable()) {
        attachedHandle_ = item->OnAttached().Add(
            [this](IAttachable* it, AttachPoint* point) { HandleAttachableAttached(it, point); });
        detachedHandle_ = item->OnDetached().Add(
            [this](IAttachable* it, AttachPoint* point) { HandleAttachableDetached(it, point); });
    }
    touchable_ = GetComponent<Input::AbstractTouchable>();
    if (auto* touch = touchable_.get()) {
        touch->AddOnDragBegin({this, &BuildComponent::OnTouchableDragBegin});
        touch->AddOnTouchBegin({this, &BuildComponent::OnTouchableTouchBegin});
        touch->AddOnDragUpdate({this, &BuildComponent::OnTouchableDragUpdate});
    }
    // With this flag OnDestroyed unhooks only what was hooked here, and only once.
    subscribed_ = true;
    tossable_ = FindImplementation<QMPhysics::ITossable>(sceneObject());
    if (auto* renderer = visibilityRenderer.get())
        renderer->sceneObject()->AddComponent<VisibilityChanger>()->SetTarget(this);
}

void BuildComponent::OnFirstFrame() {
    if (mainCam_)
        offScreenHeight =
            Utils::ScreenTopPosition(mainCam_.get(), transform()).y + kOffScreenMargin;
    // The collider is shrunk before its path is read, so localOutline_ holds the smaller shape.
    OverridePolygonOutline();
    SetWorldOutline();
}

void BuildComponent::OnDestroyed() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (auto* item = Attachable()) {
        item->OnAttached().Remove(attachedHandle_);
        item->OnDetached().Remove(detachedHandle_);
    }
    if (auto* touch = touchable_.get()) {
        touch->RemoveOnDragBegin({this, &BuildComponent::OnTouchableDragBegin});
        touch->RemoveOnTouchBegin({this, &BuildComponent::OnTouchableTouchBegin});
        touch->RemoveOnDragUpdate({this, &BuildComponent::OnTouchableDragUpdate});
    }
}

IAttachable* BuildComponent::Attachable() const {
    return dynamic_cast<IAttachable*>(attachable_.get());
}

QMPhysics::ITossable* BuildComponent::Tossable() const {
    return dynamic_cast<QMPhysics::ITossable*>(tossable_.get());
}

AttachPoints::IAttachPointCollection* BuildComponent::AttachPointCollection() const {
    return sceneObject()->GetComponent<AttachPoints::IAttachPointCollection>();
}

std::vector<AttachPoint*> BuildComponent::BaseAttachPoints() const {
    std::vector<AttachPoint*> out;
    for (const auto& point : baseAttachPoints_)
        if (point) out.push_back(point.get());
    return out;
}

void BuildComponent::SetBaseAttachPoints(std::vector<AttachPoint*> points) {
    baseAttachPoints_.assign(points.begin(), points.end());
}

void BuildComponent::SetBuildController(BrickBuildingController* controller) {
    brickBuildingController_ = controller;
    // The points need the controller as well, since their CanAttach asks it about overlaps.
    for (auto& variation : attachPointVariations)
        for (auto& point : variation.BuildAttachPoints)
            if (point) point->SetBuildController(controller);
}

bool BuildComponent::IsVisible() const {
    return visibilityRenderer && visibilityRenderer->isVisible();
}

bool BuildComponent::IsDragging() const {
    return touchable_ && touchable_->IsDragging();
}

bool BuildComponent::IsAttached() const {
    const auto* item = Attachable();
    return item && item->IsAttached();
}

bool BuildComponent::IsAnchored() const {
    return brickBuildingController_ && brickBuildingController_->IsAnchored(this);
}

bool BuildComponent::IsTouchable() const {
    return touchable_ && touchable_->IsTouchable();
}

void BuildComponent::SetIsTouchable(bool value) {
    if (touchable_) touchable_->SetIsTouchable(value);
}

// Gives a copy without destroyed bricks, so callers can go through it while the list itself
// changes, as when HandleOffScreen destroys the riders.
std::vector<BuildComponent*> BuildComponent::ModuleBricks() const {
    std::vector<BuildComponent*> out;
    for (const auto& brick : moduleBricks_)
        if (brick) out.push_back(brick.get());
    return out;
}

bool BuildComponent::HasModuleBrick(const BuildComponent* brick) const {
    return brick && std::any_of(moduleBricks_.begin(), moduleBricks_.end(),
                                [brick](const auto& r) { return r.get() == brick; });
}

void BuildComponent::AddModuleBrick(BuildComponent* brick) {
    if (brick && !HasModuleBrick(brick)) moduleBricks_.emplace_back(brick);
}

void BuildComponent::RemoveModuleBrick(BuildComponent* brick) {
    std::erase_if(moduleBricks_, [brick](const auto& r) { return !r || r.get() == brick; });
}

void BuildComponent::HandleVisibilityChanged(bool isVisible) {
    OnVisibilityChanged.Invoke(isVisible);
    if (!isVisible) HandleOffScreen();
}

// --- outlines ---

void BuildComponent::OverridePolygonOutline() {
    auto* collider = polygonCollider2D.get();
    if (!collider) return;
    std::vector<engine::Vector2> path = collider->GetPath(0);
    if (path.empty()) return;
    constexpr float off = polygonColliderOffset;
    for (auto& p : path) {
        // Corners move towards x 0, the lowest ones up and the others down. With an offset of 0.1,
        // for example, (-1, 0) becomes (-0.9, 0.1) and (1, 1) becomes (0.9, 0.9). The y test is
        // against the offset, not 0, so a bottom corner at or just above 0 also moves up.
        p.x = p.x < 0 ? p.x + off : p.x - off;
        p.y = p.y < off ? p.y + off : p.y - off;
    }
    path.push_back(path.front());
    collider->SetPath(0, std::move(path));
}

void BuildComponent::SetWorldOutline() {
    localOutline_.clear();
    auto* collider = polygonCollider2D.get();
    if (!collider) return;
    localOutline_ = collider->GetPath(0);
    // The first corner is repeated at the end to close the outline; AppendModuleOutlines needs
    // that to come all the way round a rider.
    if (!localOutline_.empty()) localOutline_.push_back(localOutline_.front());
}

void BuildComponent::UpdateWorldOutline() {
    const engine::Vector2 at = Planar(transform()->position());
    worldOutline_.clear();
    worldOutline_.reserve(localOutline_.size());
    // Only the position is added: turning or scaling the brick does not change its outline.
    for (const auto& p : localOutline_) worldOutline_.push_back(p + at);
}

void BuildComponent::SortModuleBricksByHeight() {
    // The comparison reads each transform, so destroyed riders have to go first. Bricks at equal
    // height keep their order.
    std::erase_if(moduleBricks_, [](const auto& r) { return !r; });
    std::stable_sort(moduleBricks_.begin(), moduleBricks_.end(), [](const auto& a, const auto& b) {
        return a->transform()->position().y < b->transform()->position().y;
    });
}

// Extends one path over the riders instead of making several outlines. From the lowest rider up, p
// picks the rider's nearest corner c; the path then runs from where it ended to c, round the
// rider's outline and back to c, which serves as p for the next rider.
void BuildComponent::AppendModuleOutlines(std::vector<engine::Vector2>& outline,
                                          const engine::Vector2& shift) {
    SortModuleBricksByHeight();
    if (moduleBricks_.empty()) return;
    const engine::Vector2 self = Planar(transform()->position());
    engine::Vector2 p =
        NearestPoint(outline, Planar(moduleBricks_.front()->transform()->position()));
    for (const auto& module : moduleBricks_) {
        const auto& local = module->LocalOutline();
        if (local.empty()) continue;
        // As far from `shift` as the rider now stands from this brick. The joint is taken on
        // the rider where it is placed here, not where its outline was last stored: a stale
        // joint would reach back across the build to where the rider was picked up.
        const engine::Vector2 offset = shift + (Planar(module->transform()->position()) - self);
        // For a brick at (2, 1) with a rider at (2, 2) and a shift of (5, 3), offset is (5, 4):
        // the rider stays one unit above.
        engine::Vector2 c = local.front() + offset;
        float best = std::numeric_limits<float>::max();
        for (const auto& q : local)
            if (const float d = (q + offset - p).sqrMagnitude(); d < best) {
                best = d;
                c = q + offset;
            }
        outline.push_back(c);
        for (const auto& q : local) outline.push_back(q + offset);
        outline.push_back(c);
        p = c;
    }
}

void BuildComponent::UpdatePolymorphWorldOutline() {
    UpdateWorldOutline();
    if (moduleBricks_.empty()) return;
    AppendModuleOutlines(worldOutline_, Planar(transform()->position()));
}

std::vector<engine::Vector2> BuildComponent::GetCollisionWorldOutline(const engine::Transform* at) {
    // With a transform given, the group is laid out as if this brick stood there; no brick is
    // moved and worldOutline_ is left alone.
    const engine::Vector2 place = at ? Planar(at->position()) : Planar(transform()->position());
    std::vector<engine::Vector2> outline;
    outline.reserve(localOutline_.size());
    for (const auto& p : localOutline_) outline.push_back(p + place);
    if (!moduleBricks_.empty()) AppendModuleOutlines(outline, place);
    return outline;
}

// --- gestures ---

void BuildComponent::OnTouchableDragBegin(Input::ITouchable*, engine::PointerEventData* data) {
    HandleDragBegin(data);
}

void BuildComponent::OnTouchableTouchBegin(Input::ITouchable*, engine::PointerEventData* data) {
    HandleTouchBegin(data);
}

void BuildComponent::OnTouchableDragUpdate(Input::ITouchable*, engine::PointerEventData* data) {
    HandleDragUpdate(data);
}

void BuildComponent::HandleTouchBegin(engine::PointerEventData*) {
    if (auto* controller = BuildingController()) controller->AddLooseBrick(this);
}

void BuildComponent::HandleDragBegin(engine::PointerEventData*) {
    auto* controller = BuildingController();
    if (!controller) return;
    // An attached brick gathers its riders afresh; one that lay loose keeps the riders it already
    // had.
    if (IsAttached()) {
        moduleBricks_.clear();
        std::vector<BuildComponent*> possible;
        const auto addOnce = [&possible](BuildComponent* brick) {
            if (std::find(possible.begin(), possible.end(), brick) == possible.end())
                possible.push_back(brick);
        };
        // Both the anchored build and the group this brick was carried in can hold bricks that
        // stand on it; addOnce keeps one found in both from being tried twice.
        if (IsAnchored())
            for (auto* brick : controller->AnchoredBricks())
                if (brick != this) addOnce(brick);
        if (auto* parent = ParentModuleBrick())
            for (auto* brick : parent->ModuleBricks()) addOnce(brick);
        // Done after the candidates are collected, because that needs the old parent. From here on
        // this brick is the head of its own group.
        controller->RemoveFromAllModuleBricks(this);
        parentModuleBrick_ = nullptr;
        AttachModuleBricks(this, possible);
    }
    controller->SetComponentAttachPoints(this);
    UpdateWorldOutline();
    // The anchored bricks get fresh world outlines at the start of the drag; HandleDragUpdate then
    // renews only the outline of the brick in hand and its riders.
    for (auto* brick : controller->AnchoredBricks()) brick->UpdateWorldOutline();
}

void BuildComponent::HandleDragUpdate(engine::PointerEventData*) {
    UpdatePolymorphWorldOutline();
}

// Finds the bricks standing on this one and files them under parent, then lets each look for those
// on itself. With A below B below C and A lifted, A finds B, B finds C, and both end in A's list
// with A as parent, while C hangs on a point of B.
void BuildComponent::AttachModuleBricks(BuildComponent* parent,
                                        const std::vector<BuildComponent*>& possibleBricks) {
    auto* controller = BuildingController();
    if (!controller || !parent) return;
    for (auto* candidate : possibleBricks) {
        // HasModuleBrick also ends the recursion: a brick already gathered is not gathered again.
        if (!engine::IsAlive(candidate) || candidate == this || candidate == parent ||
            parent->HasModuleBrick(candidate) || candidate->IsDragging())
            continue;
        for (const auto& variation : attachPointVariations) {
            if (variation.BaseTypeID != candidate->BaseTypeID()) continue;
            std::vector<BuildAttachPoint*> points;
            for (const auto& point : variation.BuildAttachPoints)
                if (point) points.push_back(point.get());
            auto* point = controller->GetModuleBrickNearestAttachPoint(
                candidate->transform()->position(), points, mainCam_.get());
            if (!point) continue;
            auto* item = candidate->Attachable();
            // Detach comes before the new parent is set, so the detach event of a candidate
            // without a parent can still move it from the anchored to the loose list in
            // UpdateDetach. ModuleAttach comes after, so an attach event finds a parent and
            // UpdateAttach leaves the rider alone.
            if (item) item->Detach();
            controller->RemoveFromAllModuleBricks(candidate);
            candidate->parentModuleBrick_ = parent;
            parent->AddModuleBrick(candidate);
            if (item) point->ModuleAttach(item);
            candidate->AttachModuleBricks(parent, possibleBricks);
            // It hangs on one point: the first variation that holds it.
            break;
        }
    }
}

// --- attach and detach ---

void BuildComponent::HandleAttachableAttached(IAttachable*, AttachPoint* point) {
    UpdateAttach(point);
}

void BuildComponent::HandleAttachableDetached(IAttachable*, AttachPoint* point) {
    UpdateDetach(point);
}

void BuildComponent::UpdateAttach(AttachPoint* point) {
    auto* controller = BuildingController();
    // A rider's events are ignored here because the brick that carries it moves the whole group;
    // so are points that are not build points.
    if (!controller || ParentModuleBrick() || !dynamic_cast<BuildAttachPoint*>(point)) return;
    PlayClickSFX();
    const auto modules = ModuleBricks();
    controller->AddAnchoredBrick(this);
    controller->RemoveLooseBrick(this);
    for (auto* module : modules) {
        controller->AddAnchoredBrick(module);
        controller->RemoveLooseBrick(module);
    }
    // During the drag worldOutline_ also took in the riders' outlines; now each brick gets back an
    // outline of its own.
    UpdateWorldOutline();
    for (auto* module : modules) {
        module->UpdateWorldOutline();
        module->SetIsTouchable(true);
    }
}

void BuildComponent::UpdateDetach(AttachPoint* point) {
    auto* controller = BuildingController();
    if (!controller || ParentModuleBrick() || !dynamic_cast<BuildAttachPoint*>(point)) return;
    PlayUnclickSFX();
    // The riders leave the anchored list together with this brick but stay in moduleBricks_, so
    // they can be anchored again as a group.
    const auto modules = ModuleBricks();
    controller->RemoveAnchoredBrick(this);
    controller->AddLooseBrick(this);
    for (auto* module : modules) {
        controller->RemoveAnchoredBrick(module);
        controller->AddLooseBrick(module);
    }
    UpdateWorldOutline();
    for (auto* module : modules) {
        module->UpdateWorldOutline();
        module->SetIsTouchable(true);
    }
}

void BuildComponent::PlaySound(std::string_view key) {
    if (auto* controller = BuildingController())
        controller->PlaySound3DAtTransform(key, transform());
}

void BuildComponent::PlayClickSFX() {
    PlaySound(BrickBuildingController::AudioID::BrickClick);
}

void BuildComponent::PlayUnclickSFX() {
    PlaySound(BrickBuildingController::AudioID::BrickUnclick);
}

// --- removal ---

void BuildComponent::HandleOffScreen() {
    auto* controller = BuildingController();
    // Bricks that are part of the build or in the hand survive being out of view, and so do loose
    // ones while the sub-scene is not the active one.
    if (!controller || IsAnchored() || IsDragging() || !controller->IsActiveScene()) return;
    RemoveTokkels();
    // Read after RemoveTokkels, so a figure that has left the group by then is not destroyed along
    // with it.
    const auto modules = ModuleBricks();
    if (std::any_of(modules.begin(), modules.end(), [](auto* m) { return m->IsVisible(); })) return;
    for (auto* module : modules)
        if (engine::IsAlive(module)) module->DestroyBuildComponent();
    DestroyBuildComponent();
}

void BuildComponent::RemoveTokkels() {
    for (auto* module : ModuleBricks())
        if (auto* figure = dynamic_cast<BuildComponentTokkel*>(module)) figure->SuckUp();
}

void BuildComponent::ClearAttachPoints() {
    if (auto* collection = AttachPointCollection()) collection->ClearAttachPoints();
}

void BuildComponent::LeaveArea() {
    if (auto* controller = BuildingController()) {
        controller->RemoveFromAllModuleBricks(this);
        controller->RemoveAnchoredBrick(this);
        controller->RemoveLooseBrick(this);
        // The attach points are refreshed last, after this brick has been taken off the
        // controller's lists.
        controller->UpdateAllBuildComponentAttachPoints();
    }
    parentModuleBrick_ = nullptr;
}

void BuildComponent::ClearBuildComponent() {
    transform()->SetParent(nullptr, true);
    RemoveTokkels();
    ClearAttachPoints();
    LeaveArea();
}

void BuildComponent::DestroyBuildComponent() {
    ClearBuildComponent();
    Destroy(sceneObject());
}

void BuildComponent::SuckUp() {
    // A brick out of view does not rise, and a second call while it rises does nothing.
    if (suckingUp_ || !IsVisible()) return;
    suckingUp_ = true;
    transform()->SetParent(nullptr, true);
    SetIsTouchable(false);
    // The brick leaves the controller's lists now, not at the end of the rise, so it stops
    // counting towards the dispenser's limit at once.
    ClearBuildComponent();
    // Read after the brick has left its parent. Each step sets the pose from this start pose, so
    // nothing adds up from step to step.
    const engine::Vector3 start = transform()->position();
    const engine::Quaternion startRotation = transform()->rotation();
    // Holds the seconds run as of the previous step, so the first wobble is 0; copies of the step
    // function share it.
    auto ran = std::make_shared<float>(0.0f);
    suckUp_ = StartCoroutine(Utils::DoActionForDuration(
        kSuckUpSeconds,
        [this, start, startRotation, ran](float t) {
            const float wobble = kWobbleDegrees * std::sin(*ran / kWobbleTime * kWobbleTurns);
            transform()->SetPositionAndRotation(
                start + engine::Vector3(0, offScreenHeight * Easing::Quintic::In(t), 0),
                startRotation * engine::Quaternion::AngleAxis(wobble, kBack));
            *ran = t * kSuckUpSeconds;
        },
        [this] { DestroyBuildComponent(); }));
}

}  // namespace Tamblin::BrickBuilding

// A variation pairs one BaseTypeID with the points that fit it. It has no base type, hence void,
// and BuildComponent registers its list of them below.
ENGINE_REGISTER(Tamblin::BrickBuilding::BuildComponent::AttachPointVariation, void,
                "Tamblin.BrickBuilding.BuildComponent.AttachPointVariation",
                using V = Tamblin::BrickBuilding::BuildComponent::AttachPointVariation;
                t.Field("BaseTypeID", &V::BaseTypeID);
                t.Field("BuildAttachPoints", &V::BuildAttachPoints))
ENGINE_REGISTER(Tamblin::BrickBuilding::BuildComponent, engine::GameBehaviour,
                "Tamblin.BrickBuilding.BuildComponent",
                using B = Tamblin::BrickBuilding::BuildComponent;
                t.Field("visibilityRenderer", &B::visibilityRenderer);
                t.Field("polygonCollider2D", &B::polygonCollider2D);
                t.Field("baseTypeID", &B::baseTypeID);
                t.Field("attachPointVariations", &B::attachPointVariations);
                t.Field("offScreenHeight", &B::offScreenHeight))
