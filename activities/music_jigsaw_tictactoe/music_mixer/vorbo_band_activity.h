#pragma once
// The band game: three instrument slots (guitar, drums, keyboard) capture heroes dragged onto
// them. A hero on a slot takes the instrument and its loop sounds; heroes off the stage dance.
// The stage follows the count on the slots: the first hero starts the five band playlists
// (muted) and a cheer, all three bring the chickens, the clapping and the lights, none stops
// everything. The first activation after creation only prepares the stage (the level's own
// activation of the band); later ones also place the heroes and wire the slots, drags and
// signalling, which deactivation unwires.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_screen.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "levels/activities/activity_base.h"
#include "levels/activities/activity_config.h"

namespace engine {
class Animator;
class Button;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine
namespace Game::Interaction::Actors::Actions {
class ActionConfig;
}
namespace Game::Interaction::Affordances {
class Affordance;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterVisibilitySystem;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Game::Levels::Internal::Systems::Anchors {
class AnchorComponent;
}

namespace Tamblin::Activities::MusicMixer {

// What the band asks of its loops, crowd and voice lines; the band's audio manager (a scene
// component) implements it.
class IVorboBandAudio {
public:
    virtual ~IVorboBandAudio() = default;
    virtual void StartAllPlaylists() = 0;
    virtual void StopAllPlaylists() = 0;
    virtual void StopPlaylist(std::string_view playlist) = 0;
    virtual void PlayVorboInstrument(std::string_view heroName, std::string_view slotName) = 0;
    virtual void PlayChickenSound() = 0;
    virtual void StopChickenSound() = 0;
    virtual void PlayCrowdCheer() = 0;
    virtual void StopCrowdCheer() = 0;
    virtual void PlayCrowdClapping() = 0;
    virtual void StopCrowdClapping() = 0;
    virtual void PlayVorboOnTouchVO(::Tamblin::Levels::Characters::CharacterComponent* hero,
                                    std::string_view heroName, std::string_view slotName,
                                    int count) = 0;
    virtual void PlayBunjoSpringJump(engine::Transform* at) = 0;
};

// What the band asks of a chicken (a scene component implements it).
class IVorboBandChicken {
public:
    virtual ~IVorboBandChicken() = default;
    virtual void ResetChicken() = 0;
    virtual void PerformChickenEntrance(std::function<void()> onArrived) = 0;
    virtual void PerformChickenExit(std::function<void()> onLeft) = 0;
};

class VorboBandActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(VorboBandActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    const std::string& UICameraId() const { return uICameraId; }

    std::string uICameraId;
    engine::Ref<::Game::Interaction::Affordances::Affordance> MusicSlotCaptureAffordance;
    engine::Ref<::Game::Interaction::Actors::Actions::ActionConfig> GotoAction;
};

// Where a hero holds the guitar and the drum sticks.
class VorboHoldPointProvider : public engine::GameBehaviour {
    ENGINE_OBJECT(VorboHoldPointProvider, engine::GameBehaviour)
public:
    engine::Transform* GuitarHoldPoint() const { return guitarHoldPoint.get(); }
    engine::Transform* RHDrumsStickHoldPoint() const { return rhDrumsStickHoldPoint.get(); }
    engine::Transform* LHDrumsStickHoldPoint() const { return lhDrumsStickHoldPoint.get(); }

    engine::Ref<engine::Transform> guitarHoldPoint;
    engine::Ref<engine::Transform> rhDrumsStickHoldPoint;
    engine::Ref<engine::Transform> lhDrumsStickHoldPoint;
};

class VorboBandActivity : public Levels::Activities::ActivityBase, public IVorboBandGenreListener {
    ENGINE_OBJECT(VorboBandActivity, Levels::Activities::ActivityBase)
public:
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;
    using ICharacterVisibilitySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterVisibilitySystem;
    static constexpr float kResumeSeconds = 1.5f;
    static constexpr float kSignalPeriod = 8;
    static constexpr std::string_view kMissingActorLog = "Unable to find actor: ";

    void Start() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    void UpdateGenre() override;
    std::vector<engine::Vector3> GetPositionsFromAnchors() const;

    void Slot_OnCaptureStartedEvent(IActor* slot);
    void Slot_OnCaptureEndedEvent(IActor* slot);
    void Actor_SpecialTap(IActor* hero);
    void Actor_DanceTap(IActor* hero);
    void OnVorboDragStarted(IActor* hero);
    void OnVorboDragEnded(IActor* hero);
    void SignalVorbos(engine::Object* target);

    bool AreChickensDancing() const { return areChickensDancing; }
    bool NoVorbosPlaying() const { return noVorbosPlaying; }
    bool IsWired() const { return wired; }
    int OnTouchCount(const std::string& heroName) const;

    std::string guitarSlotActorName;
    std::string drumsSlotActorName;
    std::string keyboardSlotActorName;
    engine::Ref<VorboBandActivityConfig> vorboBandActivityConfig;
    engine::Ref<engine::SceneObject> guitar;
    engine::Ref<engine::SceneObject> guitarParent;
    engine::Ref<engine::SceneObject> leftDrumsStick;
    engine::Ref<engine::SceneObject> rightDrumsStick;
    engine::Ref<engine::SceneObject> musicBandScreen;
    engine::Ref<engine::SceneObject> waveAtObj;
    std::vector<engine::Ref<::Game::Levels::Internal::Systems::Anchors::AnchorComponent>> anchors;
    // Components implementing IVorboBandChicken.
    std::vector<engine::Ref<engine::GameBehaviour>> chickenBand;
    // A component implementing IVorboBandAudio.
    engine::Ref<engine::GameBehaviour> vorboBandAudioManager;
    engine::Ref<engine::Animator> drumsAnimator;
    engine::Ref<engine::SceneObject> discoLights;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Button> backButton;
    std::shared_ptr<ICharacterVisibilitySystem> characterVisibilitySystem;

private:
    VorboBandActivityConfig* Config() const;
    IVorboBandAudio* Audio() const;
    std::vector<IVorboBandChicken*> Chickens() const;
    std::vector<CharacterComponent*> Heroes() const;
    std::vector<IActor*> Slots() const;
    void GetActivityActors();
    void PullSlotSetState(IActor* slot, bool on);
    void ActorInteractionSetup();
    void SetupSignaling();
    void DeactivateSignaling();
    void UnlockAllVorbos();
    void RegisterVorboOverrideTapBehavior(IActor* hero);
    void UnregisterVorboOverrideTapBehavior(IActor* hero);
    void CheckAllVorbosPlaying();
    void ChickenExit();
    void ToggleMusicPlayingAnimation(IActor* hero, IActor* slot, bool play);
    void PerformOnTouchAnimation(CharacterComponent* hero, IActor* slot);
    // Unlocks all the hero's actions, then locks the go-to action.
    void LockGoTo(IActor* hero);
    void After(float seconds, std::function<void()> action);
    void StopDelayedActions();
    void SetBackInteractable(bool value);
    void SetDiscoLights(bool on);
    static bool OnSlot(IActor* hero, IActor** slot = nullptr);

    // The slot actors found so far (guitar, drums, keyboard), each null until found.
    engine::Ref<engine::Object> slotActors[3];
    bool firstActivation = true;
    bool areChickensDancing = false;
    bool firstTurn = true;
    bool noVorbosPlaying = true;
    bool wired = false;
    int zinniOnTouchCount = 0;
    int bunjoOnTouchCount = 0;
    int pibboOnTouchCount = 0;
    std::vector<engine::Coroutine> delayed;
    std::vector<engine::Subscription> heroSubscriptions;
    std::vector<engine::Subscription> slotSubscriptions;
};

}  // namespace Tamblin::Activities::MusicMixer
