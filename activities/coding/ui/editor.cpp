/*
 * Lets the player build a row of direction arrows by touch and plays the run back with a sliding
 * indicator. The selector turns drags and taps into changes on slots and on the injected commands
 * provider, whose added and removed events lead the canvas to update sprites, the run button and
 * its pulse. Slots hold what is displayed, while the provider holds the program, so code that
 * changes one has to change the other. Prepare must run before a challenge is edited, because it
 * activates, numbers and hands out the slots. Tweens and coroutines move objects over several
 * frames and are stopped before something else takes over the same object.
 */
#include "activities/coding/ui/editor.h"

#include <algorithm>

#include "activities/coding/audio/audio_manager.h"
#include "activities/coding/coding/challenge.h"
#include "activities/coding/coding/play.h"
#include "activities/coding/ui/finger.h"
#include "core/util/g_debug.h"
#include "engine/animation/animation_fields.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "interaction/touch/i_touch_input_service.h"

namespace Game::Levels::Activities::VorboCoding::Ui::Coding {

using ::Core::Util::GDebug::GDebug;
using Game::Interaction::Touch::ITouchInputService;
using Game::Interaction::Touch::TouchInfo;

namespace {
constexpr float kHintWait = 2.0f;
constexpr float kHintLeg = 0.65f;
constexpr float kIdleLeg = 0.35f;
constexpr float kSlotHintWait = 0.5f;
constexpr float kPulseGrowth = 0.2f;
constexpr float kResetDelay = 0.65f;
constexpr float kShortScreen = 1.7f;
constexpr int kSlotsOnAShortScreen = 5;

// Killing alone leaves the animated value wherever it was, so callers that need a rest pose write
// it back themselves. The pointer is emptied, which makes a second call harmless.
void Stop(engine::TweenPtr& tween, bool complete = false) {
    if (tween) {
        if (complete && tween->IsActive()) tween->Complete();
        tween->Kill();
    }
    tween.reset();
}
// Accepts null, so optional parts of the window can be toggled without a check at each call.
void ShowObject(engine::Component* c, bool shown) {
    if (c) c->sceneObject()->SetActive(shown);
}
void ShowObject(engine::SceneObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// Grows by `growth` and back, after `delay`.
engine::TweenPtr Pulse(engine::Transform* t, const engine::Vector3& rest, float delay, float leg,
                       float growth) {
    // Both targets are absolute: a rest scale of 1 with growth 0.2 goes to 1.2 and back to 1.
    // Callers pass the scale stored at Awake, not the current one, so an interrupted pulse can't
    // make the arrow creep larger.
    auto seq = engine::Tween::NewSequence();
    seq->AppendInterval(delay);
    seq->Append(engine::TweenScale(t, rest * (1 + growth), leg));
    seq->Append(engine::TweenScale(t, rest, leg));
    return seq;
}
}  // namespace

// ---- Arrows ----

void CodingCommand::Awake() {
    // An image assigned in the scene data wins; the lookup on the same object is the fallback.
    if (!image) image = GetComponent<engine::Image>();
}

engine::Sprite* CodingCommand::Sprite() const {
    return image ? image->sprite() : nullptr;
}

void CodingCommand::OnDrag(const engine::Vector2& at) {
    transform()->SetPosition({at.x, at.y, 0});
}

// Switched off for the length of a drag, so the image under the finger is no raycast target until
// the arrow is dropped.
void CodingCommand::SetRaycasts(bool on) {
    if (image) image->SetRaycastTarget(on);
}

// The rest position and scale are taken once, before a drag or pulse changes them. OnEndDrag and
// the hint methods return to these values.
void DraggableCommand::Awake() {
    CodingCommand::Awake();
    home_ = transform()->localPosition();
    scale_ = transform()->localScale();
}

void DraggableCommand::OnDestroy() {
    Stop(hintScaleAnimation);
    Stop(inactionHint);
}

void DraggableCommand::OnBeginDrag(const engine::Vector2&) {
    SetRaycasts(false);
    if (hintScaleAnimation) hintScaleAnimation->Complete();
}

// A palette arrow is a source, not a piece that moves: wherever it is dropped it goes home, and
// the slot shows a copy of its sprite. It is never reparented here, so the stored local position
// stays valid.
void DraggableCommand::OnEndDrag() {
    SetRaycasts(true);
    transform()->SetLocalPosition(home_);
}

// The earlier loop is stopped first; otherwise two tweens would drive the same scale.
void DraggableCommand::StartHintPulse() {
    Stop(hintScaleAnimation);
    auto seq = Pulse(transform(), scale_, kHintWait, kHintLeg, kPulseGrowth);
    seq->SetLoops(-1, engine::LoopType::Restart);
    hintScaleAnimation = seq;
}

void DraggableCommand::StopHintPulse() {
    Stop(hintScaleAnimation);
    // The killed loop may have been halfway through a pulse, so the rest scale is written back.
    transform()->SetLocalScale(scale_);
}

void DraggableCommand::SetHintAnimation(bool on) {
    // Kept apart from the tween because the selector reads it to decide on slot hints, and the
    // inaction hint reads it to know whether the loop may resume.
    isHintActive_ = on;
    if (on)
        StartHintPulse();
    else
        StopHintPulse();
}

// The flag is what makes the selector refuse drags and taps; the two objects merely show the
// state, one visible at a time.
void DraggableCommand::SetArrowAvailability(bool available) {
    locked_ = !available;
    ShowObject(command.get(), available);
    ShowObject(lockedCommand.get(), !available);
}

// Plays one pulse after `delay`. The looping hint is paused meanwhile, since both drive the same
// scale, and resumes on completion if the hint is still switched on by then.
void DraggableCommand::PlayInactionHint(float delay) {
    if (hintScaleAnimation) hintScaleAnimation->Pause();
    Stop(inactionHint);
    transform()->SetLocalScale(scale_);
    // The callback runs later, so it holds a reference that it tests again instead of a bare
    // `this`.
    engine::Ref<DraggableCommand> self = this;
    auto seq = Pulse(transform(), scale_, delay, kIdleLeg, kPulseGrowth);
    seq->OnComplete([self] {
        if (self && self->isHintActive_ && self->hintScaleAnimation)
            self->hintScaleAnimation->Play();
    });
    inactionHint = seq;
}

// -1 means the arrow belongs to no slot; OnDragEnded then has nothing to remove from the program.
int ReorderableCommand::Index() const {
    return slot ? slot->Index() : -1;
}

CommandSlot* ReorderableCommand::Slot() const {
    return slot.get();
}

void ReorderableCommand::SetSlot(CommandSlot* value) {
    slot = value;
}

void ReorderableCommand::OnBeginDrag(const engine::Vector2& at) {
    // The direction is copied from the slot at the start of the drag, because Show records it on
    // the slot and not on this arrow. The drop then passes this copy on to the target slot.
    if (slot) direction = slot->Direction();
    CodingCanvas* owner = slot ? slot->Canvas() : nullptr;
    // Reparented before OnDrag, so the position written there is the final one under the new
    // parent.
    if (owner && owner->DraggableAnchor()) transform()->SetParent(owner->DraggableAnchor());
    OnDrag(at);
    SetRaycasts(false);
}

// Puts the arrow object back into its own slot even when it was dropped on another one: the target
// shows a copy, and the selector clears the old slot. Local zero centres it on the slot again.
void ReorderableCommand::OnEndDrag() {
    if (slot) {
        transform()->SetParent(slot->transform(), false);
        transform()->SetSiblingIndex(1);
    }
    SetRaycasts(true);
    transform()->SetLocalPosition(engine::Vector3::zero());
}

// ---- Slots ----

void CommandSlot::Init(CodingCanvas* owner, int index) {
    // The index is the slot's place in the program, used for adding and removing commands. It
    // isn't set until the canvas adjusts its slots for a challenge.
    owner_ = owner;
    index_ = index;
}

CodingCanvas* CommandSlot::Canvas() const {
    return owner_.get();
}

engine::Image* CommandSlot::CurrentImage() const {
    return currentCommandImage.get();
}

void CommandSlot::SetImages(engine::Image* current, engine::Image* hint) {
    currentCommandImage = current;
    hintImage = hint;
}

// The direction is recorded even without an image, because taps and the run indicator read it.
// None hides the image, any other direction shows it.
void CommandSlot::Show(engine::Sprite* sprite, DirectionCommand direction) {
    direction_ = direction;
    if (!currentCommandImage) return;
    currentCommandImage->SetSprite(sprite);
    ShowObject(currentCommandImage.get(), direction != DirectionCommand::None);
}

// Changes the slot alone. The command stays in the provider's list until the caller also calls
// Remove.
void CommandSlot::Clear() {
    Show(nullptr, DirectionCommand::None);
}

void CommandSlot::ShowHint(engine::Sprite* sprite) {
    if (!hintImage) return;
    hintImage->SetSprite(sprite);
    ShowObject(hintImage.get(), sprite != nullptr);
}

// Restarting is allowed: the old loop ends and the scale returns to one before a new loop begins.
// One cycle is 0.5 + 0.65 + 0.65 = 1.8 seconds, growing to 1.2 and back.
void CommandSlot::SetHintAnimation(bool on) {
    Stop(scaleAnimation, true);
    transform()->SetLocalScale(engine::Vector3::one());
    if (!on) return;
    auto seq = engine::Tween::NewSequence();
    seq->AppendInterval(kSlotHintWait);
    seq->Append(engine::TweenScale(transform(), 1.2f, kHintLeg));
    seq->Append(engine::TweenScale(transform(), 1.0f, kHintLeg));
    seq->SetLoops(-1, engine::LoopType::Restart);
    scaleAnimation = seq;
}

void CommandSlot::OnDestroy() {
    // The loop has no end of its own, so it has to be stopped before the transform it scales goes
    // away.
    Stop(scaleAnimation);
}

// ---- The selector ----

void CommandsSelector::SetRaycaster(engine::Canvas* canvas) {
    raycaster = canvas;
}

void CommandsSelector::Start() {
    // The flag prevents double subscription, which would handle each touch twice, and tells
    // OnDestroy whether there is anything to undo.
    if (!inputService || subscribed_) return;
    using D = ITouchInputService::TouchInfoDelegate;
    inputService->AddDragStartEvent(D(this, &CommandsSelector::OnDragStarted));
    inputService->AddDragPerformedEvent(D(this, &CommandsSelector::OnDragPerformed));
    inputService->AddDragEndEvent(D(this, &CommandsSelector::OnDragEnded));
    inputService->AddTapEvent(D(this, &CommandsSelector::OnTap));
    subscribed_ = true;
}

void CommandsSelector::OnDestroy() {
    if (!inputService || !subscribed_) return;
    using D = ITouchInputService::TouchInfoDelegate;
    // These must mirror the delegates added in Start, same object and same methods. One left
    // behind would call into a destroyed selector.
    inputService->RemoveDragStartEvent(D(this, &CommandsSelector::OnDragStarted));
    inputService->RemoveDragPerformedEvent(D(this, &CommandsSelector::OnDragPerformed));
    inputService->RemoveDragEndEvent(D(this, &CommandsSelector::OnDragEnded));
    inputService->RemoveTapEvent(D(this, &CommandsSelector::OnTap));
    subscribed_ = false;
}

// With no mode provider injected, editing counts as allowed.
bool CommandsSelector::Coding() const {
    return !modeProvider || modeProvider->CurrentMode() == GameMode::Coding;
}

VorboCoding::Coding::CodingChallengeView* CommandsSelector::View() const {
    return viewProvider ? viewProvider->Challenge() : nullptr;
}

// Walks the hits in order and returns the first whose own object carries a T. Hits without one are
// looked through, so an image lying on top doesn't hide a slot. Parents are not searched: the
// component must sit on the object that was hit.
template <class T>
T* CommandsSelector::Find(const engine::Vector2& at) const {
    if (!raycaster) return nullptr;
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::Raycast(*raycaster, at, hits);
    for (const auto& hit : hits)
        if (auto* found = hit.sceneObject ? hit.sceneObject->GetComponent<T>() : nullptr)
            return found;
    return nullptr;
}

// The first matching hint wins: for the hints X, Y, X and an arrow X the result is slot 0. The
// loop stops at the shorter list, as there may be more hints than slots.
CommandSlot* CommandsSelector::HintSlotFor(DirectionCommand direction) const {
    auto* view = View();
    if (!view) return nullptr;
    const auto& hints = view->Hints();
    for (std::size_t i = 0; i < hints.size() && i < slots.size(); ++i)
        if (hints[i] == direction) return slots[i].get();
    return nullptr;
}

void CommandsSelector::Press() {
    if (audioManager) audioManager->OnArrowPress();
}

void CommandsSelector::Release() {
    if (audioManager) audioManager->OnArrowRelease();
}

void CommandsSelector::OnDragStarted(TouchInfo& touch) {
    // A selected command doubles as the sign that a drag is under way, so a second drag can't take
    // over from the first.
    if (!Coding() || selectedCommand) return;
    // Searched where the touch began, not where the finger is now, so the arrow that was touched
    // first is the one picked up.
    CodingCommand* arrow = Find<CodingCommand>(touch.StartPos());
    if (!arrow) return;
    // A locked palette arrow is refused, whatever its images take.
    if (auto* palette = dynamic_cast<DraggableCommand*>(arrow); palette && palette->IsLocked())
        return;
    selectedCommand = arrow;
    arrow->OnBeginDrag(touch.StartPos());
    OnCommandHintLocked.Invoke(true);
    Press();
    auto* view = View();
    // The target slot pulses only if the arrow itself is hinted and the challenge has hints. It is
    // remembered so that the drop can stop that same slot.
    if (arrow->IsHintActive() && view && !view->Hints().empty())
        if (CommandSlot* slot = HintSlotFor(arrow->Direction())) {
            slot->SetHintAnimation(true);
            animatedSlot = slot;
        }
}

void CommandsSelector::OnDragPerformed(TouchInfo& touch) {
    if (!Coding() || !selectedCommand) return;
    selectedCommand->OnDrag(touch.CurrentPos());
}

// Covers placing, moving and deleting. Moving from slot 2 to slot 4 removes command 2, shows and
// adds the arrow at 4, then clears slot 2. Dropped outside the slots, a placed arrow is removed
// and not added again, which deletes it; a palette arrow changes nothing.
void CommandsSelector::OnDragEnded(TouchInfo& touch) {
    if (!Coding() || !selectedCommand) return;
    CodingCommand* arrow = selectedCommand.get();
    const int from = arrow->Index();
    // Removed before the add, so that a move never leaves the command in both places, and dropping
    // an arrow back on its own slot finds the place free.
    if (from != -1 && commandsProvider) commandsProvider->Remove(from);
    CommandSlot* target = Find<CommandSlot>(touch.CurrentPos());
    if (target) {
        target->Show(arrow->Sprite(), arrow->Direction());
        if (commandsProvider) commandsProvider->TryAdd(arrow->Direction(), target->Index());
        Press();
    } else {
        Release();
    }
    arrow->OnEndDrag();
    if (auto* placed = dynamic_cast<ReorderableCommand*>(arrow))
        if (placed->Slot() && placed->Slot() != target) placed->Slot()->Clear();
    // The hint has done its work once the arrow lands in a slot; a drop elsewhere keeps it
    // pulsing.
    if (arrow->IsHintActive() && target) arrow->SetHintAnimation(false);
    if (animatedSlot) animatedSlot->SetHintAnimation(false);
    animatedSlot = nullptr;
    // Reset after the last use of the arrow; from here on a new drag or tap is accepted.
    selectedCommand = nullptr;
    OnCommandHintLocked.Invoke(false);
}

// A tap on a slot empties it; a tap on an unlocked palette arrow fills the provider's empty slot.
// Slots are tested first. Taps during a drag are ignored, because the drag still holds an arrow
// that may be in the program.
void CommandsSelector::OnTap(TouchInfo& touch) {
    if (!Coding() || selectedCommand) return;
    if (CommandSlot* slot = Find<CommandSlot>(touch.CurrentPos())) {
        if (slot->Direction() != DirectionCommand::None) slot->Clear();
        if (commandsProvider) commandsProvider->Remove(slot->Index());
        Release();
        return;
    }
    if (!commandsProvider || !commandsProvider->HasEmptySlot()) return;
    auto* arrow = Find<DraggableCommand>(touch.CurrentPos());
    if (!arrow || arrow->IsLocked()) return;
    const int empty = commandsProvider->GetEmptySlot();
    // The index comes from the provider, not from this list, so it is checked against the slots
    // before use.
    if (empty >= 0 && empty < static_cast<int>(slots.size()) && slots[empty])
        slots[empty]->Show(arrow->Sprite(), arrow->Direction());
    commandsProvider->TryAdd(arrow->Direction(), empty);
    Press();
    if (arrow->IsHintActive()) arrow->SetHintAnimation(false);
}

// Cancels a drag when the run starts. The arrow just goes back: the program is not touched until a
// drop, so a placed arrow is still at its old index. With nothing selected, the drag end that
// follows is ignored.
void CommandsSelector::OnRun() {
    if (!selectedCommand) return;
    selectedCommand->OnEndDrag();
    selectedCommand = nullptr;
}

// ---- The window ----

void CodingCanvas::SetParts(const Parts& parts) {
    draggableAnchor = parts.draggableAnchor;
    sidePanelHolder = parts.sidePanelHolder;
    commandIndicator = parts.commandIndicator;
    runButton = parts.runButton;
    resetButton = parts.resetButton;
    allCommandSlots.assign(parts.slots.begin(), parts.slots.end());
    draggableCommands.assign(parts.arrows.begin(), parts.arrows.end());
    spriteDirections = parts.sprites;
    commandsPanel = parts.commandsPanel;
    commandPanelDecoration = parts.decoration;
}

engine::HorizontalLayoutGroup* CodingCanvas::CommandsPanel() const {
    return commandsPanel.get();
}

OnboardingFingerController* CodingCanvas::OnboardingFinger() const {
    return onboardingFinger.get();
}

void CodingCanvas::SetOnboardingFinger(OnboardingFingerController* finger) {
    onboardingFinger = finger;
}

bool CodingCanvas::FingerActive() const {
    return onboardingFinger && onboardingFinger->IsActive();
}

engine::Transform* CodingCanvas::DraggableAnchor() const {
    return draggableAnchor.get();
}
engine::Button* CodingCanvas::RunButton() const {
    return runButton.get();
}
engine::Button* CodingCanvas::ResetButton() const {
    return resetButton.get();
}
engine::Transform* CodingCanvas::CommandIndicator() const {
    return commandIndicator.get();
}

float CodingCanvas::ScaleFactor() const {
    // Falls back to 1, so offsets are used unscaled when there is no canvas.
    return canvas ? canvas->scaleFactor() : 1.0f;
}

std::string CodingCanvas::ChallengeName() const {
    auto* view = viewProvider ? viewProvider->Challenge() : nullptr;
    return view ? view->sceneObject()->name() : "(no challenge)";
}

// The first entry for the direction wins. Without an entry the error is logged and null returned,
// so callers must cope with a missing sprite; AdjustSlots skips the hint then.
engine::Sprite* CodingCanvas::SpriteOf(DirectionCommand direction, bool hint) {
    for (const auto& entry : spriteDirections)
        if (entry.direction == direction) return hint ? entry.hint.get() : entry.img.get();
    GDebug::LogError(fmt::format("[CodingCanvas] No arrow sprites for {} in {}",
                                 static_cast<int>(direction), ChallengeName()));
    return nullptr;
}

void CodingCanvas::Awake() {
    // Taken before anything slides. Later targets are computed from these origins and not from
    // current positions, so repeated hiding and showing can't drift.
    if (sidePanelHolder) sidePanelOrigin_ = sidePanelHolder->position();
    if (commandIndicator) indicatorOrigin_ = commandIndicator->position();
    if (canvas) canvas->SetWorldCamera(engine::Camera::main());
    if (runButton) {
        auto seq = engine::Tween::NewSequence();
        seq->Append(engine::TweenScale(runButton->transform(), 1.1f, 0.75f));
        if (glowingRunButton) {
            engine::Ref<engine::Image> glow = glowingRunButton;
            // Joined, so the glow fades in while the button grows. Its starting alpha is the one
            // set at this moment.
            seq->Join(engine::TweenFloat(glow->color().a, 1.0f, 0.75f, [glow](float a) {
                if (!glow) return;
                engine::Color c = glow->color();
                c.a = a;
                glow->SetColor(c);
            }));
        }
        // Yoyo plays each pass backwards after the forward one, giving 0.75 seconds up and 0.75
        // down.
        seq->SetLoops(-1, engine::LoopType::Yoyo);
        // The tween is built once and reused: it must survive being stopped, and it stays paused
        // until SetRunPulse starts it.
        seq->SetAutoKill(false);
        seq->Rewind();
        seq->Pause();
        playButtonAnimation = seq;
    }
}

// The handlers capture `this`, so the subscriptions are kept and dropped in BeforeDestroy.
void CodingCanvas::Start() {
    if (characterListener) {
        subscriptions_.push_back(
            characterListener->OnMoveFailed.Subscribe([this] { WrongCommand(); }));
        subscriptions_.push_back(
            characterListener->OnMoveSucceed.Subscribe([this] { NextCommand(); }));
    }
    if (commandsProvider) {
        subscriptions_.push_back(
            commandsProvider->OnCommandRemoved.Subscribe([this](int i) { OnCommandRemoved(i); }));
        subscriptions_.push_back(commandsProvider->OnCommandAdded.Subscribe(
            [this](DirectionCommand d, int i) { OnCommandAdded(d, i); }));
    }
}

void CodingCanvas::SetRunButtonAction(std::function<void()> action) {
    // Adds a listener and doesn't replace an earlier one; calling this twice runs both actions on
    // a click.
    if (runButton) runButton->onClick().AddListener(std::move(action));
}

void CodingCanvas::SetResetButtonAction(std::function<void()> action) {
    if (resetButton) resetButton->onClick().AddListener(std::move(action));
}

// Sets the window up for the current challenge. The slots come before the hints, as they need
// their indices and hint images before the player touches anything. Without a challenge, the board
// size is 0 and all slots are hidden.
void CodingCanvas::Prepare() {
    if (returnButtons) returnButtons->SetReturnButtonAvailability(true);
    OnRestartCurrentChallenge();
    auto* view = viewProvider ? viewProvider->Challenge() : nullptr;
    AdjustSlots(view);
    const std::vector<DirectionCommand> none;
    const auto& locked = view ? view->LockedArrows() : none;
    // An empty list leaves the arrows as they are; otherwise each arrow is set, locked if its
    // direction is in the list and open if not.
    if (!locked.empty())
        for (auto& arrow : draggableCommands)
            if (arrow)
                arrow->SetArrowAvailability(
                    std::find(locked.begin(), locked.end(), arrow->Direction()) == locked.end());
    const auto& hints = view ? view->Hints() : none;
    if (!hints.empty()) {
        // Just the first hint makes a palette arrow pulse; the others appear as images in their
        // slots.
        auto it = std::find_if(draggableCommands.begin(), draggableCommands.end(),
                               [&](const auto& a) { return a && a->Direction() == hints[0]; });
        if (it != draggableCommands.end())
            (*it)->SetHintAnimation(true);
        else
            GDebug::LogError(fmt::format("[CodingCanvas] No palette arrow for the hint {} in {}",
                                         static_cast<int>(hints[0]), ChallengeName()));
    }
}

// Shows as many slots as the board needs: with 8 slots and a board of 5, slots 0 to 4 are active
// and 5 to 7 hidden. A board larger than the list is logged, and the slots that exist are used.
void CodingCanvas::AdjustSlots(VorboCoding::Coding::CodingChallengeView* view) {
    const int n = view ? view->BoardSize() : 0;
    if (n > static_cast<int>(allCommandSlots.size()))
        GDebug::LogError(fmt::format("[CodingCanvas] {} slots for the {} of {}",
                                     allCommandSlots.size(), n, ChallengeName()));
    activeCommandSlots.clear();
    for (std::size_t i = 0; i < allCommandSlots.size(); ++i) {
        CommandSlot* slot = allCommandSlots[i].get();
        if (!slot) continue;
        const bool active = static_cast<int>(i) < n;
        slot->sceneObject()->SetActive(active);
        if (!active) continue;
        slot->Init(this, static_cast<int>(i));
        activeCommandSlots.emplace_back(slot);
        // The view can't be null here: without one the board size is 0 and no slot is active.
        const auto& hints = view->Hints();
        if (i < hints.size())
            if (engine::Sprite* hint = SpriteOf(hints[i], true)) slot->ShowHint(hint);
    }
    // The selector must sit on the same object as the canvas. It gets the active slots alone, so
    // taps and hints can't reach hidden ones.
    if (auto* selector = GetComponent<CommandsSelector>()) selector->SetSlots(activeCommandSlots);
    // A height of 0 gives 2.0, which keeps the normal layout. At 1024 by 768 the ratio is 1.33,
    // below 1.7, so a board of 6 loses the decoration and left padding to gain room; at 1920 by
    // 1080 it is 1.78 and nothing changes.
    const float ratio = engine::Screen::height() > 0
                            ? static_cast<float>(engine::Screen::width()) /
                                  static_cast<float>(engine::Screen::height())
                            : 2.0f;
    if (ratio < kShortScreen && n > kSlotsOnAShortScreen) {
        if (commandPanelDecoration) commandPanelDecoration->SetActive(false);
        if (commandsPanel) {
            auto padding = commandsPanel->padding();
            padding.m_Left = 0;
            commandsPanel->SetPadding(padding);
        }
    }
}

void CodingCanvas::OnRestartCurrentChallenge() {
    ShowObject(runButton.get(), true);
    ShowObject(resetButton.get(), false);
    // One before the first slot, because NextCommand increments before it looks.
    currentInstructionIndex = -1;
    if (runButton) runButton->SetInteractable(true);
    StopIndicator();
    // Shake clears this flag at its end, but a stopped coroutine never gets there. Left set, it
    // would shake the indicator after the first correct move.
    wrongCommand = false;
}

void CodingCanvas::OnCommandAdded(DirectionCommand direction, int index) {
    // Slots may be fewer than the provider's indices, so an index outside the list is skipped, not
    // read.
    if (index >= 0 && index < static_cast<int>(activeCommandSlots.size()))
        if (auto* slot = activeCommandSlots[static_cast<std::size_t>(index)].get())
            slot->Show(SpriteOf(direction, false), direction);
    if (runButton) runButton->SetInteractable(true);
    if (commandsProvider && commandsProvider->HasEnoughArrowsToCompleteChallenge())
        SetRunPulse(true);
}

// Updates the run button alone; the slot is cleared by whoever removed the command. With the
// program empty the button can't be pressed, until OnCommandAdded enables it again.
void CodingCanvas::OnCommandRemoved(int) {
    if (!commandsProvider) return;
    if (!commandsProvider->HasEnoughArrowsToCompleteChallenge()) SetRunPulse(false);
    if (commandsProvider->IsEmpty() && runButton) runButton->SetInteractable(false);
}

void CodingCanvas::SetRunPulse(bool on) {
    runPulseOn_ = on;
    if (FingerActive()) onboardingFinger->SetOnPlayButton(on);
    if (!playButtonAnimation) return;
    if (on) {
        playButtonAnimation->Play();
    } else {
        // Rewinding restores the button's size and glow; a pause alone would freeze them in
        // mid-pulse.
        playButtonAnimation->Rewind();
        playButtonAnimation->Pause();
    }
}

void CodingCanvas::SetSidePanelAvailability(bool shown) {
    if (!sidePanelHolder) return;
    // A slide still in progress is dropped, and the new one starts from wherever the panel is now.
    // The target is absolute, so calls in quick succession still end in the right place.
    Stop(sideSlide_);
    const engine::Vector3 to =
        shown ? sidePanelOrigin_
              : sidePanelOrigin_ + engine::Vector3{ScaleFactor() * kSidePanelWidth, 0, 0};
    sideSlide_ = engine::TweenMove(sidePanelHolder.get(), to, sideHideDuration);
}

void CodingCanvas::OnRun() {
    // Comes before the finger is stopped, since SetRunPulse informs the finger only while it is
    // active.
    SetRunPulse(false);
    ShowObject(runButton.get(), false);
    ShowObject(resetButton.get(), true);
    // Reset replaces run at once but can't be pressed for 0.65 seconds, until the callback below
    // enables it.
    if (resetButton) resetButton->SetInteractable(false);
    SetSidePanelAvailability(false);
    if (auto* selector = GetComponent<CommandsSelector>()) selector->OnRun();
    if (FingerActive()) onboardingFinger->Stop();
    Stop(resetDelay_);
    engine::Ref<engine::Button> reset = resetButton;
    auto seq = engine::Tween::NewSequence();
    seq->AppendInterval(kResetDelay);
    seq->AppendCallback([reset] {
        if (reset) reset->SetInteractable(true);
    });
    resetDelay_ = seq;
}

void CodingCanvas::StopIndicator() {
    // Stops a slide or a shake alike, as both are kept in the same handle.
    if (indicatorRoutine_.running()) StopCoroutine(indicatorRoutine_);
}

// Brings back the panels, which a completed challenge hides, and empties the slots. The provider's
// list and the instruction index are not touched here; the index is reset by
// OnRestartCurrentChallenge.
void CodingCanvas::OnReset() {
    ShowObject(sidePanel.get(), true);
    ShowObject(bottomPanel.get(), true);
    SetSidePanelAvailability(true);
    StopIndicator();
    if (commandIndicator) commandIndicator->SetPosition(indicatorOrigin_);
    for (auto& slot : activeCommandSlots)
        if (slot) slot->Clear();
    // Without this, a delay left from OnRun could enable the reset button after it is disabled
    // below.
    Stop(resetDelay_);
    if (runButton) runButton->SetInteractable(false);
    if (resetButton) resetButton->SetInteractable(false);
}

void CodingCanvas::OnChallengeCompleted() {
    if (returnButtons) returnButtons->SetReturnButtonAvailability(false);
    auto* view = viewProvider ? viewProvider->Challenge() : nullptr;
    // Undoes the locks that Prepare set, so they don't carry over to a later challenge whose own
    // list is empty.
    if (view && !view->LockedArrows().empty())
        for (auto& arrow : draggableCommands)
            if (arrow) {
                arrow->SetHintAnimation(false);
                arrow->SetArrowAvailability(true);
            }
    StopIndicator();
    if (commandIndicator) commandIndicator->SetPosition(indicatorOrigin_);
    ShowObject(sidePanel.get(), false);
    ShowObject(bottomPanel.get(), false);
    Stop(resetDelay_);
    if (resetButton) resetButton->SetInteractable(false);
}

// While the onboarding finger is active it gives the hint in place of the arrows. Otherwise the
// arrows pulse one after another, with delays of 0.15, 0.30, 0.45 seconds and so on; a missing
// arrow takes no place in the count.
void CodingCanvas::ShowInactionHint() {
    if (FingerActive()) {
        onboardingFinger->ShowHint();
        return;
    }
    int place = 0;
    for (auto& arrow : draggableCommands)
        if (arrow) arrow->PlayInactionHint(0.15f * static_cast<float>(++place));
}

// Moves the indicator to the next filled slot. With an arrow in slots 0 and 2 and slot 1 empty,
// the index goes from 0 past 1 to 2. Past the last slot the indicator stays where it is.
void CodingCanvas::NextCommand() {
    ++currentInstructionIndex;
    const int n = static_cast<int>(activeCommandSlots.size());
    while (currentInstructionIndex < n &&
           activeCommandSlots[static_cast<std::size_t>(currentInstructionIndex)]->Direction() ==
               DirectionCommand::None)
        ++currentInstructionIndex;
    if (currentInstructionIndex >= n || !commandIndicator) return;
    // Starts at the present position, so a step that comes before the last slide is over continues
    // without a jump. Only x changes.
    const engine::Vector3 from = commandIndicator->position();
    const float x = activeCommandSlots[static_cast<std::size_t>(currentInstructionIndex)]
                        ->transform()
                        ->position()
                        .x;
    StopIndicator();
    indicatorRoutine_ =
        StartCoroutine(Slide(from, {x, from.y, from.z}, commandIndicatorDuration, [this] {
            // Runs when the slide arrives. The shake takes over the handle, so StopIndicator can
            // stop it too.
            if (wrongCommand)
                indicatorRoutine_ = StartCoroutine(Shake(commandIndicator->position()));
        }));
}

// The failed move still belongs to the next command, so the indicator first slides to it; the flag
// then makes it shake there.
void CodingCanvas::WrongCommand() {
    wrongCommand = true;
    NextCommand();
}

// The arguments are taken by value because the coroutine outlives the call that started it.
engine::Routine CodingCanvas::Slide(engine::Vector3 from, engine::Vector3 to, float duration,
                                    std::function<void()> after) {
    float t = 0;
    while (true) {
        // Tested before the position is written, so the last pass still places the indicator
        // exactly on `to`: a t of 1.1 is clamped to 1, then the loop ends. A duration of 0 arrives
        // one frame later.
        const bool arrived = t >= 1;
        commandIndicator->SetPosition(engine::Vector3::Lerp(from, to, std::clamp(t, 0.0f, 1.0f)));
        if (arrived) break;
        co_await engine::NextFrame{};
        t += duration > 0 ? engine::Time::deltaTime() / duration : 1.0f;
    }
    if (after) after();
}

engine::Routine CodingCanvas::Shake(engine::Vector3 from) {
    float t = 0;
    while (t < 1) {
        // The curve gives the sideways offset over a t from 0 to 1, and the canvas scale keeps the
        // shake in proportion to the window.
        const float offset = shakeIntensity * ScaleFactor() * wrongCommandCurve.Evaluate(t);
        commandIndicator->SetPosition(from + engine::Vector3::right() * offset);
        co_await engine::NextFrame{};
        t += shakeDuration > 0 ? engine::Time::deltaTime() / shakeDuration : 1.0f;
    }
    wrongCommand = false;
}

void CodingCanvas::BeforeDestroy() {
    MiniGames::UiWindow::BeforeDestroy();
    if (returnButtons) returnButtons->SetReturnButtonAvailability(false);
    // Dropped so that no event reaches the window while it goes away; the handlers hold a bare
    // `this`.
    subscriptions_.clear();
    Stop(playButtonAnimation);
    Stop(sideSlide_);
    Stop(resetDelay_);
}

}  // namespace Game::Levels::Activities::VorboCoding::Ui::Coding

namespace ed = Game::Levels::Activities::VorboCoding::Ui::Coding;

// The quoted field names are separate from the member names: "DraggableAnchor" and
// "OnboardingFinger" differ from their members in case, so a renamed member must keep its quoted
// name. Services are injected as optional, which is why the code above tests them before use.
// Members not listed, such as the home position or the running tweens, are set at run time.
ENGINE_REGISTER(ed::ArrowSprites, void, "Game.Levels.Activities.VorboCoding.Ui.Coding.ArrowSprites",
                t.Field("direction", &ed::ArrowSprites::direction);
                t.Field("img", &ed::ArrowSprites::img); t.Field("hint", &ed::ArrowSprites::hint))
ENGINE_REGISTER(ed::CodingCommand, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Ui.Coding.CodingCommand",
                t.Field("direction", &ed::CodingCommand::direction);
                t.Field("image", &ed::CodingCommand::image))
ENGINE_REGISTER(ed::DraggableCommand, ed::CodingCommand,
                "Game.Levels.Activities.VorboCoding.Ui.Coding.DraggableCommand",
                t.Field("command", &ed::DraggableCommand::command);
                t.Field("lockedCommand", &ed::DraggableCommand::lockedCommand))
ENGINE_REGISTER(ed::ReorderableCommand, ed::CodingCommand,
                "Game.Levels.Activities.VorboCoding.Ui.Coding.ReorderableCommand",
                t.Field("slot", &ed::ReorderableCommand::slot))
ENGINE_REGISTER(ed::CommandSlot, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Ui.Coding.CommandSlot",
                t.Field("currentCommandImage", &ed::CommandSlot::currentCommandImage);
                t.Field("hintImage", &ed::CommandSlot::hintImage))
ENGINE_REGISTER(ed::CommandsSelector, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Ui.Coding.CommandsSelector",
                t.InjectOptional("viewProvider", &ed::CommandsSelector::viewProvider);
                t.InjectOptional("inputService", &ed::CommandsSelector::inputService);
                t.InjectOptional("modeProvider", &ed::CommandsSelector::modeProvider);
                t.InjectOptional("commandsProvider", &ed::CommandsSelector::commandsProvider);
                t.InjectOptional("audioManager", &ed::CommandsSelector::audioManager);
                t.Field("raycaster", &ed::CommandsSelector::raycaster);
                t.Field("slots", &ed::CommandsSelector::slots))
ENGINE_REGISTER(ed::CodingCanvas, Game::Levels::MiniGames::UiWindow,
                "Game.Levels.Activities.VorboCoding.Ui.Coding.CodingCanvas",
                t.InjectOptional("returnButtons", &ed::CodingCanvas::returnButtons);
                t.InjectOptional("commandsProvider", &ed::CodingCanvas::commandsProvider);
                t.InjectOptional("characterListener", &ed::CodingCanvas::characterListener);
                t.InjectOptional("viewProvider", &ed::CodingCanvas::viewProvider);
                t.Field("DraggableAnchor", &ed::CodingCanvas::draggableAnchor);
                t.Field("spriteDirections", &ed::CodingCanvas::spriteDirections);
                t.Field("sidePanel", &ed::CodingCanvas::sidePanel);
                t.Field("sidePanelHolder", &ed::CodingCanvas::sidePanelHolder);
                t.Field("sideHideDuration", &ed::CodingCanvas::sideHideDuration);
                t.Field("bottomPanel", &ed::CodingCanvas::bottomPanel);
                t.Field("commandIndicator", &ed::CodingCanvas::commandIndicator);
                t.Field("commandIndicatorDuration", &ed::CodingCanvas::commandIndicatorDuration);
                t.Field("shakeDuration", &ed::CodingCanvas::shakeDuration);
                t.Field("shakeIntensity", &ed::CodingCanvas::shakeIntensity);
                t.Field("wrongCommandCurve", &ed::CodingCanvas::wrongCommandCurve);
                t.Field("commandsPanel", &ed::CodingCanvas::commandsPanel);
                t.Field("commandPanelDecoration", &ed::CodingCanvas::commandPanelDecoration);
                t.Field("runButton", &ed::CodingCanvas::runButton);
                t.Field("glowingRunButton", &ed::CodingCanvas::glowingRunButton);
                t.Field("resetButton", &ed::CodingCanvas::resetButton);
                t.Field("canvas", &ed::CodingCanvas::canvas);
                t.Field("allCommandSlots", &ed::CodingCanvas::allCommandSlots);
                t.Field("draggableCommands", &ed::CodingCanvas::draggableCommands);
                t.Field("OnboardingFinger", &ed::CodingCanvas::onboardingFinger))
