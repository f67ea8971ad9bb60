#pragma once
// The robot walking on the floor beside the board, led by taps: to a floor point, to the
// launcher (where it switches itself off and the launcher game starts), or clowning about when
// tapped or left idle for 8 s, with gags whose odds grow while they are not chosen. It eats the
// cookies it walks into, and two volumes on its way switch the cameras.
#include <functional>
#include <memory>
#include <string>

#include "activities/gravity_cubes/board/directional_arrows.h"
#include "activities/gravity_cubes/board/vorbo_controller.h"
#include "engine/animation/animator.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {
class CapsuleCollider;
}
namespace Game::Interaction::Touch {
class ITouchInputService;
class TouchInfo;
}  // namespace Game::Interaction::Touch
namespace Tamblin::Audio {
class CharacterAudio;
class SoundConfig;
}  // namespace Tamblin::Audio
namespace Tamblin::Activities::GravityCubes::Level {
class LevelProvider;
}

namespace Tamblin::Activities::GravityCubes::Board {

class WalkableVorboController : public engine::GameBehaviour {
    ENGINE_OBJECT(WalkableVorboController, engine::GameBehaviour)
public:
    static constexpr float WAVE_INTERVAL = 8;

    // The robot reached the launcher.
    engine::Event<> OnDestinationReached;
    // The camera follows the walking robot, or goes back to the level's camera.
    engine::Event<> OnWalkingCamera;
    engine::Event<> OnLevelCamera;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // Refused while eating. The destination is taken at the robot's own height, so it arrives.
    bool MoveToLauncher(const engine::Vector3& point);
    // Ignored on the way to the launcher and while eating.
    void SetDestination(const engine::Vector3& point);
    void DoBunjoFunAnimation();
    // The arrows' object is inactive within 7.5 units of the launcher in x (zero: the robot's
    // own place).
    void CheckDistanceToPlayArea(const engine::Vector3& point);
    // Back at the reset point, collider on.
    void StopPlaying();
    void PlayBunjoVO(const Tamblin::Audio::SoundConfig* line);
    void SmoothLookAt(const engine::Vector3& target);
    void DoBunjoWave();
    // r in [0, 1]: rare at or below the rare odds, else sometimes at or below its odds, else
    // standard; the odds not chosen grow.
    void RollAnimationDice(const std::function<void()>& rare,
                           const std::function<void()>& sometimes,
                           const std::function<void()>& standard);

    bool isPlaying() const { return _isPlaying; }
    bool isEating() const { return _isEating; }
    bool isAnimating() const { return _isAnimating; }
    float RareProbability() const { return _currentRareProbability; }
    float SometimeProbability() const { return _currentSometimeProbability; }
    const engine::Vector3& Destination() const { return destination; }

    struct Parts {
        std::shared_ptr<Game::Interaction::Touch::ITouchInputService> inputService;
        engine::Animator* animator = nullptr;
        engine::NavMeshAgent* agent = nullptr;
        engine::Transform* resetPos = nullptr;
        engine::Transform* handPos = nullptr;
        Level::LevelProvider* levelProvider = nullptr;
        Tamblin::Audio::CharacterAudio* audio = nullptr;
        DirectionalArrows* arrows = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    void OnTapDetected(Game::Interaction::Touch::TouchInfo& touch);
    engine::Routine Greeting();
    engine::Routine AnimationLock();
    engine::Routine HammerHand();
    engine::Routine HoldCookie(engine::Ref<engine::SceneObject> cookie);
    engine::Routine Crumbs(engine::Ref<engine::SceneObject> cookie);
    void EatCookie(engine::Collider* trigger);
    void StartAnimationLock();
    void LookAtCamera();
    void HideArrows();
    bool InState(const char* name) const;
    engine::CapsuleCollider* Capsule() const;

    std::shared_ptr<Game::Interaction::Touch::ITouchInputService> inputService;
    engine::Ref<engine::Animator> animatior;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Transform> resetPos;
    engine::Ref<engine::Transform> handPos;
    engine::Ref<Level::LevelProvider> levelProvider;
    engine::Ref<Tamblin::Audio::CharacterAudio> Audio;
    engine::Ref<engine::SceneObject> _hammer;
    float _startRareProbability = 0;
    float _startSometimeProbability = 0.4f;
    float _incrementRareProbabilityOnFail = 0.05f;
    float _incrementSometimeProbabilityOnFail = 0.1f;
    engine::Ref<DirectionalArrows> _arrows;
    engine::Ref<VorboMouthMovement> _mouthMovement;
    std::string _cookieEncounter = "qxv_gravity_cubes_vo_bunjo_encounters_cookie";
    std::string _cookieEatSound = "qxv_gravity_cubes_vo_bunjo_eats_cookie";
    float _currentRareProbability = 0;
    float _currentSometimeProbability = 0;
    engine::Vector3 destination;
    bool _isPlaying = false;
    bool _isEating = false;
    bool _isAnimating = false;
    float _timer = 0;
    engine::Ref<engine::SceneObject> currentCookie;
    engine::Vector3 launcherPos;
    std::shared_ptr<engine::Tween> lookTween_;
    engine::Subscription taps_, arrival_;
};

}  // namespace Tamblin::Activities::GravityCubes::Board
