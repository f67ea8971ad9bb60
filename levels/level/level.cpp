/*
 * Runs a level from creation to teardown. Awake fills the activity and actor tables and then
 * initialises the systems; Start either opens activities and starts the sound, or plays the intro
 * with touches locked and the heroes hidden. After an intro, the methods registered by name at the
 * end undo that state piece by piece: they place the heroes, show them, release the lock and open
 * activities. Actors are kept by name, and the table, the actor's container bindings and the
 * affordance resolver are updated together. Teardown unregisters the actors known at creation,
 * checking first that they still exist.
 */
#include "levels/level/level.h"

#include <stdexcept>

#include "core/di/di_context_provider.h"
#include "core/views/component_view_utils.h"
#include "engine/animation/playable_director.h"
#include "engine/audio/audio_middleware.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/log/log.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/i_actor.h"
#include "interaction/actors/i_actors_provider.h"
#include "interaction/affordances/i_affordance_resolver_system.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/contracts/i_activities_provider.h"
#include "levels/contracts/i_activity.h"
#include "levels/contracts/i_activity_switch_system.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_character_visibility_system.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/character_deactivator_component.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/level/i_level_view.h"

namespace Game::Levels::Internal {

using Tamblin::Audio::SoundConfig;

void Level::Awake() {
    Core::UI::ComponentViewUtils::HideAllViews(sceneObject(), false);
    _activityMap.clear();
    _actorMap.clear();
    // Taken while the resolver is surely alive. At teardown this handle can be asked whether the
    // resolver still exists without touching the resolver itself.
    resolverLife_ = dynamic_cast<engine::Object*>(_affordanceResolverSystem.get());
    // Tells a resolver that was never an engine object from one that has been destroyed, since the
    // handle is empty in both cases.
    isResolverObject_ = static_cast<bool>(resolverLife_);
    if (_levelActorsProvider) {
        // Records the provider's actors with a life handle for OnDestroy. Actors registered later
        // are not listed here, and at teardown they simply drop out of the map.
        for (IActor* actor : _levelActorsProvider->GetActors()) {
            auto* object = dynamic_cast<engine::Object*>(actor);
            levelActors_.push_back({actor, object, object != nullptr});
        }
        RegisterActors(*_levelActorsProvider);
    }
    RegisterActivities();
    if (_characterPartySystem) {
        Tamblin::Levels::Characters::CharacterComponent* leader = nullptr;
        _characterPartySystem->TryGetPartyLeaderOrAvailableVorbo(leader);
    }
    // Comes last, so that systems can already find the activities and actors while they
    // initialise.
    InitializeSystems();
}

// A repeated id is refused with an error naming it; creation goes on with the rest.
void Level::RegisterActivities() {
    _activities =
        _activitiesProvider ? _activitiesProvider->GetActivities() : std::vector<IActivity*>{};
    for (IActivity* activity : _activities) {
        if (!activity) continue;
        const std::string id = activity->Id();
        // The first activity keeps the id, so TryGetActivity goes on returning it. The second is
        // missing only from the map and stays in the _activities list.
        if (!_activityMap.try_emplace(id, activity))
            engine::Debug::LogError("[Level] ActivityMap already contains activity with id: " + id +
                                    ". The second is not registered");
    }
}

namespace {
// Start locks and ActivateVorbos unlocks under this same name; if the two differed, the hold would
// never be released.
constexpr const char* kIntroHold = "intro";
}

void Level::Start() {
    if (_itwSpecialConfig) StopSingingStonesPlaylists();
    if (_playIntroCutscene) {
        // A named hold, so an activity's own lock and unlock during the intro cannot open it.
        if (_interactionSystem) _interactionSystem->Lock(kIntroHold);
        _actorFinalPositionsMap.clear();
        // Names and positions are paired by index. With two positions set, a third name gets an
        // empty reference, which CutsceneComplete later reports for that hero.
        for (std::size_t i = 0; i < kFinalPositionActorNames.size(); ++i)
            _actorFinalPositionsMap.insert_or_assign(kFinalPositionActorNames[i],
                                                     i < _finalCutsceneActorPositions.size()
                                                         ? _finalCutsceneActorPositions[i]
                                                         : engine::Ref<engine::Transform>{});
        // The heroes are hidden before the director starts, so they are out of sight when the
        // cutscene begins.
        DisableVorbos();
        if (_introCutscenedirector) _introCutscenedirector->Play();
        // Activities, music and ambience are not started on this path. EnableActivity opens
        // activities later.
        return;
    }
    _canActivateActivities = true;
    PlayBackgroundMusic();
    // The ambience has its own playlist controller, so it can play next to the music on the first
    // one.
    if (_backgroundAmbientSound)
        _backgroundAmbientSound->PlayPlaylist(SoundConfig::PlaylistController2);
}

void Level::OnEnable() {
    if (_levelView) _levelView->Show();
}

void Level::OnDisable() {
    if (_levelView) _levelView->Hide();
}

void Level::OnDestroy() {
    // The base class is torn down first, while the activity and actor maps are still filled.
    SystemsOwnerComponent::OnDestroy();
    _activities.clear();
    _activityMap.clear();
    // The scene is going: the provider and its actors may be gone already.
    tearingDown_ = true;
    // An engine object whose handle is empty has been destroyed, so its pointer must not be used
    // and it is skipped. An actor that is not an engine object cannot be checked this way and is
    // unregistered regardless. The teardown flag has to be set before this loop, because
    // UnregisterActor reads it.
    for (const RegisteredAtCreation& registered : levelActors_)
        if (!registered.isObject || registered.life) UnregisterActor(registered.actor);
    levelActors_.clear();
    _actorMap.clear();
}

// The output is written in both cases: null when the id is unknown, so an old value never survives
// a failed search.
bool Level::TryGetActivity(const std::string& activityId, IActivity*& activity) const {
    auto* found = _activityMap.find(activityId);
    activity = found ? *found : nullptr;
    return found != nullptr;
}

// Null without a context provider; actors are then registered without container bindings.
engine::DiContainer* Level::LevelContainer() const {
    return _diContextProvider ? _diContextProvider->Container() : nullptr;
}

void Level::RegisterActors(IActorsProvider& provider) {
    RegisterActors(provider.GetActors());
}

void Level::RegisterActors(const std::vector<IActor*>& actors) {
    // A null entry throws part way through: for a list of A, null, B, the first is registered and
    // the last is not.
    for (IActor* actor : actors) RegisterActor(actor);
}

// Null is a caller's error and throws, while a name already taken is only logged and leaves the
// first actor in place. Registering the same actor twice counts as a taken name too.
void Level::RegisterActor(IActor* actor) {
    if (!actor) throw std::invalid_argument("actor");
    if (_actorMap.contains(actor->Name())) {
        engine::Debug::LogError("ActorMap already contains actor named: " + actor->Name());
        return;
    }
    // Bindings go in before the actor enters the map and reaches the resolver, so whoever finds it
    // there finds it bound.
    if (auto* container = LevelContainer()) actor->InstallBindings(*container);
    _actorMap.try_emplace(actor->Name(), actor);
    if (_affordanceResolverSystem) _affordanceResolverSystem->RegisterActor(actor);
}

void Level::UnregisterActors(IActorsProvider& provider) {
    // Asks the provider for its list anew; an actor it has dropped since registration is not
    // unregistered by this call.
    UnregisterActors(provider.GetActors());
}

void Level::UnregisterActors(const std::vector<IActor*>& actors) {
    for (IActor* actor : actors) UnregisterActor(actor);
}

// Finds the entry by the actor's current name, so the name must not change while the actor is
// registered.
void Level::UnregisterActor(IActor* actor) {
    if (!actor) throw std::invalid_argument("actor");
    if (!_actorMap.contains(actor->Name())) {
        engine::Debug::LogError("ActorMap does not contain actor named: " + actor->Name());
        return;
    }
    if (auto* container = LevelContainer()) actor->UninstallBindings(*container);
    _actorMap.erase(actor->Name());
    // True only during teardown, for a resolver that was an engine object and is now destroyed. A
    // resolver of any other kind is still called, as its life cannot be checked.
    const bool resolverGone = tearingDown_ && isResolverObject_ && !resolverLife_;
    if (_affordanceResolverSystem && !resolverGone)
        _affordanceResolverSystem->UnregisterActor(actor);
}

bool Level::TryGetActor(const std::string& actorName, IActor*& actor) const {
    auto* found = _actorMap.find(actorName);
    actor = found ? *found : nullptr;
    return found != nullptr;
}

void Level::ActivateActivity(const std::string& activityId) {
    // A request made before activities are open is dropped, not queued, so the caller has to ask
    // again.
    if (!_canActivateActivities) return;
    engine::Debug::Log("[Level::ActivateActivity] (" + activityId + ")");
    if (_activitySwitchSystem) _activitySwitchSystem->ActivateActivity(activityId);
}

void Level::PlayBackgroundMusic() {
    if (_backgroundMusic) _backgroundMusic->PlayPlaylist(SoundConfig::PlaylistController1);
}

void Level::PlayModalBackgroundMusic() {
    // Uses the same playlist controller as the background music, not the one for ambience.
    if (_backgroundModalMusic)
        _backgroundModalMusic->PlayPlaylist(SoundConfig::PlaylistController1);
}

void Level::StopBackgroundMusic() {
    if (_backgroundMusic) _backgroundMusic->StopPlaylist(SoundConfig::PlaylistController1);
}

// The event is fired even when no playlist has the given name. The playlist is only unmuted, which
// matches StopPlaylist.
void Level::StartSingingStonesPlaylist(const std::string& customEventName,
                                       const std::string& playlistName, engine::Transform* stone) {
    engine::AudioMiddleware::FireCustomEvent(customEventName, stone);
    if (auto* playlist = engine::PlaylistController::InstanceByName(playlistName))
        playlist->UnmutePlaylist();
}

void Level::StopSingingStonesPlaylists() {
    for (std::string_view name : {SoundConfig::Stone1Playlist, SoundConfig::Stone2Playlist,
                                  SoundConfig::Stone3Playlist, SoundConfig::Stone4Playlist})
        StopPlaylist(std::string(name));
}

// Mutes the playlist instead of stopping it, so that unmuting is enough to bring it back. An
// unknown name is ignored.
void Level::StopPlaylist(const std::string& playlistName) {
    if (auto* playlist = engine::PlaylistController::InstanceByName(playlistName))
        playlist->MutePlaylist();
}

// Through each hero's deactivator: renderers, movement, blob shadow and marker together.
void Level::SetHeroesShown(bool shown) {
    if (!_characterPartySystem) return;
    for (Tamblin::Levels::Characters::CharacterComponent* hero :
         _characterPartySystem->Characters()) {
        auto* deactivator = hero ? hero->Deactivator() : nullptr;
        if (!deactivator) continue;
        if (shown)
            deactivator->Activate();
        else
            deactivator->Deactivate();
    }
}

void Level::DisableVorbos() {
    // Locked before hiding, and in ActivateVorbos unlocked only after showing, so the visibility
    // system stays locked for the whole time the heroes are hidden.
    if (_characterVisibilitySystem) _characterVisibilitySystem->Lock();
    SetHeroesShown(false);
}

void Level::EnableActivity() {
    _canActivateActivities = true;
}

void Level::ActivateVorbos() {
    SetHeroesShown(true);
    if (_characterVisibilitySystem) _characterVisibilitySystem->Unlock();
    // Releases the intro's hold alone. If another source holds a lock, or the bare lock is on,
    // touches stay silent.
    if (_interactionSystem) _interactionSystem->Unlock(kIntroHold);
}

// A hero without a final position is logged and skipped; the others are still placed.
void Level::CutsceneComplete() {
    // The positions map is filled only on the intro path of Start, so this belongs after that
    // path.
    if (!_characterPartySystem) return;
    for (Tamblin::Levels::Characters::CharacterComponent* hero :
         _characterPartySystem->Characters()) {
        IActor* actor = hero ? hero->Actor() : nullptr;
        if (!actor) continue;
        const auto* position = _actorFinalPositionsMap.find(hero->Name());
        // Covers two cases: a hero whose name is not in the list at all, and a listed name whose
        // transform is unset or gone.
        if (!position || !*position) {
            engine::Debug::LogError("[Level::CutsceneComplete] No final position for: " +
                                    hero->Name());
            continue;
        }
        // Copies the position only; the hero keeps its rotation and scale.
        if (auto* transform = actor->Transform()) transform->SetPosition((*position)->position());
    }
}

// Has to be set before Awake for the provider's actors to get their bindings, as they are
// registered there.
void Level::SetDiContextProvider(Core::Di::DiContextProvider* provider) {
    _diContextProvider = provider;
}
void Level::SetIntroCutsceneDirector(engine::PlayableDirector* director) {
    _introCutscenedirector = director;
}
void Level::SetBackgroundMusic(SoundConfig* sound) {
    _backgroundMusic = sound;
}
void Level::SetBackgroundModalMusic(SoundConfig* sound) {
    _backgroundModalMusic = sound;
}
void Level::SetBackgroundAmbientSound(SoundConfig* sound) {
    _backgroundAmbientSound = sound;
}
// The order must follow kFinalPositionActorNames, and Start reads the list, so later changes have
// no effect on the intro.
void Level::SetFinalCutsceneActorPositions(std::vector<engine::Transform*> positions) {
    _finalCutsceneActorPositions.assign(positions.begin(), positions.end());
}

// Members injected as optional may stay null, and the code above tests its injected pointers
// before using them. The registered method names let content call those steps, so they must be
// kept when the C++ methods are renamed.
ENGINE_REGISTER(Level, Core::Systems::Components::SystemsOwnerComponent,
                "Game.Levels.Internal.Level",
                t.Field("_diContextProvider", &Level::_diContextProvider);
                t.Field("_introCutscenedirector", &Level::_introCutscenedirector);
                t.Field("_itwSpecialConfig", &Level::_itwSpecialConfig);
                t.Field("_playIntroCutscene", &Level::_playIntroCutscene);
                t.Field("_backgroundMusic", &Level::_backgroundMusic);
                t.Field("_backgroundModalMusic", &Level::_backgroundModalMusic);
                t.Field("_backgroundAmbientSound", &Level::_backgroundAmbientSound);
                t.Field("_finalCutsceneActorPositions", &Level::_finalCutsceneActorPositions);
                t.Inject("_levelActorsProvider", &Level::_levelActorsProvider);
                t.InjectOptional("_activitiesProvider", &Level::_activitiesProvider);
                t.Inject("_affordanceResolverSystem", &Level::_affordanceResolverSystem);
                t.InjectOptional("_activitySwitchSystem", &Level::_activitySwitchSystem);
                t.Inject("_levelView", &Level::_levelView);
                t.Inject("_characterPartySystem", &Level::_characterPartySystem);
                t.Inject("_characterVisibilitySystem", &Level::_characterVisibilitySystem);
                t.InjectOptional("_interactionSystem", &Level::_interactionSystem);
                t.Method("EnableActivity", &Level::EnableActivity);
                t.Method("ActivateVorbos", &Level::ActivateVorbos);
                t.Method("CutsceneComplete", &Level::CutsceneComplete);
                t.Interface<Interfaces::ILevel>())

}  // namespace Game::Levels::Internal
