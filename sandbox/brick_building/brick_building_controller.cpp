/*
 * Tracks an area's bricks and figures in lists of Refs and answers questions from them. Readers
 * get snapshots of the live entries, so a caller may edit a list while walking its result. Adding
 * or removing a brick leaves snap points as they were; SetComponentAttachPoints or
 * UpdateAllBuildComponentAttachPoints has to follow. A clear takes plates and figures off the
 * lists, hands the remaining available bricks to two timed sweeps, then lists the plates and
 * figures again and rebuilds the snap points.
 */
#include "sandbox/brick_building/brick_building_controller.h"

#include <algorithm>
#include <limits>

#include "core/extensions/tamblin_utils.h"
#include "core/geometry/geometry_classes.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "hub/carousel/transition_system.h"
#include "sandbox/brick_building/base_plate.h"
#include "sandbox/brick_building/brick_building_clear_bricks_ui.h"
#include "sandbox/brick_building/build_attach_point.h"
#include "sandbox/brick_building/build_component.h"
#include "sandbox/brick_building/build_component_tokkel.h"

namespace Tamblin::BrickBuilding {

namespace {

template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& r) { return r.get() == item; });
}

// Ignores null and items already listed, which keeps a brick at most once per list and makes
// repeated adds harmless.
template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, T* item) {
    if (item && !Holds(list, item)) list.emplace_back(item);
}

// Drops the item, and entries whose object is gone.
template <class T>
void RemoveFrom(std::vector<engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const auto& r) { return !r || r.get() == item; });
}

// Returns plain pointers that do not notice when an object goes away. Use them at once; code that
// waits between uses must hold Refs, as Sweep does.
template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const auto& r : list)
        if (r) out.push_back(r.get());
    return out;
}

template <class T>
int LiveCount(const std::vector<engine::Ref<T>>& list) {
    int count = 0;
    for (const auto& r : list)
        if (r) ++count;
    return count;
}

}  // namespace

void BrickBuildingController::Awake() {
    mainCam_ = engine::Camera::main();
    const float reach = snapDistance * static_cast<float>(engine::Screen::height());
    // Kept squared, in pixels, so the nearest-point search needs no square root. On a screen 1000
    // high, 0.03 gives a reach of 30 and a stored value of 900. ModuleBricksSnappingDistance
    // returns this squared value.
    moduleBricksSnappingDistance_ = reach * reach;
}

void BrickBuildingController::Start() {
    // The callback holds its own Ref and tests it, because the control may be gone by the time the
    // delay has passed.
    engine::Ref<BrickBuildingClearBricksUI> ui = brickBuildingClearBricksUI;
    StartCoroutine(Utils::DoAfter(kClearBricksUIDelay, [ui] {
        if (ui) ui->SetIsInteractable(true);
    }));
    for (auto* brick : Live(buildComponents)) brick->SetBuildController(this);
    for (auto* tokkel : Live(activeTokkels)) tokkel->SetBuildController(this);
    ResolveSceneCheck();
    // The flag starts false, so this one flip turns it on. It matters only when no scene check was
    // found.
    if (!Hub::TransitionSystem::Instance()) ToggleIsActiveScene();
    AddAnchoredBricks(BasePlateBricks());
}

// A component set in content settles the matter: if it is of the wrong type, an error is logged
// and the scene is not searched. Otherwise the first root object that has a check wins; children
// are not looked at.
void BrickBuildingController::ResolveSceneCheck() {
    sceneCheck_ = nullptr;
    if (auto* set = activeSceneCheckObject.get()) {
        if (dynamic_cast<IActiveSceneCheck*>(set))
            sceneCheck_ = set;
        else
            engine::Debug::LogError("BrickBuildingController on '" + name() +
                                    "': activeSceneCheckObject '" + set->sceneObject()->name() +
                                    "' is no IActiveSceneCheck; the area goes by its own flag");
        return;
    }
    for (auto* root : sceneObject()->scene().GetRootSceneObjects())
        if (auto* check = root->GetComponent<IActiveSceneCheck>()) {
            // The Ref holds a component, so the interface pointer is cast across here and cast
            // back in IsActiveScene.
            sceneCheck_ = dynamic_cast<engine::Component*>(check);
            return;
        }
}

bool BrickBuildingController::IsActiveScene() const {
    if (const auto* check = dynamic_cast<const IActiveSceneCheck*>(sceneCheck_.get()))
        return check->IsActiveScene();
    return isActiveScene_;
}

// This flips rather than sets, so two calls cancel out. While a scene check is present,
// IsActiveScene ignores the flag.
void BrickBuildingController::ToggleIsActiveScene() {
    isActiveScene_ = !isActiveScene_;
}

std::vector<BuildComponent*> BrickBuildingController::AnchoredBricks() const {
    return Live(anchoredBricks_);
}

std::vector<BuildComponent*> BrickBuildingController::LooseBricks() const {
    return Live(looseBricks_);
}

int BrickBuildingController::AnchoredBrickCount() const {
    return LiveCount(anchoredBricks_);
}

int BrickBuildingController::LooseBrickCount() const {
    return LiveCount(looseBricks_);
}

int BrickBuildingController::ActiveTokkelCount() const {
    return LiveCount(activeTokkels);
}

std::vector<BuildComponentTokkel*> BrickBuildingController::ActiveTokkels() const {
    return Live(activeTokkels);
}

std::vector<BasePlate*> BrickBuildingController::BasePlates() const {
    return Live(basePlates);
}

// Hands the plates out as plain bricks, so the anchored-list calls can take them.
std::vector<BuildComponent*> BrickBuildingController::BasePlateBricks() const {
    std::vector<BuildComponent*> out;
    for (auto* plate : Live(basePlates)) out.push_back(plate);
    return out;
}

bool BrickBuildingController::IsAnchored(const BuildComponent* brick) const {
    return brick && Holds(anchoredBricks_, brick);
}

bool BrickBuildingController::IsLoose(const BuildComponent* brick) const {
    return brick && Holds(looseBricks_, brick);
}

void BrickBuildingController::AddTokkel(BuildComponentTokkel* tokkel) {
    AddOnce(activeTokkels, tokkel);
}

void BrickBuildingController::AddTokkels(const std::vector<BuildComponentTokkel*>& tokkels) {
    for (auto* tokkel : tokkels) AddTokkel(tokkel);
}

void BrickBuildingController::RemoveTokkel(BuildComponentTokkel* tokkel) {
    RemoveFrom(activeTokkels, tokkel);
}

void BrickBuildingController::RemoveTokkels(const std::vector<BuildComponentTokkel*>& tokkels) {
    for (auto* tokkel : tokkels) RemoveTokkel(tokkel);
}

void BrickBuildingController::AddAnchoredBrick(BuildComponent* brick) {
    AddOnce(anchoredBricks_, brick);
}

void BrickBuildingController::AddAnchoredBricks(const std::vector<BuildComponent*>& bricks) {
    for (auto* brick : bricks) AddAnchoredBrick(brick);
}

void BrickBuildingController::RemoveAnchoredBrick(BuildComponent* brick) {
    RemoveFrom(anchoredBricks_, brick);
}

void BrickBuildingController::RemoveAnchoredBricks(const std::vector<BuildComponent*>& bricks) {
    for (auto* brick : bricks) RemoveAnchoredBrick(brick);
}

void BrickBuildingController::AddLooseBrick(BuildComponent* brick) {
    AddOnce(looseBricks_, brick);
}

void BrickBuildingController::AddLooseBricks(const std::vector<BuildComponent*>& bricks) {
    for (auto* brick : bricks) AddLooseBrick(brick);
}

void BrickBuildingController::RemoveLooseBrick(BuildComponent* brick) {
    RemoveFrom(looseBricks_, brick);
}

void BrickBuildingController::RemoveLooseBricks(const std::vector<BuildComponent*>& bricks) {
    for (auto* brick : bricks) RemoveLooseBrick(brick);
}

// Offers the points of the other anchored bricks whose variation matches this brick's BaseTypeID,
// then the brick's own base attach points. A brick without a collection is left alone.
void BrickBuildingController::SetComponentAttachPoints(BuildComponent* brick) {
    if (!brick) return;
    auto* collection = brick->AttachPointCollection();
    if (!collection) return;
    std::vector<AttachPoints::AttachPoint*> candidates;
    for (auto* anchored : AnchoredBricks()) {
        // Leaves out the brick itself and its riders, since they move with it and must not become
        // its support.
        if (anchored == brick || brick->HasModuleBrick(anchored)) continue;
        for (const auto& variation : anchored->AttachPointVariations()) {
            if (variation.BaseTypeID != brick->BaseTypeID()) continue;
            for (const auto& point : variation.BuildAttachPoints)
                if (point) candidates.push_back(point.get());
        }
    }
    // Clearing first makes the call repeatable: the collection is rebuilt, not extended.
    collection->ClearAttachPoints();
    collection->AddAttachPoints(candidates);
    collection->AddAttachPoints(brick->BaseAttachPoints());
}

// A brick on both lists is handled twice, and the second pass builds the same set again. The cost
// grows with listed bricks times anchored bricks.
void BrickBuildingController::UpdateAllBuildComponentAttachPoints() {
    for (auto* brick : AnchoredBricks()) SetComponentAttachPoints(brick);
    for (auto* brick : LooseBricks()) SetComponentAttachPoints(brick);
}

// Reaches the bricks on the two lists; a brick on neither keeps its rider entry.
void BrickBuildingController::RemoveFromAllModuleBricks(BuildComponent* brick) {
    for (auto* member : AnchoredBricks()) member->RemoveModuleBrick(brick);
    for (auto* member : LooseBricks()) member->RemoveModuleBrick(brick);
}

std::vector<BuildComponent*> BrickBuildingController::GetAvailableBricks(
    const std::vector<BuildComponent*>& bricks) const {
    std::vector<BuildComponent*> out;
    for (auto* brick : bricks) {
        if (!engine::IsAlive(brick)) continue;
        // For a rider the parent's drag state decides and its own is not consulted. A brick
        // without a parent is judged by its own.
        auto* parent = brick->ParentModuleBrick();
        if (parent ? !parent->IsDragging() : !brick->IsDragging()) out.push_back(brick);
    }
    return out;
}

BuildAttachPoint* BrickBuildingController::GetModuleBrickNearestAttachPoint(
    const engine::Vector3& targetPosition, const std::vector<BuildAttachPoint*>& points,
    const engine::Camera* camera) const {
    if (!camera) return nullptr;
    const engine::Vector3 target = camera->WorldToScreenPoint(targetPosition);
    float best = std::numeric_limits<float>::max();
    BuildAttachPoint* result = nullptr;
    for (auto* point : points) {
        if (!engine::IsAlive(point)) continue;
        // Compares x and y on screen and ignores depth, so a point far behind the target can still
        // be nearest.
        const engine::Vector3 at = camera->WorldToScreenPoint(point->transform()->position());
        const float dx = at.x - target.x, dy = at.y - target.y;
        const float d = dx * dx + dy * dy;
        // Both tests are strict. With a limit of 900, points 20 and 25 pixels away give 400 and
        // 625, so the first wins; one exactly 30 away gives 900 and is refused.
        if (d < best && d < moduleBricksSnappingDistance_) {
            best = d;
            result = point;
        }
    }
    return result;
}

// Asks for the outline as it would lie at the point, without moving the brick here, then stops at
// the first anchored brick it meets.
bool BrickBuildingController::OutlineCollidesAnchoredBricks(AttachPoints::IAttachable* item,
                                                            const BuildAttachPoint* point) {
    BuildComponent* brick = nullptr;
    if (!item || !point || !item->TryGetComponent(brick)) return false;
    brick->UpdatePolymorphWorldOutline();
    const std::vector<engine::Vector2> outline =
        brick->GetCollisionWorldOutline(point->transform());
    for (const auto& anchored : anchoredBricks_) {
        auto* other = anchored.get();
        // Riders travel with the brick, so testing it against their present outlines would report
        // a false overlap.
        if (!other || other == brick || brick->HasModuleBrick(other)) continue;
        if (GeometryClasses::DoOutlinesCollide(outline, other->WorldOutline())) return true;
    }
    return false;
}

// The order counts: snap points are drawn from the anchored list, so the plates must be on it
// before the update. Existing members are not added twice.
void BrickBuildingController::AddBaseAndFigures() {
    AddAnchoredBricks(BasePlateBricks());
    for (auto* tokkel : ActiveTokkels()) AddLooseBrick(tokkel);
    UpdateAllBuildComponentAttachPoints();
}

// Plates and figures leave the lists before the snapshots are taken, so the anchored sweep passes
// over the plates and the loose sweep over the figures. The sweeps own copies, so listing both
// again at the end does not put them in.
void BrickBuildingController::ClearBricks() {
    RemoveAnchoredBricks(BasePlateBricks());
    for (auto* plate : BasePlates()) plate->ClearAttachPoints();
    for (auto* tokkel : ActiveTokkels()) RemoveLooseBrick(tokkel);
    PlaySound3DAtTransform(AudioID::ClearBricks, transform());
    const auto anchored = GetAvailableBricks(AnchoredBricks());
    const auto loose = GetAvailableBricks(LooseBricks());
    StartCoroutine(Sweep(anchored));
    StartCoroutine(Sweep(loose));
    OnClearBricks.Invoke();
    AddBaseAndFigures();
}

// Takes the vector by value, because the coroutine outlives the caller's local list. The empty
// check also guards the division below.
engine::Routine BrickBuildingController::Sweep(std::vector<BuildComponent*> bricks) {
    if (bricks.empty()) co_return;
    // The budget is shared out, so larger sweeps go faster per brick: 8 bricks wait 0.4 / 8 = 0.05
    // s each, 2 bricks wait 0.2 s.
    const float pause = baseDelay / static_cast<float>(bricks.size());
    // Highest bricks go first, and the stable sort keeps list order for equal heights. Heights are
    // read once, before the first wait.
    std::stable_sort(bricks.begin(), bricks.end(), [](BuildComponent* a, BuildComponent* b) {
        return a->transform()->position().y > b->transform()->position().y;
    });
    // Switches to Refs before waiting, since a brick may be destroyed during a pause and a plain
    // pointer would dangle.
    std::vector<engine::Ref<BuildComponent>> order(bricks.begin(), bricks.end());
    for (auto& brick : order) {
        // Gone, or taken by the other sweep: SuckUp passes over it.
        if (brick) brick->SuckUp();
        co_await engine::WaitForSeconds(pause);
    }
}

// Forgets the listed bricks without sucking them up or raising OnClearBricks, then starts again
// from the plates and active figures.
void BrickBuildingController::ResetBrickLists() {
    anchoredBricks_.clear();
    looseBricks_.clear();
    AddBaseAndFigures();
}

void BrickBuildingController::PlaySound3DAtTransform(std::string_view key, engine::Transform* at) {
    if (IsActiveScene()) engine::AudioMiddleware::PlaySound3DAtTransform(key, at);
}

void BrickBuildingController::StopSoundGroupOfTransform(std::string_view key,
                                                        engine::Transform* at) {
    if (IsActiveScene()) engine::AudioMiddleware::StopSoundsFollowing(key, at);
}

// Snap distance and the object links are registered fields; the sweep budget and the control's
// delay are compile-time constants, so changing them means changing code.
ENGINE_REGISTER(BrickBuildingController, engine::GameBehaviour,
                "Tamblin.BrickBuilding.BrickBuildingController", using C = BrickBuildingController;
                t.Field("brickBuildingClearBricksUI", &C::brickBuildingClearBricksUI);
                t.Field("basePlates", &C::basePlates);
                t.Field("buildComponents", &C::buildComponents);
                t.Field("activeTokkels", &C::activeTokkels);
                t.Field("snapDistance", &C::snapDistance);
                t.Field("activeSceneCheckObject", &C::activeSceneCheckObject))

}  // namespace Tamblin::BrickBuilding
