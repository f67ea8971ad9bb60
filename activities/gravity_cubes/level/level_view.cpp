/*
 * Runs the turns of one challenge by wiring events between the ball, the launcher, the robot and
 * the board. Initialize reads the mode from the game info and makes the subscriptions. From then
 * on a release enters OnLauncherRelease or OnLauncherRelease360, and a landing enters
 * OnWaitingForVorbo, which either ends the challenge or brings launcher and robot to the tile and
 * gives the ball back. In 360 mode UpdateBall360 can swap the free ball during play, so
 * InitializeBall rebuilds the hooks for whichever ball is current.
 */
#include "activities/gravity_cubes/level/level_view.h"

#include "activities/gravity_cubes/audio/audio_manager.h"
#include "activities/gravity_cubes/board/ball_configs.h"
#include "activities/gravity_cubes/board/ball_trail.h"
#include "activities/gravity_cubes/board/ball_view.h"
#include "activities/gravity_cubes/board/board.h"
#include "activities/gravity_cubes/board/free_ball.h"
#include "activities/gravity_cubes/board/launcher_controller.h"
#include "activities/gravity_cubes/board/vorbo_controller.h"
#include "activities/gravity_cubes/game_state.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::GravityCubes::Level {

namespace {
using ::Core::Util::GDebug::GDebug;

void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->sceneObject()->SetActive(active);
}

// The robot's model in use.
void SetRobotShown(Board::VorboController* vorbo, bool shown) {
    if (engine::SceneObject* model = vorbo ? vorbo->GetVorbo() : nullptr) model->SetActive(shown);
}

}  // namespace

void LevelView::SetParts(const Parts& p) {
    _board = p.board;
    _launcher = p.launcher;
    _vorboController = p.vorbo;
    freeBallPrefabsConfig = p.freeBalls;
    trail_1 = p.trail1;
    trail_2 = p.trail2;
    cookieParticles = p.cookieParticles;
    _celebractionCanvas = p.celebractionCanvas;
}

// The two modes share only the robot's setup and the stopping of the particles; each then hooks
// its own ball and its own release event. False comes only from the 360 branch, and by then the
// robot is already prepared and the tile-mode ball hidden.
bool LevelView::Initialize(BallView* ballView) {
    auto* info = GameInfoHolder::Instance();
    _ball = ballView;
    _is360 = info->is360Game();
    if (_vorboController) {
        _vorboController->Prepare(Board::Vorbo::Bunjo);
        _vorboController->Bound(_launcher ? _launcher->VorboRoot() : nullptr, true);
    }
    StopWinParticles();
    if (_is360) {
        // The tile-mode ball is hidden, not dropped: _ball still refers to it, and UpdateBall
        // destroys it when the next one comes.
        SetObjectActive(ballView, false);
        const Bounciness kind = info->SelectedBallBounciness();
        const auto* record = freeBallPrefabsConfig ? freeBallPrefabsConfig->Find(kind) : nullptr;
        if (!record || !record->prefab) {
            GDebug::LogError(
                std::string("[LevelView] No free ball template of bounciness ") + NameOf(kind),
                this);
            return false;
        }
        engine::Transform* ballRoot = _launcher ? _launcher->BallRoot() : nullptr;
        _freeBall = engine::Instantiate(record->prefab.get(), ballRoot);
        _newBall = _freeBall->sceneObject();
        if (_launcher) _launcher->Init360(_newBall.get(), true);
        _freeBall->transform()->SetParent(ballRoot, true);
        InitializeBall();
        // A 360 challenge begins out of play: this hides the robot's model and the new ball until
        // StartPlaying shows them.
        StopPlaying();
        // The launcher is hidden only by the first successful 360 setup of this view; later ones,
        // such as those through UpdateBall, leave its active state alone.
        if (!_firstTimePlay) {
            SetObjectActive(_launcher.get(), false);
            _firstTimePlay = true;
        }
        return true;
    }
    if (_launcher) _launcher->Init(ballView);
    if (ballView) {
        ballView->SetBoard(_board.get());
        ballView->SetParent(_launcher ? _launcher->BallRoot() : nullptr, true);
        // The view first, so that it sees the board's previous current tile.
        ballLanded_ = ballView->OnLanded.Subscribe([this](Tile* tile) { OnWaitingForVorbo(tile); });
        // The handler holds its own reference to the board and tests it, so it does not go through
        // the view.
        engine::Ref<Board::Board> board = _board;
        boardLanded_ = ballView->OnLanded.Subscribe([board](Tile* tile) {
            if (board) board->UpdateCurrentPosition(tile);
        });
    }
    if (_launcher)
        launcherRelease_ = _launcher->OnRelease.Subscribe(
            [this](ThrowDistance d, TileDirection dir) { OnLauncherRelease(d, dir); });
    return true;
}

// Wires the current free ball to the robot, the launcher and the view. Both Initialize and
// UpdateBall360 come here, so it can run many times against the same launcher.
void LevelView::InitializeBall() {
    // The old release hook goes before anything else, even when there is no free ball, so that one
    // release cannot throw twice.
    launcherRelease360_.Reset();
    if (!_freeBall) return;
    _freeBall->SetVorbo(_vorboController.get());
    if (_launcher) {
        engine::Ref<Board::VorboController> vorbo = _vorboController;
        tension_ = _launcher->OnDistanceUpdated.Subscribe([vorbo](ThrowDistance d) {
            if (vorbo) vorbo->UpdateTension(d);
        });
        launcherRelease360_ =
            _launcher->OnRelease360.Subscribe([this](ThrowDistance d) { OnLauncherRelease360(d); });
    }
    // The list holds the hooks of one ball only; those of an earlier ball must not stay beside the
    // new ones.
    freeBallHooks_.clear();
    freeBallHooks_.push_back(
        _freeBall->OnLanded.Subscribe([this](Tile* tile) { OnWaitingForVorbo(tile); }));
    freeBallHooks_.push_back(
        _freeBall->StartWinParticles.Subscribe([this] { StartWinParticles(); }));
    freeBallHooks_.push_back(_freeBall->StopWinParticles.Subscribe([this] { StopWinParticles(); }));
    freeBallHooks_.push_back(
        _freeBall->OnBallChange.Subscribe([this](bool random) { UpdateBall360(random); }));
    freeBallHooks_.push_back(
        _freeBall->UnconnectCamera.Subscribe([this] { RemoveCamera.Invoke(); }));
    // The trails work as a pair: ToggleTrail also does nothing unless both are set.
    if (trail_1 && trail_2) {
        trail_1->SetTarget(_freeBall->transform());
        trail_2->SetTarget(_freeBall->transform());
        ToggleTrail(true);
    }
    freeBallHooks_.push_back(
        _freeBall->OnReachedDestination.Subscribe([this] { HideUI.Invoke(); }));
}

// The 360 release hook is not among these: OnDestroy and UpdateBall360 reset it themselves, and
// InitializeBall does so before hooking again.
void LevelView::Detach() {
    ballLanded_.Reset();
    boardLanded_.Reset();
    launcherRelease_.Reset();
    tension_.Reset();
    freeBallHooks_.clear();
}

void LevelView::OnDestroy() {
    Detach();
    launcherRelease360_.Reset();
}

// Turns the robot towards the ball once a frame while the ball is released. The test comes first,
// so the routine ends at once for a ball that is not released. The reference is taken by value
// because a coroutine keeps its parameters across frames; it goes on following the ball it began
// with, even after _freeBall is replaced.
engine::Routine LevelView::LookAtBall(engine::Ref<Board::FreeBall> ball) {
    while (ball && ball->IsReleased()) {
        ball->MakeVorboLookAtBall();
        co_await engine::NextFrame{};
    }
}

void LevelView::StartPlaying() {
    GameInfoHolder::Instance()->SetIsPlaying(true);
    SetRobotShown(_vorboController.get(), true);
    if (_newBall) _newBall->SetActive(true);
    StartCoroutine(LookAtBall(_freeBall));
    // A missing free ball counts as not released.
    if (_vorboController) _vorboController->CheckIfPlaying(_freeBall && _freeBall->IsReleased());
}

// The free ball is only made inactive, so its hooks stay in place and StartPlaying can show the
// same ball again.
void LevelView::StopPlaying() {
    GameInfoHolder::Instance()->SetIsPlaying(false);
    SetRobotShown(_vorboController.get(), false);
    if (_vorboController) _vorboController->Reset();
    if (_newBall) _newBall->SetActive(false);
}

void LevelView::PlaceFreeBallOnLauncher(bool keepWorld) {
    if (!_freeBall) return;
    engine::Transform* ball = _freeBall->transform();
    ball->SetParent(_launcher ? _launcher->BallRoot() : nullptr, keepWorld);
    // The position is zeroed for either flag, so the ball always ends on the ball root; only a
    // false keepWorld resets the local rotation too.
    ball->SetLocalPosition(engine::Vector3::zero());
    if (!keepWorld) ball->SetLocalRotation(engine::Quaternion::identity());
}

// Puts the board, the launcher, the robot and the free ball back at the start. The tile-mode ball
// is not touched here; OnContinue is what resets it and returns it to the launcher.
void LevelView::OnReset() {
    GameModeProvider::Instance()->UpdateMode(GameMode::Prepared);
    Tile* initial = _board ? _board->InitialPosition() : nullptr;
    if (_board) _board->UpdateCurrentPosition(initial);
    // Without a start tile the launcher stays where it is, while the robot and the free ball are
    // still put back.
    if (_launcher && initial) {
        const engine::Vector3 at = initial->transform()->position();
        _launcher->ResetPosition(at);
        _launcher->PlayAppear(at, nullptr);
    }
    if (_vorboController && _launcher) _vorboController->Bound(_launcher->VorboRoot(), true);
    if (_is360 && _freeBall) {
        _freeBall->OnReset();
        PlaceFreeBallOnLauncher(false);
    }
}

void LevelView::OnContinue() {
    if (_vorboController && _launcher) _vorboController->Bound(_launcher->VorboRoot(), true);
    if (!_is360) {
        if (_ball) {
            _ball->OnReset();
            _ball->SetParent(_launcher ? _launcher->BallRoot() : nullptr, true);
        }
        return;
    }
    if (_freeBall) {
        _freeBall->OnReset();
        PlaceFreeBallOnLauncher(false);
    }
}

void LevelView::OnLauncherRelease(ThrowDistance distance, TileDirection direction) {
    // The ball moves under the view before the launcher disappears, so that it no longer hangs on
    // the launcher while it travels.
    if (_ball) _ball->transform()->SetParent(transform(), true);
    if (_vorboController) _vorboController->Unbound();
    if (_launcher) _launcher->PlayDisappear();
    if (_ball) _ball->OnGameStarted(distance, direction);
    // Raised last, so listeners find the ball already thrown and the robot unbound.
    OnRelease.Invoke();
}

void LevelView::OnLauncherRelease360(ThrowDistance distance) {
    // The trails are switched on for every throw because OnWaitingForVorbo switches them off at
    // every rest.
    ToggleTrail(true);
    if (_ball) _ball->transform()->SetParent(transform(), true);
    if (_vorboController) _vorboController->Unbound();
    if (_launcher) _launcher->PlayDisappear();
    if (_freeBall) {
        _freeBall->transform()->SetParent(transform(), true);
        _freeBall->OnRelease(distance);
    }
    OnRelease.Invoke();
}

// Ends a turn. On the destination tile the launcher appears at the start tile and the robot goes
// there, without OnMovementFinished. On another tile the launcher is moved to it, the robot
// follows, the launcher appears, the ball returns to it and OnMovementFinished(false) is raised,
// in that order.
void LevelView::OnWaitingForVorbo(Tile* tile) {
    ToggleTrail(false);
    // In tile mode the board's own landing handler is subscribed after this one, so the current
    // tile is still the one from before the landing.
    if (!tile && _board) tile = _board->CurrentPosition();
    // With no tile at all the launcher's own position is used, which leaves it in place. The zero
    // vector is never travelled to, since the method returns below when there is no launcher.
    const engine::Vector3 destination =
        tile ? tile->transform()->position()
             : (_launcher ? _launcher->transform()->position() : engine::Vector3::zero());
    GameModeProvider::Instance()->UpdateMode(GameMode::Finishing);
    if (!_launcher || !_vorboController) return;
    // The callbacks may run after the view is gone, so they hold this reference and test it at
    // each step.
    engine::Ref<LevelView> self = this;
    if (tile && _board && tile == _board->DestinationPosition()) {
        // The free ball celebrates as it reaches the goal; the tile-mode ball as it lands there.
        if (!_is360) StartWinParticles();
        Tile* initial = _board->InitialPosition();
        const engine::Vector3 start = initial ? initial->transform()->position() : destination;
        _launcher->PlayAppear(start, [self] {
            if (!self || !self->_vorboController || !self->_launcher) return;
            self->_vorboController->GoTo(
                self->_launcher->VorboRoot()->position(), nullptr,
                [self] {
                    if (!self) return;
                    // Done once the robot has arrived, so the next 360 setup looks up the Regular
                    // template unless another kind is selected first.
                    GameInfoHolder::Instance()->SetSelectedBallBounciness(Bounciness::Regular);
                    // The removed free ball makes no new one; the next challenge makes it.
                    if (self->_ball && self->_launcher)
                        self->_ball->SetParent(self->_launcher->BallRoot(), true);
                },
                true);
        });
        return;
    }
    // The launcher must move first: the robot's target is read from its root in the call below,
    // not when the robot arrives.
    _launcher->SetPosition(destination);
    _vorboController->GoTo(
        _launcher->VorboRoot()->position(),
        [self] {
            if (self) self->OnMovementStarted.Invoke();
        },
        [self, destination] {
            if (!self || !self->_launcher) return;
            if (auto* audio = Audio::AudioManager::Instance()) audio->OnLauncherAppear();
            self->_launcher->PlayAppear(destination, [self] {
                if (!self) return;
                if (self->_is360) {
                    self->StopWinParticles();
                    self->PlaceFreeBallOnLauncher(true);
                } else if (self->_ball && self->_launcher) {
                    self->_ball->SetParent(self->_launcher->BallRoot(), true);
                }
                self->OnMovementFinished.Invoke(false);
            });
        },
        false);
}

// Changes only the selected kind; UpdateBall360 makes the ball. With Regular selected and
// templates for all three kinds, the list holds None and Bouncy, and Range(0, 2) has to give index
// 0 or 1, so the code relies on the upper bound being left out.
bool LevelView::RandomBall() {
    auto* info = GameInfoHolder::Instance();
    const Bounciness current = info->SelectedBallBounciness();
    std::vector<Bounciness> kinds;
    for (Bounciness b : {Bounciness::None, Bounciness::Regular, Bounciness::Bouncy}) {
        if (b == current) continue;
        const auto* record = freeBallPrefabsConfig ? freeBallPrefabsConfig->Find(b) : nullptr;
        if (record && record->prefab) kinds.push_back(b);
    }
    if (kinds.empty()) {
        GDebug::LogWarning("[LevelView] No free ball template of another bounciness", this);
        return false;
    }
    info->SetSelectedBallBounciness(
        kinds[engine::Random::Range(0, static_cast<int>(kinds.size()))]);
    return true;
}

// Every check comes before the old ball is touched, so a failure leaves it in play. The
// missing-template error concerns the non-random call, since RandomBall picks only kinds that have
// a template.
void LevelView::UpdateBall360(bool ifRandom) {
    if (ifRandom && !RandomBall()) return;
    const Bounciness kind = GameInfoHolder::Instance()->SelectedBallBounciness();
    const auto* record = freeBallPrefabsConfig ? freeBallPrefabsConfig->Find(kind) : nullptr;
    if (!record || !record->prefab) {
        GDebug::LogError(
            std::string("[LevelView] No free ball template of bounciness ") + NameOf(kind), this);
        return;
    }
    Detach();
    launcherRelease360_.Reset();
    // Kept here because _newBall is overwritten below while the old ball is still needed. Without
    // an old ball the new one appears at the view's own position.
    engine::Ref<engine::SceneObject> old = _newBall;
    const engine::Vector3 at = old ? old->transform()->position() : transform()->position();
    _freeBall =
        engine::Instantiate(record->prefab.get(), at, record->prefab->transform()->rotation());
    _newBall = _freeBall->sceneObject();
    if (_launcher) _launcher->Init360(_newBall.get(), false);
    // Out of play at once; freed at the end of the frame, since its own event may be raising.
    if (old) {
        old->SetActive(false);
        engine::Object::Destroy(old.get());
    }
    // The hooks must be in place before the push, so that the landing it leads to is heard. The
    // camera event comes last, when newBall() already gives the new ball.
    InitializeBall();
    _freeBall->AddForceRandomDirection();
    SwitchCameraToNewBall.Invoke();
}

// Replaces both balls, the free one and the tile-mode one, hidden or not. The hooks go first, so
// the old balls no longer report to the view while the new challenge is set up.
void LevelView::UpdateBall(BallView* ballView) {
    Detach();
    if (_newBall) engine::Object::Destroy(_newBall.get());
    if (_ball) engine::Object::Destroy(_ball->sceneObject());
    Initialize(ballView);
}

// The canvas and the HideUI event do not depend on the particles: a view without a particle system
// still shows the one and raises the other.
void LevelView::StartWinParticles() {
    if (_celebractionCanvas) _celebractionCanvas->SetActive(true);
    HideUI.Invoke();
    if (cookieParticles) {
        // StopWinParticles leaves this object inactive, so it is woken before playing.
        cookieParticles->sceneObject()->SetActive(true);
        cookieParticles->Play();
    }
}

void LevelView::StopWinParticles() {
    if (!cookieParticles) return;
    cookieParticles->sceneObject()->SetActive(false);
    cookieParticles->Stop();
}

void LevelView::ToggleTrail(bool on) {
    if (!trail_1 || !trail_2) return;
    trail_1->sceneObject()->SetActive(on);
    trail_2->sceneObject()->SetActive(on);
}

}  // namespace Tamblin::Activities::GravityCubes::Level

namespace gcl = Tamblin::Activities::GravityCubes::Level;

// The quoted field names are separate from the member names, as with "Board" for _board, so
// renaming a member does not rename its field.
ENGINE_REGISTER(gcl::LevelView, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Level.LevelView",
                t.Field("Board", &gcl::LevelView::_board);
                t.Field("Launcher", &gcl::LevelView::_launcher);
                t.Field("freeBallPrefabsConfig", &gcl::LevelView::freeBallPrefabsConfig);
                t.Field("trail_1", &gcl::LevelView::trail_1);
                t.Field("trail_2", &gcl::LevelView::trail_2);
                t.Field("cookieParticles", &gcl::LevelView::cookieParticles);
                t.Field("VorboController", &gcl::LevelView::_vorboController);
                t.Field("celebractionCanvas", &gcl::LevelView::_celebractionCanvas))
