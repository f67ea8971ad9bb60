#pragma once
// The hero builder: one hero built in code with every part its movement reads (actor, hero
// component, the three handlers with their configs, ground probe, colliders provider with a
// rigid body, animation with an animator, drag performer and speed modifier), the floor it
// walks on, and the three heroes' names.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/config_asset.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/rigidbody.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "levels/contracts/i_actors_priority_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/movement/free_movement_config.h"
#include "levels/heroes/movement/free_movement_handler.h"
#include "levels/heroes/movement/ground_check_component.h"
#include "levels/heroes/movement/ground_movement_config.h"
#include "levels/heroes/movement/ground_movement_handler.h"
#include "levels/heroes/movement/priority_ground_movement_handler.h"
#include "levels/heroes/movement/speed_modifier_component.h"
#include "levels/heroes/movement/speed_modifier_config.h"
#include "levels/heroes/movement/warp_movement_handler.h"
#include "levels/heroes/performers/character_on_drag_action_performer.h"
#include "levels/heroes/voice/character_audio.h"
#include "tests/kit/world_test.h"

namespace testkit::levels {

inline constexpr const char* kZinniName = "actor_character_zinni";
inline constexpr const char* kBunjoName = "actor_character_bunjo";
inline constexpr const char* kPibboName = "actor_character_pibbo";

// The hero's drag performer; tests may also set its dragged flag directly. The hero's actor lists
// it for "onDragged".
class DraggedPerformer : public Game::Interaction::Performers::CharacterOnDragActionPerformer {
    ENGINE_OBJECT(DraggedPerformer, Game::Interaction::Performers::CharacterOnDragActionPerformer)
public:
    using CharacterOnDragActionPerformer::SetDragged;
};

namespace HeroParts = Tamblin::Levels::Characters::Movement;

struct TestHero {
    engine::SceneObject* object = nullptr;
    Game::Interaction::Actors::Actor* actor = nullptr;
    Tamblin::Levels::Characters::CharacterComponent* character = nullptr;
    HeroParts::CharacterMovement* movement = nullptr;
    HeroParts::GroundMovementHandler* ground = nullptr;
    HeroParts::FreeMovementHandler* free = nullptr;
    HeroParts::WarpMovementHandler* warp = nullptr;
    HeroParts::GroundCheckComponent* groundCheck = nullptr;
    HeroParts::SpeedModifierComponent* speedModifier = nullptr;
    Game::Interaction::Actors::Colliders::CollidersProviderComponent* colliders = nullptr;
    engine::Rigidbody* body = nullptr;
    Tamblin::Levels::Characters::Animation::CharacterAnimationComponent* animation = nullptr;
    engine::Animator* animator = nullptr;
    DraggedPerformer* drag = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::NavMeshObstacle* obstacle = nullptr;
    HeroParts::FreeMovementConfig* freeConfig = nullptr;
    HeroParts::WarpMovementConfig* warpConfig = nullptr;
    HeroParts::GroundMovementConfig* groundConfig = nullptr;
};

struct HeroOptions {
    std::string name = "actor_character_bunjo";
    engine::Vector3 position{};
    bool withWarp = true;
    // An agent for every handler; build the floor first so it lands on the mesh.
    bool withAgent = false;
    // The priority variant in place of the plain ground handler.
    bool priority = false;
    std::shared_ptr<Game::Levels::Internal::Systems::PrioritySystem::IActorsPrioritySystem>
        prioritySystem{};
    // The carving variant, with an obstacle, rebuilding this surface.
    engine::NavMeshSurface* carvingSurface = nullptr;
    // The hero's voice set (its lines made with CharacterAudio::SetLine); none by default.
    Tamblin::Audio::CharacterAudio* voice = nullptr;
    // Runs on the wired, still inactive hero: the place to add performers the actor lists.
    std::function<void(TestHero&)> beforeActivation{};
};

// A 20 by 20 floor whose top is at y = 0, on the floor layer with the floor marker, and a
// navigation surface built from that layer only.
engine::NavMeshSurface* MakeFloor();

// The hero animator's parameters the animation and the party write, on one idle state without
// transitions (so triggers stay set).
engine::AnimatorController* MakeHeroController();

// Builds the hero inactive, wires it, then activates it (the movement enters Ground mode).
TestHero MakeHero(const HeroOptions& options = {});

// Records what a movement raises, in order: "start", "end", "reached", "changed".
struct MovementTrace {
    explicit MovementTrace(HeroParts::CharacterMovement* movement);
    std::vector<std::string> events;
};

}  // namespace testkit::levels
