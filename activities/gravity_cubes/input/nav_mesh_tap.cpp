/*
 * Routes a screen tap to whatever should react to it, trying the targets in a fixed order. Start
 * ties OnTap to the touch service; OnTap first offers the tap to the scenery along the camera ray,
 * then to the robot, and last projects it onto a plane through the robot and handles the colliders
 * near that point. The first two steps return true when they took the tap, which ends the
 * handling. Reactions can run code that destroys this component, so OnTap tests a reference to
 * itself between steps.
 */
#include "activities/gravity_cubes/input/nav_mesh_tap.h"

#include "activities/gravity_cubes/audio/play_animation_sound.h"
#include "activities/gravity_cubes/board/obstacles.h"
#include "activities/gravity_cubes/board/vorbo_controller.h"
#include "activities/gravity_cubes/board/walkable_vorbo_controller.h"
#include "activities/gravity_cubes/extensions/extensions.h"
#include "activities/gravity_cubes/game_state.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/math/ray.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/transform.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/fun/bird_incidental.h"
#include "levels/fun/object_incidental_fun_controller.h"

namespace Tamblin::Activities::GravityCubes::Input {

namespace {
using Service = Game::Interaction::Touch::ITouchInputService;
// A case-sensitive substring test, so "bird_02" matches "bird" but "Bird_02" does not. Renaming
// scene objects can therefore change how taps on them are handled.
bool Contains(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}
}  // namespace

// Has to run before Start, which subscribes to the service it finds then; a service set later gets
// no subscription.
void NavMeshTap::SetParts(std::shared_ptr<Service> service, engine::SceneObject* walkingRobot,
                          engine::Transform* launcherPoint, int actorMask) {
    inputService = std::move(service);
    vorbo = walkingRobot;
    launcher = launcherPoint;
    actorLayerMask = actorMask;
}

void NavMeshTap::Start() {
    cam = engine::Camera::main();
    if (inputService)
        taps_ = engine::Subscribe(inputService, &Service::AddTapEvent, &Service::RemoveTapEvent,
                                  Service::TouchInfoDelegate(this, &NavMeshTap::OnTap));
}

// The delegate points at this object, so the subscription must end before the object is gone.
void NavMeshTap::OnDestroy() {
    taps_.Reset();
}

bool NavMeshTap::TryInteractIncidental(const engine::Vector2& screenPoint) {
    if (!cam) return false;
    bool handled = false;
    const engine::Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    // Goes through the whole list of hits, not just the nearest, so one tap can set off several
    // reactions along the ray, up to a distance of 100. A sign can also react more than once,
    // through its tap, its sound and its incidental fun. A sign with none of these components
    // leaves the tap unhandled.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, 100)) {
        engine::Collider* collider = hit.collider();
        if (!collider) continue;
        engine::SceneObject* object = collider->sceneObject();
        using Fun = Tamblin::Interaction::Objects::ObjectIncidentalFunController;
        if (auto* fun = object->GetComponent<Fun>()) {
            fun->PerformInteraction();
            handled = true;
        }
        if (Contains(object->name(), "BunjoQuestSign")) {
            if (auto* sign = object->GetComponent<Board::ObstacleTapped>()) {
                sign->OnTap();
                handled = true;
            }
            if (auto* sound = object->GetComponent<Audio::PlayAnimationSound>()) {
                sound->PlaySound();
                handled = true;
            }
        }
    }
    return handled;
}

bool NavMeshTap::TryInteractActor(const engine::Vector2& screenPoint) {
    if (!cam) return false;
    engine::RaycastHit hit;
    // The mask limits the ray to the actor layers, so scenery on other layers in front of the
    // robot does not block it.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0}), hit,
                                  100, actorLayerMask))
        return false;
    auto* robot = hit.collider()->sceneObject()->GetComponent<Board::WalkableVorboController>();
    if (!robot) return false;
    robot->DoBunjoFunAnimation();
    return true;
}

void NavMeshTap::OnTap(Game::Interaction::Touch::TouchInfo& touch) {
    if (GameInfoHolder::Instance()->isCelebrationPlaying()) return;
    const engine::Vector2 at = touch.CurrentPos();
    engine::Ref<NavMeshTap> self = this;
    if (TryInteractIncidental(at) || !self) return;
    if (TryInteractActor(at) || !self) return;
    auto* robot = vorbo ? vorbo->GetComponent<Board::WalkableVorboController>() : nullptr;
    // Without a robot the plane goes through the origin, so decorations and birds can still be
    // tapped while the floor and the marker move nobody.
    const engine::Vector3 plane = vorbo ? vorbo->transform()->position() : engine::Vector3::zero();
    engine::Vector3 point;
    // A ray that misses the floor's plane routes nothing further.
    if (!Extensions::Extensions::TryFindPositionOnPlane(at, plane, cam.get(), point)) return;
    // The radius gives the finger some tolerance: a collider 0.15 from the point is found, one 0.3
    // away is not.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(point, 0.2f)) {
        if (!self) return;
        engine::SceneObject* object = collider->sceneObject();
        const std::string& name = object->name();
        if (name == "GravityCubes") {
            // The marker is hidden once the robot accepts the move; a refused move leaves it in
            // place for another tap. Either way the loop ends here, so a floor collider later in
            // the list cannot send the robot elsewhere.
            if (robot && launcher && robot->MoveToLauncher(launcher->position()))
                object->SetActive(false);
            return;
        }
        // The component is tested before the names, so a decoration whose name contains "bird"
        // reacts as a decoration.
        if (auto* decoration = object->GetComponent<Board::ObstacleTapped>()) {
            decoration->OnTap();
        } else if (name == "Navmesh") {
            if (robot) robot->SetDestination(point);
        } else if (Contains(name, "bird")) {
            using Bird = Tamblin::Interaction::Objects::Performers::BirdIncidental;
            if (auto* bird = object->GetComponent<Bird>()) bird->PerformInteraction();
        } else if (Contains(name, "launcher")) {
            engine::Transform* parent = object->transform()->parent();
            // The launcher's robot is looked up on the parent of the tapped object, so a launcher
            // without a parent does nothing.
            if (auto* launcherRobot =
                    parent ? parent->sceneObject()->GetComponent<Board::VorboController>()
                           : nullptr)
                launcherRobot->PlayWave();
        }
    }
}

}  // namespace Tamblin::Activities::GravityCubes::Input

namespace gci = Tamblin::Activities::GravityCubes::Input;

ENGINE_REGISTER(gci::NavMeshTap, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Input.NavMeshTap",
                t.Inject("inputService", &gci::NavMeshTap::inputService);
                t.Field("vorbo", &gci::NavMeshTap::vorbo);
                t.Field("launcher", &gci::NavMeshTap::launcher);
                t.Field("actorLayerMask", &gci::NavMeshTap::actorLayerMask))
