/*
 * Keeps the player's place in the game as a level number and a challenge number, and builds,
 * starts, stops and removes the level view for that place. LoadSaves restores the level, LoadLevel
 * creates the view with its ball, and UpdateLevel moves the place forward without loading
 * anything, so a load has to follow it. A hardcoded view, when set, replaces the configured levels
 * and is not destroyed here. The 360 mode of GameInfoHolder decides which configuration supplies
 * the levels.
 */
#include "activities/gravity_cubes/level/level_provider.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/gravity_cubes/board/ball_configs.h"
#include "activities/gravity_cubes/board/ball_view.h"
#include "activities/gravity_cubes/board/free_ball.h"
#include "activities/gravity_cubes/board/launcher_controller.h"
#include "activities/gravity_cubes/board/vorbo_controller.h"
#include "activities/gravity_cubes/board/walkable_vorbo_controller.h"
#include "activities/gravity_cubes/game_state.h"
#include "activities/gravity_cubes/level/level_configs.h"
#include "activities/gravity_cubes/level/level_view.h"
#include "activities/gravity_cubes/ui/ui_controller.h"
#include "core/di/di_context_provider.h"
#include "core/extensions/tamblin_utils.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/di/di_container.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace Tamblin::Activities::GravityCubes::Level {

namespace {
using ::Core::Util::GDebug::GDebug;
}

// Should come before LoadSaves, which needs the configuration to know how many levels there are.
void LevelProvider::SetParts(const Parts& p) {
    levelConfig = p.levelConfig;
    levelConfig360 = p.levelConfig360;
    boardElementsConfig = p.boardElements;
    levelSpawnRoot = p.spawnRoot;
    _hardcodedLevelView = p.hardcodedLevelView;
    tutorial = p.tutorial;
    _otherVorbo = p.otherVorbo;
    vorboController = p.vorbo;
    _levelCollider = p.levelCollider;
    _container = p.container;
}

// Uses the container's own instantiation when there is a container and the engine's plain one
// otherwise; both receive the same spawn root.
engine::SceneObject* LevelProvider::Copy(engine::SceneObject* original) {
    auto* container = _container ? _container->Container() : nullptr;
    return container ? container->InstantiateTemplate(original, levelSpawnRoot.get())
                     : engine::Instantiate(original, levelSpawnRoot.get());
}

const GravityCubesLevelConfig* LevelProvider::ModeConfig() const {
    return GameInfoHolder::Instance()->is360Game() ? levelConfig360.get() : levelConfig.get();
}

void LevelProvider::LoadSaves() {
    const auto* config = ModeConfig();
    const int count = config ? static_cast<int>(config->levelsOrderIds.size()) : 0;
    // The saved number counts from 1 and levelNumber_ from 0, so a saved 3 becomes 2. Without
    // levels it stays 0, and GetLevelConfig then returns null. The challenge number is not saved.
    levelNumber_ = count > 0 ? engine::PlayerPrefs::GetIntWithin(kLevelKey, 1, count, 1) - 1 : 0;
}

// Takes directions from levelConfig in both modes, by position in the list; levelId is not
// consulted. GetChallenge gives up when this fails, so the list needs an entry for each challenge
// number in use: with four entries, challenge number 4 does not load.
bool LevelProvider::StartHint() {
    const auto* config = levelConfig.get();
    if (!config || challengeNumber_ >= static_cast<int>(config->tutorialDirection.size())) {
        GDebug::LogError(
            fmt::format("[LevelProvider] No hint direction for challenge {}", challengeNumber_),
            this);
        return false;
    }
    if (tutorial) tutorial->OnStart(config->tutorialDirection[challengeNumber_].direction);
    return true;
}

const LevelConfig* LevelProvider::GetLevelConfig(int level) const {
    const auto* config = ModeConfig();
    if (!config || level < 0 || level >= static_cast<int>(config->levelsOrderIds.size()))
        return nullptr;
    const auto& ids = config->levelsOrderIds;
    const std::string& id = ids[level];
    // A level id counts only at its first place in the order. With the order A, B, A, level 2
    // finds A at 0 and returns null, so ids must not repeat.
    if (std::find(ids.begin(), ids.end(), id) - ids.begin() != level) return nullptr;
    for (const auto& entry : config->levels)
        if (entry.id == id) return &entry;
    return nullptr;
}

engine::SceneObject* LevelProvider::GetChallenge(int level, int challenge) {
    if (!StartHint()) return nullptr;
    const LevelConfig* config = GetLevelConfig(level);
    if (!config) {
        GDebug::LogError(fmt::format("[LevelProvider] No level at {}", level), this);
        return nullptr;
    }
    engine::SceneObject* variant = config->Challenge(challenge);
    if (!variant)
        GDebug::LogError(fmt::format("[LevelProvider] No variant of challenge {} in level {}",
                                     challenge, config->id),
                         this);
    return variant;
}

Board::BallView* LevelProvider::CreateBall() {
    const Bounciness kind = GameInfoHolder::Instance()->SelectedBallBounciness();
    const auto* record = boardElementsConfig ? boardElementsConfig->Find(kind) : nullptr;
    if (!record || !record->prefab) {
        GDebug::LogError(
            fmt::format("[LevelProvider] No ball template of bounciness {}", NameOf(kind)), this);
        return nullptr;
    }
    // The template is referenced through its ball component, so its whole object is copied and the
    // component fetched again from the copy.
    return Copy(record->prefab->sceneObject())->GetComponent<Board::BallView>();
}

// Calls the callback once before returning, with the ready view or with null on failure. A failed
// load leaves no current view.
void LevelProvider::LoadLevel(std::function<void(LevelView*)> callback) {
    LevelView* view = _hardcodedLevelView.get();
    bool made = false;
    if (!view) {
        engine::SceneObject* variant = GetChallenge(levelNumber_, challengeNumber_);
        engine::SceneObject* copy = variant ? Copy(variant) : nullptr;
        view = copy ? copy->GetComponent<LevelView>() : nullptr;
        if (copy && !view) {
            GDebug::LogError(
                fmt::format("[LevelProvider] The template {} has no level view", variant->name()),
                this);
            engine::Object::Destroy(copy);
        }
        // Remembers that the view was created here, so that a failure below destroys the copy but
        // spares a hardcoded view.
        made = view != nullptr;
    }
    // Set before the ball is made and the view initialized, so code reached from there already
    // sees the current view; a failure clears it again.
    _levelView = view;
    Board::BallView* ball = view ? CreateBall() : nullptr;
    if (!view || !ball || !view->Initialize(ball)) {
        if (made) engine::Object::Destroy(view->sceneObject());
        if (ball) engine::Object::Destroy(ball->sceneObject());
        _levelView = nullptr;
        if (callback) callback(nullptr);
        return;
    }
    // Covers a level loaded in the middle of play, which gets no separate StartPlaying call from
    // here on the provider; the view starts before the callback receives it.
    if (GameInfoHolder::Instance()->isPlaying()) view->StartPlaying();
    if (callback) callback(view);
}

void LevelProvider::UpdateLevel() {
    if (_hardcodedLevelView) {
        _levelView = _hardcodedLevelView;
        return;
    }
    const LevelConfig* level = GetLevelConfig(levelNumber_);
    const int challenges = level ? static_cast<int>(level->listOfChallenges.size()) : 0;
    // With three challenges the number goes 0, 1, 2, and the next call falls through to the next
    // level. A level without a configuration counts as having none and is passed at once.
    if (++challengeNumber_ < challenges) return;
    challengeNumber_ = 0;
    const auto* config = ModeConfig();
    const int count = config ? static_cast<int>(config->levelsOrderIds.size()) : 0;
    // Wraps after the last level: with five levels, 4 becomes 0 and 1 is saved. Saving happens
    // just at a level change, so leaving halfway through a level loses the challenge reached.
    if (++levelNumber_ >= count) levelNumber_ = 0;
    engine::PlayerPrefs::SetInt(kLevelKey, levelNumber_ + 1);
    engine::PlayerPrefs::SetInt(kOnboardingKey, 1);
}

void LevelProvider::UnloadLevel() {
    if (_levelView && _levelView != _hardcodedLevelView)
        engine::Object::Destroy(_levelView->sceneObject());
}

void LevelProvider::StartPlaying() {
    LevelView* view = _levelView.get();
    Board::FreeBall* ball = view ? view->freeBall() : nullptr;
    // The hint is for a ball still waiting to be thrown; after a release it would only distract.
    if (!ball || !ball->IsReleased()) StartHint();
    ShowGameButtons.Invoke();
    if (view) view->StartPlaying();
    CheckIfPlaying.Invoke();
    Board::LauncherController* launcher = view ? view->Launcher() : nullptr;
    // The appearance and the robot's mouth movement play when the launcher was hidden, so starting
    // again with it visible does not repeat them.
    if (launcher && !launcher->sceneObject()->activeSelf()) {
        launcher->sceneObject()->SetActive(true);
        launcher->PlayAppear();
        if (vorboController) vorboController->PlayBunjoVOMouthMovement();
    }
}

void LevelProvider::StopPlaying() {
    // Must come before the StartCoroutine below, which it would otherwise cancel. It also drops
    // the delayed step of an earlier stop, so repeated stops do not pile up.
    StopAllCoroutines();
    if (_otherVorbo) _otherVorbo->SetActive(true);
    if (tutorial && tutorial->HasTimer()) tutorial->StopTimer();
    // The delayed step holds its own reference to the collider and tests it, since the collider
    // may be gone by the time the delay ends.
    engine::Ref<engine::SceneObject> collider = _levelCollider;
    StartCoroutine(Tamblin::Utils::DoAfter(0.25f, [collider] {
        if (collider) collider->SetActive(true);
    }));
    if (_otherVorbo)
        if (auto* walker = _otherVorbo->GetComponent<Board::WalkableVorboController>())
            walker->StopPlaying();
    // The view stops before the camera switches and resets afterwards. It is tested again because
    // listeners of SwitchCamera may have removed it.
    if (_levelView) _levelView->StopPlaying();
    SwitchCamera.Invoke();
    if (_levelView) _levelView->OnReset();
    // The game's own tweens only: the rest of the level keeps its animations.
    engine::Tween::KillTweens(kGameTweenId);
}

}  // namespace Tamblin::Activities::GravityCubes::Level

namespace gcl = Tamblin::Activities::GravityCubes::Level;

// Some keys differ from their members, such as "hardcodedLevelView" for _hardcodedLevelView, so
// take the string and not the member name when looking for stored data.
ENGINE_REGISTER(gcl::LevelProvider, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Level.LevelProvider",
                t.Field("_container", &gcl::LevelProvider::_container);
                t.Field("levelConfig", &gcl::LevelProvider::levelConfig);
                t.Field("levelConfig360", &gcl::LevelProvider::levelConfig360);
                t.Field("boardElementsConfig", &gcl::LevelProvider::boardElementsConfig);
                t.Field("levelSpawnRoot", &gcl::LevelProvider::levelSpawnRoot);
                t.Field("hardcodedLevelView", &gcl::LevelProvider::_hardcodedLevelView);
                t.Field("tutorial", &gcl::LevelProvider::tutorial);
                t.Field("otherVorbo", &gcl::LevelProvider::_otherVorbo);
                t.Field("vorboController", &gcl::LevelProvider::vorboController);
                t.Field("levelCollider", &gcl::LevelProvider::_levelCollider))
