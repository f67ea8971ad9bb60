/*
 * Supplies the types that the kit's templates take from a game, together with fakes that write
 * down what they are asked to do. A test reads the recorded lines back from KitAudio and from the
 * screens' `starts`. The audio and data objects publish themselves when they awake, and
 * `_pInstance` finds them from then until they are destroyed. SetField and the clip makers stand
 * in for what a scene or content file would provide.
 */
#pragma once
// Two small games over the canvas kit, one of each variant, so the kit is tested on its own:
// an audio manager and data that record what the kit asks of them, a plain symbol, and screens
// that record their starts.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "activities/shapes_counting/kit/kit_types.h"
#include "activities/shapes_counting/kit/world_instance.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace kittest {

namespace kit = Tamblin::Activities::ShapesCounting::Kit;

// The name doubles as the symbol's identity in the screens' records. The sprites stay unset until
// a test assigns them.
struct Symbol {
    explicit Symbol(std::string n = {}) : name(std::move(n)) {}
    std::string name;
    engine::Ref<engine::Sprite> silhouette;
    engine::Ref<engine::Sprite> picture;
};

// The values are written out because CountingScreen records a Vorbo as its number.
enum class Vorbo { Zinni = 0, Bunjo = 1, Pibbo = 2 };

// Every request as one line: "PanelSlide", "Pop 1.25", "Confetti 0.3".
class KitAudio : public engine::GameBehaviour {
    ENGINE_OBJECT(KitAudio, engine::GameBehaviour)
public:
    static KitAudio* _pInstance() { return kit::WorldInstance<KitAudio>::Get(); }
    // The object has to be awake before kit code asks for the instance, so a test adds it ahead of
    // what it exercises.
    void Awake() override { kit::WorldInstance<KitAudio>::Publish(this); }
    void OnDestroy() override { kit::WorldInstance<KitAudio>::Withdraw(this); }

    // Lines stay in call order and nothing here clears them, so a test that wants only later calls
    // clears the list or compares counts.
    std::vector<std::string> calls;

    void Play_PanelSlide() { calls.emplace_back("PanelSlide"); }
    void Play_SymbolSignal() { calls.emplace_back("SymbolSignal"); }
    void Play_SymbolStartDrag() { calls.emplace_back("SymbolStartDrag"); }
    void Play_SymbolDrop() { calls.emplace_back("SymbolDrop"); }
    void Play_SymbolPlacedCorrectly() { calls.emplace_back("SymbolPlacedCorrectly"); }
    void Play_SymbolPlacedIncorrectly() { calls.emplace_back("SymbolPlacedIncorrectly"); }
    // The argument goes through Number, so an expected line has to use the same short form, as in
    // "Confetti 0.3".
    void Play_Confetti(float delay) { calls.push_back("Confetti " + Number(delay)); }
    void Play_ButtonPressAndRelease() { calls.emplace_back("ButtonPressAndRelease"); }
    void Play_DispenserItemIntro() { calls.emplace_back("DispenserItemIntro"); }
    void Play_DragContinuation() { calls.emplace_back("DragContinuation"); }
    void Play_Pop(float pitch) { calls.push_back("Pop " + Number(pitch)); }
    void PlayMusic_InGame() { calls.emplace_back("PlayMusic_InGame"); }
    void StopMusic() { calls.emplace_back("StopMusic"); }

    int Count(const std::string& call) const;
    static std::string Number(float v);
};

class KitData : public engine::GameBehaviour {
    ENGINE_OBJECT(KitData, engine::GameBehaviour)
public:
    static KitData* _pInstance() { return kit::WorldInstance<KitData>::Get(); }
    void Awake() override { kit::WorldInstance<KitData>::Publish(this); }
    void OnDestroy() override { kit::WorldInstance<KitData>::Withdraw(this); }

    // A plain public field, so a test can set another interval on the instance.
    float inactivitySignalInterval = 5;
};

// Declared ahead because each game names its screen as a type while the screen derives from
// ScreenBase of that game.
class ShapesScreen;
class CountingScreen;

// A type used only at compile time: the kit reads its constants, aliases and static functions. One
// screen class fills all four screen roles.
struct ShapesGame {
    static constexpr kit::KitVariant kVariant = kit::KitVariant::Shapes;
    // Differs from the counting game's value, which keeps the two apart although both are
    // registered in the same program.
    static constexpr std::string_view kNamespace = "Tests.CanvasKit.Shapes";
    using AudioManager = KitAudio;
    using GameData = KitData;
    using SymbolData = Symbol;
    using Vorbo = kittest::Vorbo;
    using MenuScreen = ShapesScreen;
    using Screen1 = ShapesScreen;
    using Screen2 = ShapesScreen;
    using Screen3 = ShapesScreen;
    // Hands out a raw pointer; the symbol keeps the reference.
    static engine::Sprite* Silhouette(const Symbol& s) { return s.silhouette.get(); }
    static engine::Sprite* SymbolSprite(const Symbol& s) { return s.picture.get(); }
};

// Shares the audio, data and symbol types with ShapesGame, so one KitAudio records both games. The
// variant, the namespace and the screens are what differ.
struct CountingGame {
    static constexpr kit::KitVariant kVariant = kit::KitVariant::Counting;
    static constexpr std::string_view kNamespace = "Tests.CanvasKit.Counting";
    using AudioManager = KitAudio;
    using GameData = KitData;
    using SymbolData = Symbol;
    using Vorbo = kittest::Vorbo;
    using MenuScreen = CountingScreen;
    using Screen1 = CountingScreen;
    using Screen2 = CountingScreen;
    using Screen3 = CountingScreen;
    static engine::Sprite* Silhouette(const Symbol& s) { return s.silhouette.get(); }
    static engine::Sprite* SymbolSprite(const Symbol& s) { return s.picture.get(); }
};

// Records each StartGame as one line: "StartGame", "StartGame square", "StartGame 3 Bunjo 4".
class ShapesScreen : public kit::ScreenBase<ShapesGame> {
    ENGINE_OBJECT(ShapesScreen, kit::ScreenBase<ShapesGame>)
public:
    std::vector<std::string> starts;
    void StartGame() { starts.emplace_back("StartGame"); }
    // The overload for a symbol records the same text as this one when the names match, so
    // `starts` does not show which of the two was called.
    void StartGame(const std::string& name) { starts.push_back("StartGame " + name); }
    void StartGame(const Symbol* symbol) { starts.push_back("StartGame " + symbol->name); }
};

class CountingScreen : public kit::ScreenBase<CountingGame> {
    ENGINE_OBJECT(CountingScreen, kit::ScreenBase<CountingGame>)
public:
    std::vector<std::string> starts;
    void StartGame() { starts.emplace_back("StartGame"); }
    void StartGame(int number) { starts.push_back("StartGame " + std::to_string(number)); }
    // The symbol must not be null. Vorbo is written as its number: a symbol named "3" with Bunjo
    // and a count of 4 gives "StartGame 3 1 4".
    void StartGame(const Symbol* symbol, Vorbo vorbo, int count) {
        starts.push_back("StartGame " + symbol->name + " " +
                         std::to_string(static_cast<int>(vorbo)) + " " + std::to_string(count));
    }
};

// A clip of `length` seconds named `name`, with an event calling `onEnd` at its end when given,
// and optionally a curve of `property` on `path` from `from` to `to`.
engine::AnimationClip* MakeClip(const std::string& name, float length,
                                const std::string& onEnd = {});
engine::AnimationClip* MakeCurveClip(const std::string& name, float length, const std::string& path,
                                     const std::string& property, float from, float to);
engine::Sprite* MakeSprite(const std::string& name);

// Sets a field the scene would set, by its content name.
template <class T, class V>
void SetField(T* object, std::string_view name, V value) {
    // Looks the field up in the object's type information. An unknown name fails the test but
    // returns only from SetField, so the caller carries on with the field unset.
    const engine::FieldInfo* field = object->GetType().FindField(name);
    ASSERT_NE(field, nullptr) << name;
    // The std::any holds exactly the type V deduced from the argument, which is why callers wrap
    // pointers in engine::Ref to match the field.
    field->set(static_cast<void*>(object), std::any(std::move(value)));
}

}  // namespace kittest
