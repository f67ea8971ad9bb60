/*
 * Turns the moments of the gravity cubes game into sound keys for the audio middleware. A slot in
 * the current world remembers the registered manager: Awake fills it, Instance reads it and
 * OnDestroy empties it. The pull on the launcher is the part with state: OnDistanceUpdate starts
 * the sounds of one strength and remembers their keys, and StopAllLauncherPullSfx uses those keys
 * to silence them at the next change or at release. Sounds that come later wait in routines whose
 * handles are kept, so they can be cancelled before they start.
 */
#include "activities/gravity_cubes/audio/audio_manager.h"

#include "core/extensions/tamblin_utils.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/loop/world.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::GravityCubes::Audio {

namespace {
// The registered manager of one world.
struct AudioManagerSlot {
    // The world passes itself to the systems it builds; the slot has no use for it.
    explicit AudioManagerSlot(engine::World&) {}
    engine::Ref<AudioManager> instance;
};
// Has to agree with the numbering given at CharacterVO::character. As that field defaults to 1, a
// record without a set character also counts as this robot's.
constexpr int kBunjo = 1;

// A manager whose scene has gone (unloaded, not yet destroyed) counts as absent.
bool Live(const engine::Ref<AudioManager>& manager) {
    // The reference is tested first, as an empty slot has no scene to ask.
    return manager && manager->sceneObject()->scene().isLoaded();
}
}  // namespace

AudioManager* AudioManager::Instance() {
    // Asks with the Try forms, so a call with no world or no slot yields null instead of failing;
    // callers must test the result.
    engine::World* world = engine::World::TryCurrent();
    auto* slot = world ? world->TryGetSystem<AudioManagerSlot>() : nullptr;
    return slot && Live(slot->instance) ? slot->instance.get() : nullptr;
}

void AudioManager::Awake() {
    // Registration needs a slot to write to, hence GetSystem here and not the Try form used for
    // reading.
    auto& slot = engine::World::Current().GetSystem<AudioManagerSlot>();
    // The first live manager keeps its place and the newcomer goes, returning before it can
    // register. If the registered one's scene is already unloaded, the newcomer takes over at
    // once.
    if (Live(slot.instance) && slot.instance.get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    slot.instance = this;
}

void AudioManager::OnDestroy() {
    engine::World* world = engine::World::TryCurrent();
    auto* slot = world ? world->TryGetSystem<AudioManagerSlot>() : nullptr;
    // Clears the slot only if it still holds this manager. Say A's scene is unloaded and B
    // registers, then A is destroyed: the slot holds B, so B stays reachable.
    if (slot && slot->instance.get() == this) slot->instance.reset();
}

void AudioManager::Play(const std::string& key) {
    // An empty key means that no sound is configured, so callers can pass any field without
    // checking it.
    if (!key.empty()) engine::AudioMiddleware::PlaySound(key);
}

const CharacterVO* AudioManager::GetVorboVO() const {
    // The first matching record wins; later ones with the same character are ignored.
    for (const auto& vo : characterVO)
        if (vo.character == kBunjo) return &vo;
    return nullptr;
}

void AudioManager::OnLauncherAppear() {
    Play(launcherAppear);
    if (const auto* vo = GetVorboVO()) Play(vo->launcherSpawn);
}

void AudioManager::Stop(const std::string& key) {
    if (!key.empty()) engine::AudioMiddleware::StopAllOfSound(key);
}

void AudioManager::OnDistanceUpdate(ThrowDistance distance) {
    // Repeated reports of one strength during a pull return here, otherwise each would cut off the
    // running sounds and start them again. A first report of None also ends here, as None is the
    // starting value.
    if (distance == currentDistance) return;
    currentDistance = distance;
    Play(launcherTensionUpdate);
    // Must run before new keys are stored below, because it stops sounds by the remembered keys.
    // Overwriting them first would leave the old strength sounding.
    StopAllLauncherPullSfx();
    // Going back to None plays the tension sound and silences the pull, but starts nothing new.
    if (distance == ThrowDistance::None) return;
    const CharacterVO* vo = GetVorboVO();
    const LauncherPullEffortSfx* effort = nullptr;
    if (vo)
        for (const auto& e : vo->launcherPullEffortSfx)
            if (e.distance == distance) {
                effort = &e;
                break;
            }
    // Without a robot record or an entry for this strength, the method ends here, so the
    // launcher's own pull and hold sounds below are not played either.
    if (!effort) return;
    currentLauncherEffort = effort->effort;
    Play(currentLauncherEffort);
    currentLauncherEffortFootsteps = effort->footsteps;
    Play(currentLauncherEffortFootsteps);
    currentLauncherStrain = effort->strain;
    // The routine fires a second later, when the manager may be gone, so it tests a Ref before
    // touching members.
    engine::Ref<AudioManager> self = this;
    // The key is read when the delay ends, not now. If the strength changes after half a second,
    // StopAllLauncherPullSfx cancels this routine and the old strain is never heard.
    vorboSfxRoutine = StartCoroutine(Tamblin::Utils::DoAfter(1, [self] {
        if (self) Play(self->currentLauncherStrain);
    }));
    for (const auto& pull : launcherPullSfx) {
        // Only the first entry for this strength is used: the pull-back sounds at once, the hold
        // loop after one second.
        if (pull.distance != distance) continue;
        currentPullBack = pull.pullBack;
        Play(currentPullBack);
        currentHoldLoop = pull.holdLoop;
        launcherSfxRoutine = StartCoroutine(Tamblin::Utils::DoAfter(1, [self] {
            if (self) Play(self->currentHoldLoop);
        }));
        return;
    }
}

void AudioManager::StopAllLauncherPullSfx() {
    // Stopping keys alone would not do: a routine still in its delay would start its sound after
    // the stop. vorboSfxRoutine may also hold the start queued by OnCharacterRun, which is then
    // cancelled too.
    if (vorboSfxRoutine.running()) StopCoroutine(vorboSfxRoutine);
    if (launcherSfxRoutine.running()) StopCoroutine(launcherSfxRoutine);
    vorboSfxRoutine = {};
    launcherSfxRoutine = {};
    // Pointers avoid copying the strings. Keys not set yet are empty and Stop passes over them;
    // the others stay remembered, so calling this twice merely repeats the stop.
    for (const std::string* key : {&currentLauncherEffort, &currentLauncherStrain, &currentPullBack,
                                   &currentHoldLoop, &currentLauncherEffortFootsteps})
        Stop(*key);
}

void AudioManager::OnLauncherRelease() {
    Play(launcherRelease);
    if (const auto* vo = GetVorboVO()) Play(vo->launcherRelease);
    // Stops only the remembered pull keys, so the release sounds started just above play on unless
    // content gives them the same key.
    StopAllLauncherPullSfx();
    // The next pull sounds even at the strength of this one.
    currentDistance = ThrowDistance::None;
}

void AudioManager::OnCharacterRun() {
    // Keeps its own copy of the key, so StopCharacterRun stops what was started here even if
    // footsteps is changed in between. Before any run the copy is empty and stopping does nothing.
    characterWalkingLoop = footsteps;
    engine::Ref<AudioManager> self = this;
    vorboSfxRoutine = StartCoroutine(Tamblin::Utils::DoAfter(0, [self] {
        if (self) Play(self->characterWalkingLoop);
    }));
}

void AudioManager::StopCharacterRun() {
    Stop(characterWalkingLoop);
}

void AudioManager::OnBallBounce(Bounciness bounciness, int bounce) {
    for (const auto& sfx : ballSFX) {
        if (sfx.bounciness != bounciness) continue;
        // Bounces count from 1 and the list from 0. With three keys, bounces 1 to 3 play entries 0
        // to 2; bounce 4 gives index 3 and bounce 0 gives -1, and both stay silent. The cast keeps
        // the comparison signed.
        const int i = bounce - 1;
        if (i >= 0 && i < static_cast<int>(sfx.bounceSfx.size())) Play(sfx.bounceSfx[i]);
        return;
    }
}

void AudioManager::OnObstacleHit() {
    if (const auto* vo = GetVorboVO()) Play(vo->obstacleHit);
}

void AudioManager::OnBallLanded(Bounciness bounciness) {
    for (const auto& sfx : ballSFX) {
        if (sfx.bounciness != bounciness) continue;
        // Only the first entry of this bounciness counts, even if its landing key is empty.
        Play(sfx.landingParticles);
        return;
    }
}

void AudioManager::OnLevelCompleted() {
    // The level's own sound does not depend on the robot: with no record for it, only the
    // celebration voice is missing.
    Play(levelCompleted);
    if (const auto* vo = GetVorboVO()) Play(vo->celebration);
}

void AudioManager::StopCelebrationSound() {
    // Stops whatever key is set now, so celebrationSound must not be replaced between
    // StartCelebrationSound and this call.
    Stop(celebrationSound);
}

}  // namespace Tamblin::Activities::GravityCubes::Audio

namespace gca = Tamblin::Activities::GravityCubes::Audio;

// Only configured data is registered. The remembered keys, the routine handles and currentDistance
// are left out because they belong to a running pull and start from their defaults.
ENGINE_REGISTER(gca::BallSFX, void, "Tamblin.Activities.GravityCubes.Audio.BallSFX",
                t.Field("bounciness", &gca::BallSFX::bounciness);
                t.Field("bounceSfx", &gca::BallSFX::bounceSfx);
                t.Field("landingParticles", &gca::BallSFX::landingParticles))
ENGINE_REGISTER(gca::LauncherPullSfx, void, "Tamblin.Activities.GravityCubes.Audio.LauncherPullSfx",
                t.Field("distance", &gca::LauncherPullSfx::distance);
                t.Field("pullBack", &gca::LauncherPullSfx::pullBack);
                t.Field("holdLoop", &gca::LauncherPullSfx::holdLoop))
ENGINE_REGISTER(gca::LauncherPullEffortSfx, void,
                "Tamblin.Activities.GravityCubes.Audio.LauncherPullEffortSfx",
                t.Field("distance", &gca::LauncherPullEffortSfx::distance);
                t.Field("effort", &gca::LauncherPullEffortSfx::effort);
                t.Field("strain", &gca::LauncherPullEffortSfx::strain);
                t.Field("footsteps", &gca::LauncherPullEffortSfx::footsteps))
ENGINE_REGISTER(gca::CharacterVO, void, "Tamblin.Activities.GravityCubes.Audio.CharacterVO",
                t.Field("character", &gca::CharacterVO::character);
                t.Field("launcherRelease", &gca::CharacterVO::launcherRelease);
                t.Field("launcherSpawn", &gca::CharacterVO::launcherSpawn);
                t.Field("celebration", &gca::CharacterVO::celebration);
                t.Field("obstacleHit", &gca::CharacterVO::obstacleHit);
                t.Field("launcherPullEffortSfx", &gca::CharacterVO::launcherPullEffortSfx))
ENGINE_REGISTER(gca::AudioManager, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Audio.AudioManager",
                t.Field("characterVO", &gca::AudioManager::characterVO);
                t.Field("ballSFX", &gca::AudioManager::ballSFX);
                t.Field("launcherPullSfx", &gca::AudioManager::launcherPullSfx);
                t.Field("ballMagnetic", &gca::AudioManager::ballMagnetic);
                t.Field("hitsForceField", &gca::AudioManager::hitsForceField);
                t.Field("launcherRelease", &gca::AudioManager::launcherRelease);
                t.Field("launcherRotate", &gca::AudioManager::launcherRotate);
                t.Field("launcherAppear", &gca::AudioManager::launcherAppear);
                t.Field("launcherTensionUpdate", &gca::AudioManager::launcherTensionUpdate);
                t.Field("levelCompleted", &gca::AudioManager::levelCompleted);
                t.Field("footsteps", &gca::AudioManager::footsteps);
                t.Field("confetti", &gca::AudioManager::confetti);
                t.Field("celebrationSound", &gca::AudioManager::celebrationSound);
                t.Field("viewCameraEffect", &gca::AudioManager::viewCameraEffect))
