/*
 * Runs the shapes menu around the rounds. A tap on a shape button plays a short punch, then hides
 * the menu and starts round 1 through gameFlow. The exit event from gameFlow brings the menu back,
 * refreshes the button pictures from the save data and lets the heroes celebrate or wave. ShowMenu
 * is the one switch between menu and round, and it also locks the heroes' taps while a round is
 * on.
 */
#include "activities/shapes_counting/shapes/shapes_controller.h"

#include "activities/shapes_counting/shapes/audio_manager.h"
#include "activities/shapes_counting/shapes/data/game_data.h"
#include "activities/shapes_counting/shapes/data/save_data.h"
#include "activities/shapes_counting/shapes/screens/screen_round1.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/content/field_codec.h"
#include "engine/random/random.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/image.h"
#include "interaction/actors/actor.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"

namespace Tamblin::Activities::Shapes::Scripts {

using Data::GameData;
using Data::SaveData;

namespace {
// The button must not be null. Its target graphic is preferred when that is an image; otherwise
// the image on the button's own object is used, which may be null.
engine::Image* ButtonImage(engine::Button* button) {
    if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic())) return image;
    return button->sceneObject()->GetComponent<engine::Image>();
}
}  // namespace

void ShapesController::Awake() {
    // Without gameFlow the menu still shows its buttons and greets, but it hears no entry or exit
    // events.
    if (!gameFlow) return;
    engine::Ref<ShapesController> self = this;
    // The handlers hold a Ref and test it, so an event that arrives after the controller is gone
    // does nothing.
    exitSubscription = gameFlow->OnExitToSubMenu.Subscribe([self](bool success) {
        if (self) self->HandleExitToSubMenu(success);
    });
    firstEntrySubscription = gameFlow->OnEnterSubMenuForTheFirstTime.Subscribe([self] {
        if (self) self->HandleSubmenuFirstLoad();
    });
}

void ShapesController::Start() {
    ActivateAccesibleShapes();
    if (gameBackground) gameBackground->SetActive(false);
    // The greeting is delayed, so the party and camera are checked when it runs, not here.
    StartCoroutine(Utils::DoAfter(kGreetDelay, [self = engine::Ref<ShapesController>(this)] {
        if (self) self->VorbosGreetUser();
    }));
}

void ShapesController::OnDestroy() {
    exitSubscription = {};
    firstEntrySubscription = {};
}

// Locks or unlocks tapping on each hero of the party. A hero without an actor, or without a tap
// performer that can be locked, is skipped.
void ShapesController::SetHeroTapsLocked(bool locked) const {
    if (!characterParty) return;
    for (auto* hero : characterParty->Characters()) {
        auto* actor = hero ? hero->Actor() : nullptr;
        auto* tap =
            actor ? actor->GetPerformer<::Game::Interaction::Performers::ITappable>() : nullptr;
        // Locking belongs to another interface than tapping, so the cast asks the same object for
        // it and gives null when it has none.
        auto* performer = dynamic_cast<::Game::Interaction::Performers::IActionPerformer*>(tap);
        if (!performer) continue;
        if (locked)
            performer->Lock();
        else
            performer->Unlock();
    }
}

// The menu and home button always take the opposite state to the game background and back button.
// Showing the menu unlocks the heroes even if no round had locked them, as on the first entry.
void ShapesController::ShowMenu(bool isVisible) {
    if (menu) menu->SetActive(isVisible);
    if (homeButton) homeButton->SetActive(isVisible);
    if (gameBackground) gameBackground->SetActive(!isVisible);
    if (backButton) backButton->SetActive(!isVisible);
    SetHeroTapsLocked(!isVisible);
}

// Makes every button tappable, then gives completed shapes one of their picture variants. Shapes
// not yet completed keep the sprite they have, and so do all of them when the game or save data is
// absent.
void ShapesController::ActivateAccesibleShapes() {
    for (const auto& button : shapeButtons)
        if (button) button->SetInteractable(true);
    const GameData* data = GameData::_pInstance();
    const SaveData* save = SaveData::_pInstance();
    if (!data || !save) return;

    auto completedSymbol = [&](engine::Button* button) -> const Data::SymbolData* {
        // The button object's name doubles as the shape's key in the save and the game data, so
        // renaming the object in the scene cuts it off from both.
        const std::string& name = button->sceneObject()->name();
        return save->IsShapeComplete(name) ? data->GetShapeSymbol(name) : nullptr;
    };
    std::size_t count = 0;
    bool anyComplete = false;
    for (const auto& button : shapeButtons)
        if (button)
            if (const auto* symbol = completedSymbol(button.get())) {
                anyComplete = true;
                // Each completed shape overwrites the count, so the last one in button order sets
                // the range of the draw.
                count = symbol->_pSymbol().size();
            }
    if (!anyComplete || count == 0) return;
    // One index for all; a shape with fewer variants wraps at its own count.
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
    for (const auto& button : shapeButtons) {
        if (!button) continue;
        const auto* symbol = completedSymbol(button.get());
        if (!symbol || symbol->_pSymbol().empty()) continue;
        // If the count was 3 and the draw is 2, a shape with two variants shows 2 % 2 = 0, its
        // first.
        if (engine::Image* image = ButtonImage(button.get()))
            image->SetSprite(symbol->_pSymbol()[index % symbol->_pSymbol().size()].get());
    }
}

// Has the heroes wave towards the main camera, and so at the child. It does nothing without a
// party or camera, and heroes without an animation component are passed over.
void ShapesController::VorbosGreetUser() {
    if (!characterParty || !cameraSystem || !cameraSystem->MainCamera()) return;
    engine::Transform* target = cameraSystem->MainCamera()->transform();
    for (auto* hero : characterParty->Characters())
        if (hero && hero->Animation()) hero->Animation()->WaveAt(target);
}

void ShapesController::ReactUIButtonToTap(engine::SceneObject* buttonPressed,
                                          std::function<void()> onCompleteAction) {
    // One flag serves all the buttons, so while one is punching, a tap on it or any other is
    // dropped and its action never runs.
    if (isButtonAnimating || !buttonPressed) return;
    isButtonAnimating = true;
    if (auto* audio = AudioManager::_pInstance()) audio->Play_ButtonPressAndRelease();
    engine::Transform* target = buttonPressed->transform();
    // Ends tweens already running on the button, so that they do not fight with the punch over its
    // scale.
    engine::TweenKill(target);
    // The punch is a tenth of the current scale, so a button at scale 2 is punched by 0.2.
    auto punch = engine::TweenPunchScale(target, target->localScale() * 0.1f, kPunchSeconds, 10, 1);
    punch->SetEase(engine::Ease::OutCubic);
    punch->OnComplete(
        [self = engine::Ref<ShapesController>(this), action = std::move(onCompleteAction)] {
            // The action runs before the flag is cleared, so a tap made from within it is still
            // ignored. It runs even if the controller is gone, so an action that uses the
            // controller must check for that itself, as OpenActivity1 does.
            if (action) action();
            if (self) self->isButtonAnimating = false;
        });
}

// The button's name is taken at the tap and, after the punch, picks both the spoken name and the
// round's shape. The voice drawn here is separate from the one Screen_Round1::StartGame draws for
// the round.
void ShapesController::OpenActivity1(engine::SceneObject* buttonPressed) {
    if (!buttonPressed) return;
    ReactUIButtonToTap(buttonPressed,
                       [self = engine::Ref<ShapesController>(this), shape = buttonPressed->name()] {
                           if (!self) return;
                           if (auto* data = GameData::_pInstance())
                               if (auto* audio = AudioManager::_pInstance())
                                   audio->Play_ShapeVO(data->GetRandomVorbo(), shape, 0);
                           // Hidden first: a round that cannot start goes straight back to the
                           // menu.
                           self->ShowMenu(false);
                           if (self->gameFlow) self->gameFlow->Start_Round1(shape);
                       });
}

// Opens the menu as on a return from a round, but starts no greeting of its own.
void ShapesController::HandleSubmenuFirstLoad() {
    ShowMenu(true);
    ActivateAccesibleShapes();
}

void ShapesController::HandleExitToSubMenu(bool success) {
    ShowMenu(true);
    // Refreshed on each return because the round may just have completed another shape, which now
    // gets a variant picture.
    ActivateAccesibleShapes();
    StartCoroutine(
        Utils::DoAfter(kGreetDelay, [self = engine::Ref<ShapesController>(this), success] {
            if (!self) return;
            // A success without a party does nothing; only a round left without success leads to
            // the wave.
            if (success && self->characterParty)
                self->characterParty->AllVorbosCelebrate(
                    nullptr, ::Tamblin::Levels::Activities::CelebrationKind::Medium);
            else if (!success)
                self->VorbosGreetUser();
        }));
}

}  // namespace Tamblin::Activities::Shapes::Scripts

namespace sh = Tamblin::Activities::Shapes::Scripts;
using Menu = sh::ShapesController;
// The camera system and the party are injected, while the other members are plain registered
// fields. OpenActivity1 and ShowMenu are registered by name too, so a rename in C++ leaves those
// keys as they are.
ENGINE_REGISTER(Menu, engine::GameBehaviour, "Tamblin.Activities.Shapes.Scripts.ShapesController",
                t.Field("gameFlow", &Menu::gameFlow);
                t.Field("menu", &Menu::menu); t.Field("homeButton", &Menu::homeButton);
                t.Field("backButton", &Menu::backButton);
                t.Field("shapeButtons", &Menu::shapeButtons);
                t.Field("gameBackground", &Menu::gameBackground);
                t.Inject("cameraSystem", &Menu::cameraSystem);
                t.Inject("characterParty", &Menu::characterParty);
                t.Method("OpenActivity1", &Menu::OpenActivity1);
                t.Method("ShowMenu", &Menu::ShowMenu))
