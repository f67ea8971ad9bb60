#pragma once
// The level scene's hub: the registries (activities by id, actors by unique name), the ten level
// systems it owns and disposes, the gate that lets activity areas switch activities, the intro
// cutscene or the music at start, and the level's playlists.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/services/systems_owner_component.h"
#include "interaction/levels/i_level.h"

namespace engine {
class DiContainer;
class PlayableDirector;
class Transform;
}  // namespace engine
namespace Core::Di {
class DiContextProvider;
}
namespace Tamblin::Audio {
class SoundConfig;
}
namespace Game::Interaction::Affordances {
class IAffordanceResolverSystem;
}
namespace Game::Levels::Activities::ActivitiesProviders::Interfaces {
class IActivitiesProvider;
}
namespace Game::Levels::Internal::Systems::ActivitySwitch::Interfaces {
class IActivitySwitchSystem;
}
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
class ICharacterVisibilitySystem;
}  // namespace Game::Levels::Internal::Systems::Characters::Interfaces
namespace Game::Levels::Internal::UI::Views {
class ILevelView;
}

namespace Game::Levels::Internal {

class Level : public Core::Systems::Components::SystemsOwnerComponent, public Interfaces::ILevel {
    ENGINE_OBJECT(Level, Core::Systems::Components::SystemsOwnerComponent)
public:
    // The heroes' actor names, in the order of the final intro positions.
    static constexpr std::array<const char*, 3> kFinalPositionActorNames = {
        "actor_character_zinni", "actor_character_bunjo", "actor_character_pibbo"};

    // Creation: hides the views, fills the registries, lets the party pick a leader, then
    // initialises the systems.
    void Awake() override;
    // With the intro: interaction locked, heroes hidden, the intro played, the gate closed.
    // Without: the gate opened, music and ambience started.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::vector<IActivity*>& Activities() const override { return _activities; }
    const ActivityMapType& ActivityMap() const override { return _activityMap; }
    const ActorMapType& ActorMap() const override { return _actorMap; }
    void SetCanActivateActivities(bool value) override { _canActivateActivities = value; }
    bool CanActivateActivities() const { return _canActivateActivities; }
    bool TryGetActivity(const std::string& activityId, IActivity*& activity) const override;
    void RegisterActors(IActorsProvider& provider) override;
    void RegisterActors(const std::vector<IActor*>& actors) override;
    void RegisterActor(IActor* actor) override;
    void UnregisterActors(IActorsProvider& provider) override;
    void UnregisterActors(const std::vector<IActor*>& actors) override;
    void UnregisterActor(IActor* actor) override;
    bool TryGetActor(const std::string& actorName, IActor*& actor) const override;
    void ActivateActivity(const std::string& activityId) override;
    void PlayBackgroundMusic() override;
    void PlayModalBackgroundMusic() override;
    void StopBackgroundMusic() override;
    void StartSingingStonesPlaylist(const std::string& customEventName,
                                    const std::string& playlistName,
                                    engine::Transform* stone) override;
    void StopSingingStonesPlaylists() override;
    void StopPlaylist(const std::string& playlistName) override;

    // Called by the intro cutscene's timeline.
    void EnableActivity();
    void ActivateVorbos();
    void CutsceneComplete();

    // Editor data, for scenes built in code.
    void SetDiContextProvider(Core::Di::DiContextProvider* provider);
    void SetIntroCutsceneDirector(engine::PlayableDirector* director);
    void SetPlayIntroCutscene(bool value) { _playIntroCutscene = value; }
    void SetItwSpecialConfig(bool value) { _itwSpecialConfig = value; }
    void SetBackgroundMusic(Tamblin::Audio::SoundConfig* sound);
    void SetBackgroundModalMusic(Tamblin::Audio::SoundConfig* sound);
    void SetBackgroundAmbientSound(Tamblin::Audio::SoundConfig* sound);
    // Zinni, Bunjo, Pibbo.
    void SetFinalCutsceneActorPositions(std::vector<engine::Transform*> positions);

private:
    void RegisterActivities();
    void DisableVorbos();
    void SetHeroesShown(bool shown);
    engine::DiContainer* LevelContainer() const;
    // What the level registered at creation, with handles that tell whether it still exists
    // when the scene is torn down.
    struct RegisteredAtCreation {
        IActor* actor = nullptr;
        engine::Ref<engine::Object> life;  // null from the start for an actor that is no object
        bool isObject = false;
    };
    std::vector<RegisteredAtCreation> levelActors_;
    engine::Ref<engine::Object> resolverLife_;
    bool isResolverObject_ = false;
    bool tearingDown_ = false;

    engine::Ref<Core::Di::DiContextProvider> _diContextProvider;
    engine::Ref<engine::PlayableDirector> _introCutscenedirector;
    bool _itwSpecialConfig = false;
    bool _playIntroCutscene = false;
    engine::Ref<Tamblin::Audio::SoundConfig> _backgroundMusic;
    engine::Ref<Tamblin::Audio::SoundConfig> _backgroundModalMusic;
    engine::Ref<Tamblin::Audio::SoundConfig> _backgroundAmbientSound;
    std::vector<engine::Ref<engine::Transform>> _finalCutsceneActorPositions;

    std::shared_ptr<IActorsProvider> _levelActorsProvider;
    std::shared_ptr<Activities::ActivitiesProviders::Interfaces::IActivitiesProvider>
        _activitiesProvider;
    std::shared_ptr<Interaction::Affordances::IAffordanceResolverSystem> _affordanceResolverSystem;
    std::shared_ptr<Systems::ActivitySwitch::Interfaces::IActivitySwitchSystem>
        _activitySwitchSystem;
    std::shared_ptr<UI::Views::ILevelView> _levelView;
    std::shared_ptr<Systems::Characters::Interfaces::ICharacterPartySystem> _characterPartySystem;
    std::shared_ptr<Systems::Characters::Interfaces::ICharacterVisibilitySystem>
        _characterVisibilitySystem;
    std::shared_ptr<Systems::Interactions::Interfaces::ILevelInteractionSystem> _interactionSystem;

    bool _canActivateActivities = false;
    std::vector<IActivity*> _activities;
    ActivityMapType _activityMap;
    ActorMapType _actorMap;
    Quillmoth::Core::OrderedMap<std::string, engine::Ref<engine::Transform>>
        _actorFinalPositionsMap;
};

}  // namespace Game::Levels::Internal
