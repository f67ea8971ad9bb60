/*
 * Routes a canvas game between its menu and its rounds. Start enters the menu through the Init
 * method of the game's variant; after that the Start methods begin a round and the GoTo methods
 * come back from one. They all go through SetActiveScreen before they call StartGame or raise an
 * event, so the screen or listener that is told already sees the new active and previous screens.
 * The requires clauses give each game its own set of methods, while both games share the same
 * screen fields.
 */
#pragma once
// A canvas game's screen switcher: owns the menu screen and the three game screens, shows one
// game screen at a time, hands a round's start to its screen, and tells the menu controller of
// returns to the menu and of the first entry. When created it asks for 60 frames per second and
// publishes itself as the world's `_pInstance`; when first started it enters the menu.
//
// What the game's screens give it: shapes Screen1.StartGame() and StartGame(const std::string&),
// Screen2.StartGame(const SymbolData*), Screen3.StartGame(const std::string&); counting
// Screen1.StartGame() and StartGame(int), Screen2.StartGame(const SymbolData*, Vorbo, int),
// Screen3.StartGame().
#include <string>

#include "activities/shapes_counting/kit/kit_game.h"
#include "activities/shapes_counting/kit/screen_base.h"
#include "activities/shapes_counting/kit/world_instance.h"
#include "engine/app/application.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::ShapesCounting::Kit {

template <class G>
class GameFlow : public engine::GameBehaviour {
    ENGINE_OBJECT(GameFlow, engine::GameBehaviour)
public:
    using Screen = ScreenBase<G>;
    using SymbolData = typename G::SymbolData;
    using Vorbo = typename G::Vorbo;

    static GameFlow* _pInstance();

    // Raised after every return to the menu, with whether the round was completed.
    engine::Event<bool> OnExitToSubMenu;
    // Raised once, when the menu is first shown.
    engine::Event<> OnEnterSubMenuForTheFirstTime;

    void SetActiveScreen(Screen* screen);
    Screen* activeScreen() const { return _activeScreen.get(); }
    Screen* previousScreen() const { return _previousScreen.get(); }

    // --- the shapes game ---
    void InitShapesSubMenu() requires IsShapes<G>;
    void GoToShapesSubMenu(bool isSuccessful) requires IsShapes<G>;
    void Start_Round1() requires IsShapes<G>;
    void Start_Round1(const std::string& symbolName) requires IsShapes<G>;
    void Start_Round2(const SymbolData* symbol) requires IsShapes<G>;
    void Start_Round3(const std::string& symbolName) requires IsShapes<G>;

    // --- the counting game ---
    void InitCountingSubMenu() requires IsCounting<G>;
    void GoToCountingSubMenu(bool isSuccessful) requires IsCounting<G>;
    void StartMinigame1_Round1() requires IsCounting<G>;
    void StartMinigame1_Round1(int pressedNumber) requires IsCounting<G>;
    void StartMinigame1_Round2(const SymbolData* symbol, Vorbo vorbo,
                               int numSymbolsToCount) requires IsCounting<G>;
    void StartMinigame2() requires IsCounting<G>;
    bool HasReturnedFromMinigame() const requires IsCounting<G>;

    typename G::MenuScreen* screenMainMenu() const { return _screenMainMenu.get(); }
    typename G::Screen1* screen1() const { return _screen1.get(); }
    typename G::Screen2* screen2() const { return _screen2.get(); }
    typename G::Screen3* screen3() const { return _screen3.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<GameFlow>& t);

protected:
    // Scene references: the menu and the game screens in field order (shapes _screenRound1..3,
    // counting _screenMinigame1Round1, _screenMinigame1Round2, _screenMinigame2).
    engine::Ref<typename G::MenuScreen> _screenMainMenu;
    engine::Ref<typename G::Screen1> _screen1;
    engine::Ref<typename G::Screen2> _screen2;
    engine::Ref<typename G::Screen3> _screen3;
    // Null until the first SetActiveScreen call; it can hold the menu as well as a game screen.
    engine::Ref<Screen> _activeScreen;
    // One step of history, overwritten by each SetActiveScreen call, even one that names the same
    // screen again.
    engine::Ref<Screen> _previousScreen;
};

// --- definitions ---

CANVAS_KIT_TYPE(GameFlow, engine::GameBehaviour, "GameFlow")

template <class G>
void GameFlow<G>::Describe(engine::TypeBuilder<GameFlow>& t) {
    t.Field("_screenMainMenu", &GameFlow::_screenMainMenu);
    // The same three members are registered under different names for each game. The branch must
    // be `if constexpr`, because the methods of the other game fail their requires clause and
    // could not be named here.
    if constexpr (IsShapes<G>) {
        t.Field("_screenRound1", &GameFlow::_screen1);
        t.Field("_screenRound2", &GameFlow::_screen2);
        t.Field("_screenRound3", &GameFlow::_screen3);
        t.Method("InitShapesSubMenu", &GameFlow::InitShapesSubMenu);
        t.Method("GoToShapesSubMenu", &GameFlow::GoToShapesSubMenu, {{"isSuccessful"}});
        // The cast picks the overload without arguments; the one taking a symbol name is not
        // registered.
        t.Method("Start_Round1", static_cast<void (GameFlow::*)()>(&GameFlow::Start_Round1));
    } else {
        t.Field("_screenMinigame1Round1", &GameFlow::_screen1);
        t.Field("_screenMinigame1Round2", &GameFlow::_screen2);
        t.Field("_screenMinigame2", &GameFlow::_screen3);
        t.Method("InitCountingSubMenu", &GameFlow::InitCountingSubMenu);
        t.Method("GoToCountingSubMenu", &GameFlow::GoToCountingSubMenu, {{"isSuccessful"}});
        // As with the shapes round, the cast selects the overload without arguments, not the one
        // taking a pressed number.
        t.Method("StartMinigame1_Round1",
                 static_cast<void (GameFlow::*)()>(&GameFlow::StartMinigame1_Round1));
        t.Method("StartMinigame2", &GameFlow::StartMinigame2);
    }
}

template <class G>
GameFlow<G>* GameFlow<G>::_pInstance() {
    return WorldInstance<GameFlow>::Get();
}

template <class G>
void GameFlow<G>::Awake() {
    engine::Application::SetTargetFrameRate(60);
    // Publishing in Awake makes the instance available before this object's Start raises the first
    // event; OnDestroy withdraws it again.
    WorldInstance<GameFlow>::Publish(this);
}

template <class G>
void GameFlow<G>::Start() {
    // Chosen at compile time, since only one of the two Init methods exists for a given game.
    if constexpr (IsShapes<G>)
        InitShapesSubMenu();
    else
        InitCountingSubMenu();
}

template <class G>
void GameFlow<G>::OnDestroy() {
    WorldInstance<GameFlow>::Withdraw(this);
}

// Switches the outgoing screen off, shifts the history by one, then sets each game screen on or
// off. Passing the screen that is already active switches it off and on again and makes it its own
// predecessor. Passing null leaves no active screen and all the game screens off.
template <class G>
void GameFlow<G>::SetActiveScreen(Screen* screen) {
    if (Screen* active = _activeScreen.get()) active->sceneObject()->SetActive(false);
    // This must come before `_activeScreen` is overwritten, or the outgoing screen would be lost.
    _previousScreen = _activeScreen;
    _activeScreen = screen;
    // Only the game screens are listed, so when the menu is passed none of them matches and all
    // three go inactive. Unassigned references are skipped.
    Screen* games[] = {_screen1.get(), _screen2.get(), _screen3.get()};
    for (Screen* s : games)
        if (s) s->sceneObject()->SetActive(s == screen);
}

template <class G>
void GameFlow<G>::InitShapesSubMenu() requires IsShapes<G> {
    SetActiveScreen(_screenMainMenu.get());
    // Raised from Start, so a listener has to subscribe before then to hear it.
    OnEnterSubMenuForTheFirstTime.Invoke();
}

template <class G>
void GameFlow<G>::GoToShapesSubMenu(bool isSuccessful) requires IsShapes<G> {
    // A world without an audio manager skips the sound and still changes screen.
    if (auto* audio = G::AudioManager::_pInstance()) audio->Play_ButtonPressAndRelease();
    SetActiveScreen(_screenMainMenu.get());
    // Raised last, so listeners find the menu already active and the finished round in
    // previousScreen().
    OnExitToSubMenu.Invoke(isSuccessful);
}

template <class G>
void GameFlow<G>::Start_Round1() requires IsShapes<G> {
    // The screen is activated before StartGame, so the round begins on an object that is already
    // switched on. With an unassigned screen the switch still happens and no round starts.
    SetActiveScreen(_screen1.get());
    if (auto* s = _screen1.get()) s->StartGame();
}

template <class G>
void GameFlow<G>::Start_Round1(const std::string& symbolName) requires IsShapes<G> {
    SetActiveScreen(_screen1.get());
    if (auto* s = _screen1.get()) s->StartGame(symbolName);
}

template <class G>
void GameFlow<G>::Start_Round2(const SymbolData* symbol) requires IsShapes<G> {
    SetActiveScreen(_screen2.get());
    if (auto* s = _screen2.get()) s->StartGame(symbol);
}

template <class G>
void GameFlow<G>::Start_Round3(const std::string& symbolName) requires IsShapes<G> {
    SetActiveScreen(_screen3.get());
    if (auto* s = _screen3.get()) s->StartGame(symbolName);
}

template <class G>
void GameFlow<G>::InitCountingSubMenu() requires IsCounting<G> {
    // Despite its name, this music belongs to the menu: both ways into the counting menu start it,
    // and each counting Start method stops it.
    if (auto* audio = G::AudioManager::_pInstance()) audio->PlayMusic_InGame();
    SetActiveScreen(_screenMainMenu.get());
    OnEnterSubMenuForTheFirstTime.Invoke();
}

template <class G>
void GameFlow<G>::GoToCountingSubMenu(bool isSuccessful) requires IsCounting<G> {
    if (auto* audio = G::AudioManager::_pInstance()) audio->PlayMusic_InGame();
    SetActiveScreen(_screenMainMenu.get());
    // The switch has already been made here, so a listener can call HasReturnedFromMinigame and
    // get the answer for the round just left.
    OnExitToSubMenu.Invoke(isSuccessful);
}

template <class G>
void GameFlow<G>::StartMinigame1_Round1() requires IsCounting<G> {
    if (auto* audio = G::AudioManager::_pInstance()) audio->StopMusic();
    SetActiveScreen(_screen1.get());
    if (auto* s = _screen1.get()) s->StartGame();
}

template <class G>
void GameFlow<G>::StartMinigame1_Round1(int pressedNumber) requires IsCounting<G> {
    if (auto* audio = G::AudioManager::_pInstance()) audio->StopMusic();
    SetActiveScreen(_screen1.get());
    if (auto* s = _screen1.get()) s->StartGame(pressedNumber);
}

template <class G>
void GameFlow<G>::StartMinigame1_Round2(const SymbolData* symbol, Vorbo vorbo,
                                        int numSymbolsToCount) requires IsCounting<G> {
    // The music is stopped before the switch, so it is already off when the screen's StartGame
    // runs.
    if (auto* audio = G::AudioManager::_pInstance()) audio->StopMusic();
    SetActiveScreen(_screen2.get());
    if (auto* s = _screen2.get()) s->StartGame(symbol, vorbo, numSymbolsToCount);
}

template <class G>
void GameFlow<G>::StartMinigame2() requires IsCounting<G> {
    if (auto* audio = G::AudioManager::_pInstance()) audio->StopMusic();
    SetActiveScreen(_screen3.get());
    if (auto* s = _screen3.get()) s->StartGame();
}

// Looks at the previous screen alone, not at the active one. After menu, minigame 2, menu it is
// true; once a round is started from that menu, the previous screen is the menu and it turns
// false.
template <class G>
bool GameFlow<G>::HasReturnedFromMinigame() const requires IsCounting<G> {
    // The first test matters when both references are empty, as two null pointers would otherwise
    // compare equal. The cast brings the third screen to the base type in which the history is
    // kept.
    return _previousScreen && _previousScreen.get() == static_cast<Screen*>(_screen3.get());
}
}  // namespace Tamblin::Activities::ShapesCounting::Kit
