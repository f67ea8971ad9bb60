/*
 * Runs the maze activity around its board: a lost visitor waits in the scene, a tap calls the
 * heroes over, and the maze view opens once a tap is pending and enough heroes stand in the
 * gatherer. Taps and gatherer events just set flags and counts; Update combines them and starts
 * the opening routine, and the view's close event starts the closing one. A finished maze moves
 * the visitor to the success spot and brings on the next. The phase ties this together: it decides
 * which taps count and what Deactivate has to give back.
 */
#include "activities/forest/woodland_maze/woodland_maze_activity.h"

#include <fmt/format.h>

#include "activities/forest/woodland_maze/grid_manager.h"
#include "activities/forest/woodland_maze/maze_configs.h"
#include "activities/forest/woodland_maze/maze_sprite_controller.h"
#include "activities/forest/woodland_maze/woodland_maze_activity_view.h"
#include "core/util/g_debug.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "interaction/actors/actor.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/contracts/celebration_kind.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_character_visibility_system.h"
#include "levels/contracts/i_npc_way_point_manager.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/character_gatherer_controller.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/level/i_level_view.h"

namespace Tamblin::Activities::Forest::WoodlandMaze {

using ::Core::Util::GDebug::GDebug;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;
using ::Tamblin::Levels::Characters::Animation::CharacterAnimationComponent;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;
using Actor = ::Game::Interaction::Actors::Actor;

namespace {

// A null actor, or one with no transform, gives null, so callers test a single result. The search
// covers children because the animation component may sit below the actor's root.
CharacterAnimationComponent* AnimationOf(::Game::Interaction::Actors::IActor* actor) {
    auto* t = actor ? actor->Transform() : nullptr;
    return t ? t->sceneObject()->GetComponentInChildren<CharacterAnimationComponent>(true)
             : nullptr;
}

engine::Transform* TransformOf(::Game::Interaction::Actors::IActor* actor) {
    return actor ? actor->Transform() : nullptr;
}

}  // namespace

// Has to come before Awake when used, since Awake subscribes to the gatherer it finds at that
// moment and does not look again.
void WoodlandMazeActivity::SetScene(const Scene& scene) {
    view = scene.view;
    grid_ = scene.grid;
    // The actor interface is kept as an engine object, and TapActor casts it back on each use. If
    // either cast fails, there is simply no tap actor.
    openViewTapActor = dynamic_cast<engine::Object*>(scene.openViewTapActor);
    characterGathererController = scene.gatherer;
    anchors.assign(scene.anchors.begin(), scene.anchors.end());
    vorboStartAnchors = scene.vorboStartAnchors;
    npcMazeAnchors.assign(scene.npcMazeAnchors.begin(), scene.npcMazeAnchors.end());
    npcHideAnchor = scene.npcHideAnchor;
    npcSuccessAnchor = scene.npcSuccessAnchor;
    npcActorNames = scene.npcActorNames;
    playerConfig = scene.playerConfig;
    finalDistractorConfig = scene.finalDistractorConfig;
    distractorConfig = scene.distractorConfig;
    mazeBoard = scene.mazeBoard;
    ZinniparticleSystem = scene.zinniParticles;
    BunjoparticleSystem = scene.bunjoParticles;
    PibboParticleSystem = scene.pibboParticles;
}

void WoodlandMazeActivity::SetSystems(std::shared_ptr<ILevelView> levelView,
                                      std::shared_ptr<ILevelInteractionSystem> interaction,
                                      std::shared_ptr<ICharacterVisibilitySystem> visibility) {
    _levelView = std::move(levelView);
    _interactionSystem = std::move(interaction);
    _characterVisibilitySystem = std::move(visibility);
}

WoodlandMazeActivity::IActor* WoodlandMazeActivity::TapActor() const {
    return dynamic_cast<IActor*>(openViewTapActor.get());
}

// A grid given through SetScene wins. The registered fields do not include the grid, so otherwise
// it is looked up under the view.
GridManager* WoodlandMazeActivity::Grid() const {
    if (auto* g = grid_.get()) return g;
    auto* v = view.get();
    return v ? v->sceneObject()->GetComponentInChildren<GridManager>(true) : nullptr;
}

engine::Transform* WoodlandMazeActivity::MainCameraTransform() const {
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

void WoodlandMazeActivity::Awake() {
    UIActivityBase::Awake();
    // The gatherer is followed for the activity's whole life, so the count matches the heroes
    // standing in it whenever the maze is asked for.
    if (auto* gatherer = characterGathererController.get()) {
        // Kept apart from activationSubscriptions_, which Deactivate clears; these have to go on
        // counting between activations.
        gathererSubscriptions_.push_back(engine::Subscribe(
            gatherer, &Gatherer::AddOnCharacterInPosition, &Gatherer::RemoveOnCharacterInPosition,
            Gatherer::OnCharacterInPositionHandler(this,
                                                   &WoodlandMazeActivity::OnCharacterInPosition)));
        gathererSubscriptions_.push_back(
            engine::Subscribe(gatherer, &Gatherer::AddOnCharacterOutOfPosition,
                              &Gatherer::RemoveOnCharacterOutOfPosition,
                              Gatherer::OnCharacterOutOfPositionHandler(
                                  this, &WoodlandMazeActivity::OnCharacterOutOfPosition)));
    }
}

// The rescued visitors' wave handlers are dropped here and not in Deactivate, so a rescued visitor
// still waves while the activity is inactive.
void WoodlandMazeActivity::OnDestroy() {
    gathererSubscriptions_.clear();
    activationSubscriptions_.clear();
    currentNpcTap_.Reset();
    rescuedTaps_.clear();
    UIActivityBase::OnDestroy();
}

void WoodlandMazeActivity::Activate() {
    UIActivityBase::Activate();
    auto* config = dynamic_cast<WoodlandMazeActivityConfig*>(_config.get());
    // Returning here leaves the phase as it was and subscribes to nothing below, so the matching
    // Deactivate has no maze state to undo.
    if (!config) {
        GDebug::LogError("Invalid config", this);
        return;
    }
    _woodlandMazeConfig = config;
    phase_ = Phase::Waiting;
    SendHeroesToStart();
    // The pool is looked up afresh at each activation. A name the level does not know is logged
    // and skipped, and the others still take part.
    _npcPool.clear();
    for (const auto& name : npcActorNames) {
        IActor* found = nullptr;
        if (_level && _level->TryGetActor(name, found) && found)
            _npcPool.push_back(found);
        else
            GDebug::LogError("Unable to find actor: " + name, this);
    }
    ActivateRandomNPC();
    // One hero in place is enough to open the maze; the tap sends the whole party, but nobody
    // waits for the rest.
    _totalNumberOfCharactersToActivateView = 1;

    if (auto* v = view.get())
        activationSubscriptions_.push_back(
            v->OnClosed.Subscribe([this] { OnUIClosedRequested(); }));
    if (auto* tap = TapActor())
        activationSubscriptions_.push_back(
            engine::Subscribe(tap, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                              ActorDelegate(this, &WoodlandMazeActivity::OnTapped)));
    if (auto* g = Grid())
        activationSubscriptions_.push_back(g->OnDistractorCaptured.Subscribe(
            [this](engine::SceneObject* item) { OnDistractorCaptured(item); }));
    if (_signaling)
        if (auto* board = mazeBoard.get())
            _signaling->RegisterForSignaling(board->transform(), SignalingKind::PunchScale,
                                             kBoardHintPeriod, true);
}

void WoodlandMazeActivity::Deactivate() {
    // The phase at the moment of leaving decides the clean-up below; Inactive means there is
    // nothing to give back.
    const Phase left = phase_;
    UIActivityBase::Deactivate();
    // This also ends a closing routine, whose handle is not kept. The two stored handles are then
    // reset so that they no longer refer to stopped routines.
    StopAllCoroutines();
    _showViewRoutine = {};
    _npcAnimRoutine = {};
    // Cleared before the view is hidden below, so that if hiding raises OnClosed, no handler is
    // left to start WaitAndHideView during the shutdown.
    activationSubscriptions_.clear();
    currentNpcTap_.Reset();
    if (left == Phase::Inactive) return;
    // Leaving while the maze is opening, open or closing gives back what the opening took.
    if (left == Phase::Opening || left == Phase::Open || left == Phase::Closing) {
        if (auto* v = view.get(); v && v->IsShown()) v->Hide();
        SetLocked(false);
        // Opening the maze turned this off. Left false, it would keep the next activation's
        // visitor from calling, because the loop in PlayNPCLostAnimRoutine tests it before its
        // first cry.
        _canPlayLostAnim = true;
        if (_level) _level->PlayBackgroundMusic();
        if (_woodlandMazeConfig) SetCurrentCamera(_woodlandMazeConfig->MainCameraId());
    }
    // Drops a tap that has not been used yet. Otherwise the next activation could open the maze by
    // itself while a hero still stands in the gatherer.
    _hasTapped = false;
    // Runs before the current visitor is cleared, so that visitor and the previous one stay where
    // they stand while the others go to the hide spot.
    HideAllNPCs();
    _currentNPC = nullptr;
    if (_signaling)
        if (auto* board = mazeBoard.get()) _signaling->UnregisterForSignaling(board->transform());
    phase_ = Phase::Inactive;
}

// Starts the walk and returns without waiting for it. The activity's cancel token goes along with
// the request. Without a party or start anchors nothing happens.
void WoodlandMazeActivity::SendHeroesToStart() {
    auto* start = vorboStartAnchors.get();
    if (!_characterParty || !start) return;
    _characterParty
        ->GoToPositionsWithTimeoutAsync(start->GetPositionsFromAnchors(), ActivableCancelToken(), 2,
                                        6, true)
        .Forget();
}

// Brings on the next lost visitor. The first pick is random and later ones go round the pool in
// order: with three visitors and a first pick of 2, the next are 0 and 1. The index outlives
// Deactivate, so a new activation carries on from there, and the modulo keeps it in range if the
// pool has changed size.
void WoodlandMazeActivity::ActivateRandomNPC() {
    // Remembered so that HideAllNPCs leaves the visitor just rescued standing at the success spot
    // for one more round.
    _previousNPC = _currentNPC;
    // An empty pool leaves the maze playable with no lost visitor.
    if (_npcPool.empty()) {
        _currentNPC = nullptr;
        HideAllNPCs();
        return;
    }
    const int count = static_cast<int>(_npcPool.size());
    _currentRandomPickIdx = _currentRandomPickIdx == -1 ? engine::Random::Range(0, count)
                                                        : (_currentRandomPickIdx + 1) % count;
    _currentNPC = _npcPool[std::size_t(_currentRandomPickIdx)];
    // Held on its own because it changes with each visitor, while the other activation
    // subscriptions last until Deactivate. The handler is the board's own, so tapping the visitor
    // also calls the heroes.
    currentNpcTap_ =
        engine::Subscribe(_currentNPC, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                          ActorDelegate(this, &WoodlandMazeActivity::OnTapped));
    // Has to come before the new routine starts, since HideAllNPCs stops whatever _npcAnimRoutine
    // is running.
    HideAllNPCs();
    if (!npcMazeAnchors.empty()) {
        // The spot is drawn independently each time, so it can repeat. An empty anchor slot leaves
        // the visitor where it stands.
        const int spot = engine::Random::Range(0, static_cast<int>(npcMazeAnchors.size()));
        if (auto* anchor = npcMazeAnchors[std::size_t(spot)].get())
            if (auto* t = TransformOf(_currentNPC))
                t->SetPositionAndRotation(anchor->position(), anchor->rotation());
    }
    _npcAnimRoutine = StartCoroutine(PlayNPCLostAnimRoutine());
}

void WoodlandMazeActivity::HideAllNPCs() {
    if (_npcAnimRoutine.running()) StopCoroutine(_npcAnimRoutine);
    for (auto* npc : _npcPool) {
        // Every visitor drops the lost pose, even the two that are not moved, because the stopped
        // routine may have left one in the middle of it.
        if (auto* animation = AnimationOf(npc)) animation->Lost(false);
        if (npc == _currentNPC || npc == _previousNPC) continue;
        if (auto* hide = npcHideAnchor.get())
            if (auto* t = TransformOf(npc)) t->SetPosition(hide->position());
    }
}

engine::Routine WoodlandMazeActivity::PlayNPCLostAnimRoutine() {
    // The visitor is held locally, so pose and voice stay with the same one throughout. A visitor
    // without an animation component gets neither the surprise nor the calls.
    auto* npc = _currentNPC;
    auto* animation = AnimationOf(npc);
    if (!animation) co_return;
    co_await engine::WaitForSeconds{kLostFirstWait};
    SurpriseHeroesAt(npc);
    // The flag is tested once per round, so opening the maze does not cut a cry short: the pose,
    // the voice and the pause run to their end before the loop stops.
    while (_canPlayLostAnim) {
        animation->Lost(true);
        co_await engine::WaitForSeconds{kLostPoseSeconds};
        animation->Lost(false);
        if (_woodlandMazeConfig)
            PlayGenderedVoice(_woodlandMazeConfig->NPCScreamSoundConfig.get(), npc);
        co_await engine::WaitForSeconds{kLostCallPause};
    }
}

void WoodlandMazeActivity::SurpriseHeroesAt(IActor* npc) {
    if (!_characterParty || !npc) return;
    for (auto* hero : _characterParty->Characters())
        if (auto* animation = hero ? hero->Animation() : nullptr)
            animation->TriggerSurprise(TransformOf(npc), kSurpriseDelay);
}

void WoodlandMazeActivity::PlayGenderedVoice(Tamblin::Audio::SoundConfig* sound, IActor* npc) {
    if (!sound) return;
    // The female voice is the default: a visitor without the background character component, or
    // with any gender text other than exactly "Male", gets it.
    bool female = true;
    if (auto* t = TransformOf(npc))
        if (auto* character =
                t->sceneObject()
                    ->GetComponent<::Tamblin::Levels::Activities::IBackgroundCharacter>())
            female = character->Gender() != "Male";
    sound->PlayGenderedVO(transform(), female);
}

void WoodlandMazeActivity::OnTapped(IActor* /*actor*/) {
    // Taps during opening, play and closing are dropped. A second tap while gathering is accepted
    // and sends the heroes to the anchors again.
    if (phase_ != Phase::Waiting && phase_ != Phase::Gathering) return;
    // Set before the party check, so without a party the maze can still open once the gatherer's
    // count allows it.
    _hasTapped = true;
    phase_ = Phase::Gathering;
    if (!_characterParty) return;
    std::vector<engine::Vector3> positions;
    for (const auto& anchor : anchors)
        if (auto* a = anchor.get()) positions.push_back(a->position());
    _characterParty->MoveCharactersToPositions(&_characterParty->Characters(), positions, 1);
}

void WoodlandMazeActivity::OnCharacterInPosition(
    Gatherer* /*gatherer*/,
    const ::Tamblin::Levels::Activities::Utils::OnCharacterInPositionEventArgs& e) {
    ++_currentNumberOfCharactersToActivateView;
    if (_characterParty && e.Character)
        if (auto* tap = TapActor(); tap && tap->Transform())
            _characterParty->RotateCharacterTowardsPosition(e.Character,
                                                            tap->Transform()->position());
    // Equality is enough because the count rises by one. With a total of 1, the first hero sets
    // the flag and a second, making 2, leaves it set.
    if (_currentNumberOfCharactersToActivateView == _totalNumberOfCharactersToActivateView)
        _canShowView = true;
}

void WoodlandMazeActivity::OnCharacterOutOfPosition() {
    // Never below zero, even for a leave whose entry came before the activity listened.
    if (_currentNumberOfCharactersToActivateView > 0) --_currentNumberOfCharactersToActivateView;
    // With a total of 1, going from 2 heroes to 1 keeps the maze available, and going from 1 to 0
    // withdraws it.
    if (_currentNumberOfCharactersToActivateView < _totalNumberOfCharactersToActivateView)
        _canShowView = false;
}

// Opens the maze when both conditions hold, in whichever order they came. If a hero is already in
// place, a tap opens it at the next Update without waiting for the walk.
void WoodlandMazeActivity::Update() {
    if (!_isActive || !_hasTapped || !_canShowView) return;
    // Uses up the tap, so one tap starts one opening even though _canShowView stays true while a
    // hero remains.
    _hasTapped = false;
    if (_showViewRoutine.running()) StopCoroutine(_showViewRoutine);
    _showViewRoutine = StartCoroutine(WaitAndShowView());
}

// Takes or gives back the interaction lock, the visibility lock and the home button together.
// Asking for the present state does nothing, so each lock is matched by one unlock even though
// both the closing routine and Deactivate release it.
void WoodlandMazeActivity::SetLocked(bool locked) {
    if (locked == locked_) return;
    locked_ = locked;
    if (locked) {
        if (_interactionSystem) _interactionSystem->Lock(kInteractionHold);
        if (_characterVisibilitySystem) _characterVisibilitySystem->Lock();
        if (_levelView) _levelView->HideHomeButton();
    } else {
        if (_interactionSystem) _interactionSystem->Unlock(kInteractionHold);
        if (_characterVisibilitySystem) _characterVisibilitySystem->Unlock();
        if (_levelView) _levelView->ShowHomeButton();
    }
}

// Puts the current pictures into the shared tile kinds: the leader as token, the leader's own
// pick-up, and the lost visitor as the goal. It has to run before the tiles start, since each tile
// reads its kind at that point.
void WoodlandMazeActivity::SetMazeSprites() {
    auto reset = [](TileConfig* config) {
        if (!config) return;
        // Exactly one entry, even if empty. It makes index 0 valid below and drops the last
        // round's picture, and Tile::Dress would take an empty list for an open path tile and
        // place no item.
        config->tileSprites.assign(1, engine::Ref<engine::Sprite>{});
    };
    reset(playerConfig.get());
    reset(distractorConfig.get());
    reset(finalDistractorConfig.get());
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    if (auto* sprites = leader ? leader->GetComponent<MazeSpriteController>() : nullptr) {
        if (auto* c = playerConfig.get()) c->tileSprites[0] = sprites->ActorSprite();
        if (auto* c = distractorConfig.get()) c->tileSprites[0] = sprites->ActorDistractorSprite();
    }
    if (auto* t = TransformOf(_currentNPC))
        if (auto* sprites = t->sceneObject()->GetComponent<MazeSpriteController>())
            if (auto* c = finalDistractorConfig.get()) c->tileSprites[0] = sprites->ActorSprite();
}

// Everything up to the wait runs in one go, so once the phase is Opening the lock is already held,
// and a Deactivate during the transition finds it to release.
engine::Routine WoodlandMazeActivity::WaitAndShowView() {
    phase_ = Phase::Opening;
    _canPlayLostAnim = false;
    if (_level) _level->PlayModalBackgroundMusic();
    if (_signaling)
        if (auto* board = mazeBoard.get()) _signaling->PauseSignaling(board->transform());
    SetLocked(true);
    SetMazeSprites();
    if (auto* sound = _woodlandMazeConfig->MazeTransitionEnterConfig.get())
        sound->PlaySoundAtTransformAndForget(MainCameraTransform());
    SetCurrentCamera(_woodlandMazeConfig->TransitionCameraId());
    co_await engine::WaitForSeconds{kOpenTransitionSeconds};
    SetCurrentCamera(_woodlandMazeConfig->UICameraId());
    phase_ = Phase::Open;
    if (auto* v = view.get()) v->Show();
}

void WoodlandMazeActivity::OnUIClosedRequested() {
    StartCoroutine(WaitAndHideView());
}

// Undoes the opening and, after a finished maze, plays the rescue. The phase stays Closing and the
// lock stays held until that is over, so a tap cannot reopen the maze before the next visitor is
// in place.
engine::Routine WoodlandMazeActivity::WaitAndHideView() {
    phase_ = Phase::Closing;
    _canPlayLostAnim = true;
    if (_level) _level->PlayBackgroundMusic();
    if (_signaling)
        if (auto* board = mazeBoard.get())
            _signaling->ResumeSignaling(board->transform(), true, false);
    auto* v = view.get();
    if (v) v->Hide();
    if (auto* sound = _woodlandMazeConfig->MazeTransitionExitConfig.get())
        sound->PlaySoundAtTransformAndForget(MainCameraTransform());
    SetCurrentCamera(_woodlandMazeConfig->TransitionCameraId());
    // Leaves the transition camera current until the next fixed step; switching to the main camera
    // at once would replace it before it had any time in use.
    co_await engine::WaitForFixedUpdate{};
    SetCurrentCamera(_woodlandMazeConfig->MainCameraId());
    // Closing without finishing a level skips the rescue: the same visitor stays lost and no new
    // one is picked.
    if (v && v->OneLevelFinished) {
        // Held locally because ActivateRandomNPC below replaces the current visitor.
        auto* rescued = _currentNPC;
        if (auto* success = npcSuccessAnchor.get())
            if (auto* t = TransformOf(rescued)) t->SetPosition(success->position());
        SendHeroesToStart();
        co_await engine::WaitForSeconds{kRescueSeconds};
        if (_characterParty)
            _characterParty->AllVorbosCelebrate(
                nullptr, ::Tamblin::Levels::Activities::CelebrationKind::Medium);
        if (auto* animation = AnimationOf(rescued)) animation->Celebrate();
        // The pool goes round, so the same visitor can be rescued again. The list keeps it to a
        // single wave handler; a second would play the wave and voice twice for one tap.
        if (rescued && std::find(rescued_.begin(), rescued_.end(), rescued) == rescued_.end()) {
            rescued_.push_back(rescued);
            rescuedTaps_.push_back(
                engine::Subscribe(rescued, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                                  ActorDelegate(this, &WoodlandMazeActivity::OnNPCTapped)));
        }
        ActivateRandomNPC();
    }
    SetLocked(false);
    phase_ = Phase::Waiting;
    // Taps count again during this wait, because the lock and phase were released first. The
    // heroes then look towards whoever is lost at that moment, the same visitor or the new one.
    co_await engine::WaitForSeconds{kBackSeconds};
    SurpriseHeroesAt(_currentNPC);
}

void WoodlandMazeActivity::OnNPCTapped(IActor* actor) {
    auto* animation = AnimationOf(actor);
    if (!animation) return;
    if (_woodlandMazeConfig)
        PlayGenderedVoice(_woodlandMazeConfig->NPCWaveSoundConfig.get(), actor);
    animation->WaveAt(MainCameraTransform());
}

// Chooses particles, spoken line and sound by the party leader's actor name. The item is destroyed
// on each path, including when the leader is missing or has no entry here.
void WoodlandMazeActivity::OnDistractorCaptured(engine::SceneObject* item) {
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    auto* leaderActor = leader ? leader->Actor() : nullptr;
    const std::string name = leaderActor ? leaderActor->Name() : std::string{};
    engine::ParticleSystem* particles = nullptr;
    Tamblin::Audio::SoundConfig* line = nullptr;
    Tamblin::Audio::SoundConfig* sound = nullptr;
    auto* audio = leader ? leader->Audio() : nullptr;
    // A matching name can come only from an existing leader, so the leader is used without a
    // further check below. The particles, line and sound may each be missing and are then skipped.
    if (name == "actor_character_zinni" || name == "actor_character_pibbo") {
        particles =
            (name == "actor_character_zinni" ? ZinniparticleSystem : PibboParticleSystem).get();
        line = audio ? audio->CelebrateMedium() : nullptr;
        sound = _woodlandMazeConfig ? _woodlandMazeConfig->VorboObjectPickUp.get() : nullptr;
    } else if (name == "actor_character_bunjo") {
        particles = BunjoparticleSystem.get();
        line = audio ? audio->Bunjo_Eating() : nullptr;
        sound = _woodlandMazeConfig ? _woodlandMazeConfig->BunjoEating.get() : nullptr;
    } else {
        if (item) engine::Object::Destroy(item);
        return;
    }
    if (particles && item) {
        // The burst is moved to the item first, while the item still has a position to read; the
        // item is destroyed at the end.
        particles->transform()->SetPosition(item->transform()->position());
        particles->Play();
    }
    if (line) line->PlayVorboVO(leader);
    if (sound) sound->PlaySoundAtTransformAndForget(leader->transform());
    if (item) engine::Object::Destroy(item);
}

using A = WoodlandMazeActivity;
// The interaction system is a required injection and the other two are optional. SetSystems fills
// the same three members by hand.
ENGINE_REGISTER(
    WoodlandMazeActivity, Levels::Activities::UIActivityBase,
    "Tamblin.Activities.Forest.WoodlandMaze.WoodlandMazeActivity",
    t.InjectOptional("_levelView", &A::_levelView);
    t.Inject("_interactionSystem", &A::_interactionSystem);
    t.InjectOptional("_characterVisibilitySystem", &A::_characterVisibilitySystem);
    t.Field("view", &A::view); t.Field("openViewTapActor", &A::openViewTapActor);
    t.Field("characterGathererController", &A::characterGathererController);
    t.Field("anchors", &A::anchors); t.Field("vorboStartAnchors", &A::vorboStartAnchors);
    t.Field("npcMazeAnchors", &A::npcMazeAnchors); t.Field("npcHideAnchor", &A::npcHideAnchor);
    t.Field("npcSuccessAnchor", &A::npcSuccessAnchor); t.Field("npcActorNames", &A::npcActorNames);
    t.Field("playerConfig", &A::playerConfig);
    t.Field("finalDistractorConfig", &A::finalDistractorConfig);
    t.Field("distractorConfig", &A::distractorConfig); t.Field("mazeBoard", &A::mazeBoard);
    t.Field("ZinniparticleSystem", &A::ZinniparticleSystem);
    t.Field("BunjoparticleSystem", &A::BunjoparticleSystem);
    t.Field("PibboParticleSystem", &A::PibboParticleSystem))

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
