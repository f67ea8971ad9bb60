/*
 * Two scene behaviours driven by events. The inaction controller subscribes in Start to program
 * changes and to arrows being held; both act on one looping timer, and each loop ends in TryHint,
 * which checks the mode and the program before it shows anything. The input behaviour turns a
 * screen tap into a ray and hands the tap to a listener on the object hit. Both drop their
 * subscriptions in OnDestroy. The injected services are optional, so each use is preceded by a
 * null check.
 */
#include "activities/coding/coding/play.h"

#include "activities/coding/coding/board.h"
#include "activities/coding/coding/program.h"
#include "activities/coding/progress/progress.h"
#include "activities/coding/ui/windows.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/scene_object.h"
#include "interaction/touch/i_touch_input_service.h"

namespace Game::Levels::Activities::VorboCoding::Coding {

using Game::Interaction::Touch::ITouchInputService;
using Game::Interaction::Touch::TouchInfo;

// Start only subscribes and sets no timer: counting begins with the first command update or arrow
// release, or when a caller uses RestartTimer.
void PlayerInactionController::Start() {
    if (commandsProvider)
        commandsUpdated_ =
            commandsProvider->OnCommandsUpdated.Subscribe([this] { RestartTimer(); });
    ListenToTheEditor();
}

void PlayerInactionController::ListenToTheEditor() {
    // Keeps a repeated call from subscribing twice.
    if (arrowHeld_) return;
    auto* editor =
        windowsProvider ? windowsProvider->GetWindow<Ui::Coding::CodingCanvas>() : nullptr;
    if (auto* selector = editor ? editor->GetComponent<Ui::Coding::CommandsSelector>() : nullptr)
        arrowHeld_ =
            selector->OnCommandHintLocked.Subscribe([this](bool held) { OnArrowHeld(held); });
}

// Killing the old sequence first keeps a single timer alive, so new commands push the hint back
// instead of stacking hints. With a delay of 8, commands at 0 and 5 give the first try at 13 and
// the next at 21.
void PlayerInactionController::RestartTimer() {
    StopTimer();
    const float delay = gameSettings ? gameSettings->InactionHintDelay() : 8.0f;
    engine::Ref<PlayerInactionController> self = this;
    timer_ = engine::Tween::NewSequence();
    timer_->AppendInterval(delay);
    timer_->AppendCallback([self] {
        if (self) self->TryHint();
    });
    // A hint is tried every delay until the timer is killed.
    timer_->SetLoops(-1, engine::LoopType::Restart);
}

void PlayerInactionController::StopTimer() {
    if (timer_) timer_->Kill();
    // Dropping the pointer is what makes IsTiming report false.
    timer_.reset();
}

void PlayerInactionController::OnArrowHeld(bool held) {
    if (held)
        StopTimer();
    else
        RestartTimer();
}

// An early return leaves the timer looping, so the next tick checks again. Without a mode provider
// the mode counts as Coding; without a commands provider the program counts as unfinished.
void PlayerInactionController::TryHint() {
    if (modeProvider && modeProvider->CurrentMode() != GameMode::Coding) return;
    if (commandsProvider && commandsProvider->HasEnoughArrowsToCompleteChallenge()) return;
    if (auto* editor =
            windowsProvider ? windowsProvider->GetWindow<Ui::Coding::CodingCanvas>() : nullptr)
        editor->ShowInactionHint();
    OnFinished.Invoke();
}

// The subscribed lambdas capture this, so they must not outlive the object.
void PlayerInactionController::OnDestroy() {
    StopTimer();
    commandsUpdated_.Reset();
    arrowHeld_.Reset();
}

void PlayerCodingInput::Start() {
    cam = engine::Camera::main();
    if (inputService && !subscribed_) {
        inputService->AddTapEvent(
            ITouchInputService::TouchInfoDelegate(this, &PlayerCodingInput::OnTap));
        subscribed_ = true;
    }
}

void PlayerCodingInput::OnDestroy() {
    // The delegate is built anew from the same object and method as in Start; subscribed_ limits
    // removal to a tap event that was really added.
    if (inputService && subscribed_)
        inputService->RemoveTapEvent(
            ITouchInputService::TouchInfoDelegate(this, &PlayerCodingInput::OnTap));
    subscribed_ = false;
}

void PlayerCodingInput::OnTap(TouchInfo& touch) {
    if (!cam || (modeProvider && modeProvider->CurrentMode() != GameMode::Coding)) return;
    const engine::Vector2 at = touch.CurrentPos();
    // The ray reaches no further than distance and considers only the layers in targetMask.
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay({at.x, at.y, 0}), hit, distance,
                                  targetMask))
        return;
    auto* object = hit.collider() ? hit.collider()->sceneObject() : nullptr;
    if (!object) return;
    // Only the hit object's own components are searched, not its parents, and the first listener
    // found takes the tap alone.
    for (auto* component : object->GetComponents<engine::Component>())
        if (auto* listener = dynamic_cast<IPlayerInputListener*>(component)) {
            listener->OnTap();
            return;
        }
}

}  // namespace Game::Levels::Activities::VorboCoding::Coding

namespace vc = Game::Levels::Activities::VorboCoding;

const std::vector<std::pair<vc::GameMode, const char*>>& engine::EnumNames<vc::GameMode>::Get() {
    using T = vc::GameMode;
    // Built once on the first call, so the returned reference stays valid. A new GameMode value
    // needs its entry here too.
    static const std::vector<std::pair<T, const char*>> names = {
        {T::Coding, "Coding"}, {T::Transition, "Transition"}, {T::Run, "Run"}};
    return names;
}

ENGINE_REGISTER(vc::InGameModeController, void,
                "Game.Levels.Activities.VorboCoding.InGameModeController",
                t.Interface<vc::IGameModeProvider>();
                t.Interface<vc::IGameModeSetter>())
ENGINE_REGISTER(vc::CharacterProgressListener, void,
                "Game.Levels.Activities.VorboCoding.CharacterProgressListener",
                t.Interface<vc::ICharacterProgressListener>();
                t.Interface<vc::ICharacterProgressInvoker>())
ENGINE_REGISTER(
    vc::Coding::PlayerInactionController, engine::GameBehaviour,
    "Game.Levels.Activities.VorboCoding.Coding.PlayerInactionController",
    t.InjectOptional("modeProvider", &vc::Coding::PlayerInactionController::modeProvider);
    t.InjectOptional("commandsProvider", &vc::Coding::PlayerInactionController::commandsProvider);
    t.InjectOptional("windowsProvider", &vc::Coding::PlayerInactionController::windowsProvider);
    t.InjectOptional("gameSettings", &vc::Coding::PlayerInactionController::gameSettings))
ENGINE_REGISTER(vc::Coding::PlayerCodingInput, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.PlayerCodingInput",
                t.InjectOptional("inputService", &vc::Coding::PlayerCodingInput::inputService);
                t.InjectOptional("modeProvider", &vc::Coding::PlayerCodingInput::modeProvider);
                t.Field("targetMask", &vc::Coding::PlayerCodingInput::targetMask);
                t.Field("distance", &vc::Coding::PlayerCodingInput::distance))
