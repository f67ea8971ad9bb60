#pragma once
// The robot riding the launcher. It holds the models of the three heroes and drives the one in
// use (always Bunjo): bound under the launcher's mount it shows the pull in three poses; let go
// at a throw, it turns to watch the ball and runs to the launcher's next place at a speed chosen
// by the run's length, with its running line on a loop; idle on the launcher, it waves every
// 8 s. Its mouth follows the curve of each line it speaks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/gravity_cubes/game_types.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {
class Tween;
}
namespace Tamblin::Audio {
class CharacterAudio;
class SoundConfig;
}  // namespace Tamblin::Audio

namespace Tamblin::Activities::GravityCubes::Board {

enum class Vorbo : std::int32_t { Pibbo = 0, Bunjo = 1, Zinni = 2 };

struct GravityCubesVorbo {
    ENGINE_STRUCT(GravityCubesVorbo)
public:
    Vorbo vorbo = Vorbo::Bunjo;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Animator> animatior;
};

struct VorboMovementSpeed {
    ENGINE_STRUCT(VorboMovementSpeed)
public:
    // Runs at least this long, in tiles of 3 units.
    float minTilesDistance = 0;
    // Tiles a second.
    float speed = 1;
    float animationSpeed = 1;
};

// Lip movement: the mouth parameter follows a curve over its duration, then closes.
class VorboMouthMovement : public engine::GameBehaviour {
    ENGINE_OBJECT(VorboMouthMovement, engine::GameBehaviour)
public:
    void Update() override;
    // Replaces a running curve.
    void DoMouthMovement(const engine::AnimationCurve& curve, float duration);
    void SetAnimator(engine::Animator* animator) { animatior = animator; }
    bool IsMoving() const { return hasCurve_; }

private:
    float _currentMouthMovementTimer = 0;
    engine::AnimationCurve _currentMouthMovementCurve;
    bool hasCurve_ = false;
    float _currentMouthMovementTimeMax = 1.2f;
    engine::Ref<engine::Animator> animatior;
};

class VorboController : public engine::GameBehaviour {
    ENGINE_OBJECT(VorboController, engine::GameBehaviour)
public:
    static constexpr float WAVE_INTERVAL = 8;

    void Start() override;
    void Update() override;

    // The hero's model becomes the one in use, shown and idle.
    void Prepare(Vorbo vorbo);
    // Under the mount; with reset at its origin, facing the mount's way, of scale one.
    void Bound(engine::Transform* root, bool resetLocalPosition);
    void Unbound();
    bool IsBoundToLauncher() const;
    // A pose per strength, only while bound.
    void UpdateTension(ThrowDistance distance);
    // Immediately, or without a speed for the run's length: placed at once, only `onComplete`.
    void GoTo(const engine::Vector3& position, std::function<void()> onStart,
              std::function<void()> onComplete, bool immediately);
    void CheckIfPlaying(bool ifPlaying);
    // Only while the model is in "Idle".
    void PlayWave();
    void PlayBallSwitchSound();
    void PlayUhOhSound();
    void PlayBunjoVOMouthMovement();
    void SmoothLookAt(const engine::Vector3& target);
    void ResetRotation();
    void Reset();
    void StartRunSoundLoop();
    void StopRunSoundLoop();
    void ResetTimer() { _timer = 0; }
    // The model in use, or none.
    engine::SceneObject* GetVorbo() const;

    engine::Transform* VorboTransform() const { return _vorboTransform.get(); }
    bool IsRunning() const { return running; }
    void SetVorbos(std::vector<GravityCubesVorbo> list) { vorbos = std::move(list); }
    void SetMovementSpeed(std::vector<VorboMovementSpeed> list) { movementSpeed = std::move(list); }
    void SetAudio(Tamblin::Audio::CharacterAudio* audio);
    void SetMouth(VorboMouthMovement* mouth, engine::Animator* animator);

private:
    engine::Animator* ModelAnimator() const;
    void StartMouth(const Tamblin::Audio::SoundConfig* line);
    engine::Routine RunSoundLoop();

    std::vector<GravityCubesVorbo> vorbos;
    std::vector<VorboMovementSpeed> movementSpeed;
    engine::Ref<VorboMouthMovement> _mouthMovement;
    engine::Ref<Tamblin::Audio::CharacterAudio> _audio;
    engine::Ref<engine::Animator> _animator;
    engine::AnimationCurve _bunjoVOCurve;
    float _bunjoVODuration = 0.7f;
    std::string _bunjoUhOhSound = "qxv_gravity_cubes_vo_bunjo_ball_out_of_bounds";
    std::string _bunjoBallSwitchSound = "qxv_gravity_cubes_vo_bunjo_ball_collides_switch_tiles";
    std::string _bunjoRunSound = "qxv_gravity_cubes_vo_bunjo_running";
    engine::Ref<engine::Transform> _vorboTransform;
    int currentVorbo = -1;
    std::shared_ptr<engine::Tween> moveTween;
    std::shared_ptr<engine::Tween> lookTween_;
    float _timer = 0;
    bool startTimer = false;
    bool running = false;
    engine::Coroutine runSoundRoutine;
};

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace engine {
template <>
struct EnumNames<Tamblin::Activities::GravityCubes::Board::Vorbo> {
    static const std::vector<
        std::pair<Tamblin::Activities::GravityCubes::Board::Vorbo, const char*>>&
    Get();
};
}  // namespace engine
