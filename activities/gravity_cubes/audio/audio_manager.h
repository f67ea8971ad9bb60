#pragma once
// The game's one audio manager per scene, reached through `Instance`: the moments of the
// launcher, the ball and the celebration to sound keys. A second manager of the same world
// removes itself; a destroyed one leaves the place to the next scene's. With none registered,
// callers play nothing.
#include <string>
#include <vector>

#include "activities/gravity_cubes/game_types.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::GravityCubes::Audio {

struct BallSFX {
    ENGINE_STRUCT(BallSFX)
public:
    Bounciness bounciness = Bounciness::Regular;
    std::vector<std::string> bounceSfx;
    std::string landingParticles;
};

// The launcher's sounds for one strength: at the pull, and held a second later.
struct LauncherPullSfx {
    ENGINE_STRUCT(LauncherPullSfx)
public:
    ThrowDistance distance = ThrowDistance::None;
    std::string pullBack, holdLoop;
};

// The robot's effort for one strength, its strain a second later, its footsteps while it pulls.
struct LauncherPullEffortSfx {
    ENGINE_STRUCT(LauncherPullEffortSfx)
public:
    ThrowDistance distance = ThrowDistance::None;
    std::string effort, strain, footsteps;
};

struct CharacterVO {
    ENGINE_STRUCT(CharacterVO)
public:
    // The robot's hero as the game numbers it (Pibbo 0, Bunjo 1, Zinni 2).
    int character = 1;
    std::string launcherRelease, launcherSpawn, celebration, obstacleHit;
    std::vector<LauncherPullEffortSfx> launcherPullEffortSfx;
};

class AudioManager : public engine::GameBehaviour {
    ENGINE_OBJECT(AudioManager, engine::GameBehaviour)
public:
    // The registered manager of the current world, or none.
    static AudioManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    void OnLauncherAppear();
    void OnLauncherRotate() { Play(launcherRotate); }
    void OnDistanceUpdate(ThrowDistance distance);
    void OnLauncherRelease();
    void OnCharacterRun();
    void StopCharacterRun();
    // Entry n - 1 of the kind's bounce keys; nothing outside the list.
    void OnBallBounce(Bounciness bounciness, int bounce);
    void OnHitsForceField() { Play(hitsForceField); }
    void OnObstacleHit();
    void BallMagneticSFX() { Play(ballMagnetic); }
    void OnBallLanded(Bounciness bounciness);
    void OnLevelCompleted();
    void OnConfettiStart() { Play(confetti); }
    void StartCelebrationSound() { Play(celebrationSound); }
    void StopCelebrationSound();
    void ViewCameraEffect() { Play(viewCameraEffect); }
    // The launcher robot's record (Bunjo's), or none.
    const CharacterVO* GetVorboVO() const;
    // Cancels the pending strain and hold loop, and stops every remembered pull sound.
    void StopAllLauncherPullSfx();

    void SetCelebrationSounds(std::string completed, std::string confettiKey,
                              std::string celebration) {
        levelCompleted = std::move(completed);
        confetti = std::move(confettiKey);
        celebrationSound = std::move(celebration);
    }
    void SetBallSFX(std::vector<BallSFX> list) { ballSFX = std::move(list); }
    void SetHitsForceField(std::string key) { hitsForceField = std::move(key); }
    void SetPullSounds(std::vector<CharacterVO> vo, std::vector<LauncherPullSfx> pulls,
                       std::string tension) {
        characterVO = std::move(vo);
        launcherPullSfx = std::move(pulls);
        launcherTensionUpdate = std::move(tension);
    }

private:
    static void Play(const std::string& key);
    static void Stop(const std::string& key);

    std::vector<CharacterVO> characterVO;
    std::vector<BallSFX> ballSFX;
    std::vector<LauncherPullSfx> launcherPullSfx;
    std::string ballMagnetic, hitsForceField, launcherRelease, launcherRotate, launcherAppear,
        launcherTensionUpdate, levelCompleted, footsteps, confetti, celebrationSound,
        viewCameraEffect;
    std::string currentLauncherEffort, currentLauncherStrain, currentLauncherEffortFootsteps,
        currentPullBack, currentHoldLoop;
    std::string characterWalkingLoop;
    engine::Coroutine vorboSfxRoutine, launcherSfxRoutine;
    ThrowDistance currentDistance = ThrowDistance::None;
};

}  // namespace Tamblin::Activities::GravityCubes::Audio
