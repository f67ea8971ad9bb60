/*
 * Runs one aiming gesture from touch to release, sharing its state with the rest of the game
 * through GameModeProvider. OnDragStart picks a launcher and moves the mode from Prepared to Aim,
 * OnDragPerformed turns the pull into a strength and a direction, and EndDrag lets go and sets the
 * mode that follows. The drag and end handlers ignore touches unless the mode is Aim and a
 * launcher is held, so a drag that began elsewhere has no effect.
 */
#include "activities/gravity_cubes/input/player_input_controller.h"

#include "activities/gravity_cubes/extensions/extensions.h"
#include "activities/gravity_cubes/game_state.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/math/ray.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/touch/i_touch_input_service.h"

namespace Tamblin::Activities::GravityCubes::Input {

namespace {
using Service = Game::Interaction::Touch::ITouchInputService;
}

// SetInputService has to come before this, since without a service no drag event is subscribed.
void PlayerInputController::Start() {
    cam = engine::Camera::main();
    if (!inputService) return;
    dragStart_ =
        engine::Subscribe(inputService, &Service::AddDragStartEvent, &Service::RemoveDragStartEvent,
                          Service::TouchInfoDelegate(this, &PlayerInputController::OnDragStart));
    dragPerformed_ = engine::Subscribe(
        inputService, &Service::AddDragPerformedEvent, &Service::RemoveDragPerformedEvent,
        Service::TouchInfoDelegate(this, &PlayerInputController::OnDragPerformed));
    dragEnd_ =
        engine::Subscribe(inputService, &Service::AddDragEndEvent, &Service::RemoveDragEndEvent,
                          Service::TouchInfoDelegate(this, &PlayerInputController::OnDragEnd));
}

void PlayerInputController::OnDestroy() {
    dragStart_.Reset();
    dragPerformed_.Reset();
    dragEnd_.Reset();
}

void PlayerInputController::OnDragStart(Game::Interaction::Touch::TouchInfo& touch) {
    auto* modes = GameModeProvider::Instance();
    // Prepared is required, so a second drag cannot pick a launcher while one is being aimed or a
    // throw is under way.
    if (modes->CurrentMode() != GameMode::Prepared || !GameInfoHolder::Instance()->isPlaying())
        return;
    if (!cam) return;
    const engine::Vector2 at = touch.CurrentPos();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay({at.x, at.y, 0}), hit, distance,
                                  launcherMask))
        return;
    // Only the object hit: its parents are not searched.
    launcher = hit.collider()->sceneObject()->GetComponent<Board::LauncherController>();
    if (!launcher) return;
    // The mode changes only after a launcher is found; a miss leaves the turn Prepared and the
    // next drag can try again.
    modes->UpdateMode(GameMode::Aim);
    previousDragPosition = at;
    launcher->SetArrowAvailability(true);
}

void PlayerInputController::OnDragPerformed(Game::Interaction::Touch::TouchInfo& touch) {
    auto* info = GameInfoHolder::Instance();
    if (GameModeProvider::Instance()->CurrentMode() != GameMode::Aim || !launcher ||
        !info->isPlaying() || info->isCelebrationPlaying())
        return;
    const engine::Vector2 at = touch.CurrentPos();
    // Skips moves shorter than 1 on the screen: from (100, 100) to (100.5, 100.5) is about 0.7.
    // The stored position changes only when a move is handled, so a slow drag adds up until it
    // counts.
    if ((at - previousDragPosition).magnitude() < 1) return;
    const engine::Vector3 origin = launcher->transform()->position();
    engine::Vector3 point;
    if (!Extensions::Extensions::TryFindPositionOnPlane(at, origin, cam.get(), point)) {
        EndDrag();
        return;
    }
    previousDragPosition = at;
    const float length = (point - origin).magnitude();
    // A pull shorter than 1 keeps the strength chosen so far but still turns the launcher below.
    if (length >= 1) {
        const Board::ThrowRange* chosen = nullptr;
        // The last range whose maxDistance the pull has reached wins, so the ranges must be listed
        // in ascending order. With limits 1, 2 and 4, a pull of 3 picks the range of 2. If none is
        // reached, the strength stays as it was.
        for (const auto& range : launcher->ThrowRanges())
            if (range.maxDistance <= length) chosen = &range;
        if (chosen && chosen->distanceType != launcher->CurrentDistance()) {
            const ThrowDistance d = chosen->distanceType;
            // Listeners hear of the new strength while the launcher still holds the old one. They
            // may also remove the launcher, hence the checks after the call.
            OnDistanceTypeChanged.Invoke(d);
            if (launcher) launcher->UpdateDistance(d);
        }
    }
    if (!launcher) return;
    const engine::Vector3 pull = point - origin;
    // The 360 game passes the pull on as it is; the other mode first reduces it to a tile
    // direction.
    if (info->is360Game())
        launcher->UpdateDirection360(pull);
    else
        launcher->UpdateDirection(Extensions::Extensions::VectorToTileDirection(pull));
}

void PlayerInputController::OnDragEnd(Game::Interaction::Touch::TouchInfo& touch) {
    static_cast<void>(touch);
    if (GameModeProvider::Instance()->CurrentMode() != GameMode::Aim || !launcher ||
        !GameInfoHolder::Instance()->isPlaying())
        return;
    EndDrag();
}

// Drops the held launcher before changing the mode, so nothing that runs from here on can go on
// aiming it. A launcher with a strength moves the turn to Started; one still at None returns it to
// Prepared, ready for a new drag. Release is called in both cases.
void PlayerInputController::EndDrag() {
    OnDistanceTypeChanged.Invoke(ThrowDistance::None);
    engine::Ref<Board::LauncherController> picked = launcher;
    launcher = nullptr;
    if (!picked) return;
    // The mode first: the launcher takes no aim while it releases.
    GameModeProvider::Instance()->UpdateMode(
        picked->CurrentDistance() != ThrowDistance::None ? GameMode::Started : GameMode::Prepared);
    if (picked) picked->Release();
}

}  // namespace Tamblin::Activities::GravityCubes::Input

namespace gci = Tamblin::Activities::GravityCubes::Input;

ENGINE_REGISTER(gci::PlayerInputController, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Input.PlayerInputController",
                t.Inject("inputService", &gci::PlayerInputController::inputService);
                t.Field("launcherMask", &gci::PlayerInputController::launcherMask);
                t.Field("distance", &gci::PlayerInputController::distance))
