/*
 * Builds the world for the tests of rounds 2 and 3 in two layers. The base constructor makes the
 * audio manager and an empty game data object, and the derived one then fills that data from
 * mounted content, puts copies of the two round screens on a canvas and wires them to a game flow.
 * Objects whose fields must be set before waking are kept inactive until they are filled. Tests
 * take a mark in the global play log, act, and ask which keys were played after it.
 */
#include "tests/activities/shapes_counting/shapes/rounds23_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_middleware.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/core/ascii.h"
#include "engine/ui/canvas.h"

namespace rounds23test {

Rounds23Test::Rounds23Test() {
    auto* object = engine::SceneObject::Create("Shapes");
    // Kept inactive while the sound names and hero records are filled in, so the components wake
    // with them already in place.
    object->SetActive(false);
    audio = object->AddComponent<shapes::AudioManager>();
    data = object->AddComponent<shapes::Data::GameData>();
    audio->_soundGroup_TapOnCorrectShape = "tap_correct";
    audio->_soundGroup_DropIncorrect = "tap_wrong";
    audio->_soundGroup_CelebrationMediumSting = "sting";
    audio->_soundGroup_Pop_Mouth = "pop";
    audio->_soundGroup_ButtonPress = "press";
    audio->_soundGroup_ButtonRelease = "release";
    audio->_soundGroup_Confetti = "confetti";
    audio->_soundGroup_PanelSlide = "slide";
    for (eVorbo vorbo : shapes::Data::kAllVorbos) {
        // The hero's lower-case name starts each of their keys, so a test can tell from the log
        // who spoke, as in "zinni_another".
        std::string hero = engine::Ascii::ToLower(shapes::Data::VorboName(vorbo));
        shapes::AudioManager::VO vo;
        vo._vorbo = vorbo;
        vo._soundGroup_CelebrateMedium = hero + "_celebrate";
        vo._soundGroup_FindHiddenShape = hero + "_look";
        vo._soundGroup_FindAnotherOne = hero + "_another";
        for (const char* shape : {"Circle", "Square"}) {
            // Comparing with a std::string compares the characters, where two const char pointers
            // would compare addresses. The record for Circle then holds the shape's name,
            // "pibbo_circle" and the plural "pibbo_circles".
            std::string lower = shape == std::string("Circle") ? "circle" : "square";
            vo._soundGroup_Shapes.push_back({shape, hero + "_" + lower, hero + "_" + lower + "s"});
        }
        audio->_VOs.push_back(vo);
    }
    object->SetActive(true);
}

// The mark is the number of plays so far, which is also the index of the next one. Take it just
// before the action under test.
std::size_t Rounds23Test::Mark() const {
    return engine::AudioMiddleware::plays().size();
}

// With a mark of 3 and five plays logged, this returns the plays at indexes 3 and 4. A mark equal
// to the log's size gives an empty list.
std::vector<std::string> Rounds23Test::PlayedSince(std::size_t mark) const {
    std::vector<std::string> out;
    const auto& plays = engine::AudioMiddleware::plays();
    for (std::size_t i = mark; i < plays.size(); ++i) out.push_back(plays[i].key);
    return out;
}

int Rounds23Test::CountSince(std::size_t mark, const std::string& key) const {
    auto keys = PlayedSince(mark);
    return static_cast<int>(std::count(keys.begin(), keys.end(), key));
}

void RoundScreensTest::SetRef(engine::Component* component, const char* field,
                              engine::Object* value) {
    // The field is found by name in the type's reflection data, and the object is converted to the
    // field's own value type before it is stored.
    const auto* info = component->GetType().FindField(field);
    // ASSERT returns from this function only, so the caller carries on after a wrong field name.
    // Such an assertion needs a void function and could not stand in the constructor itself.
    ASSERT_NE(info, nullptr) << field;
    info->set(component, info->valueType->fromObject(value));
}

RoundScreensTest::RoundScreensTest() {
    // Comes before the loads below, which take their boards, pictures and screens from this
    // content.
    MountContent("content");
    auto board = [](const std::string& name) {
        return engine::Ref<engine::SceneObject>(
            engine::Resources::Load<engine::SceneObject>("Prefabs/Shapes/" + name));
    };
    // Appends one shape with a single 200 x 200 variant and an outline, neither with a texture.
    // The order of the calls is the order in the data: Circle 0, Square 1, Triangle 2.
    auto shape = [&](const std::string& name, std::vector<std::string> boards) {
        shapes::Data::SymbolData symbol;
        symbol._symbolName = name;
        symbol._symbol.push_back(engine::Sprite::Create(nullptr, {0, 0, 200, 200}));
        symbol._silhouette = engine::Sprite::Create(nullptr, {0, 0, 200, 200});
        for (const auto& b : boards) symbol._tangrams.push_back(board(b));
        data->_shapeSymbols.push_back(symbol);
    };
    shape("Circle", {"Tangram_Circle_1", "Tangram_Circle_2", "Tangram_Square_1"});
    shape("Square", {"Tangram_Square_1", "Tangram_Square_2"});
    shape("Triangle", {});
    for (const char* name : {"Circle", "Square"}) {
        shapes::Data::HiddenObjectData entry;
        entry._picture = engine::Resources::Load<shapes::Data::HiddenObjectData::Picture>(
            std::string("Prefabs/Shapes/HiddenObjectPicture_") + name);
        entry._hint = engine::Sprite::Create(nullptr, {0, 0, 200, 200});
        data->_hiddenObjectData.push_back(entry);
    }

    canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // The cast holds because the canvas object was created with a RectTransform.
    static_cast<engine::RectTransform*>(canvas->transform())->SetSizeDelta({1920, 1080});
    auto screen = [&](const char* name) {
        auto* original =
            engine::Resources::Load<engine::SceneObject>(std::string("Prefabs/Shapes/") + name);
        // A constructor cannot use ASSERT, so a missing template is thrown, with the engine's log
        // as the reason.
        if (!original) throw std::runtime_error(std::string(name) + ": " + log.Dump());
        // The screen is a copy under the canvas, so what a test does to it stays off the loaded
        // template.
        return engine::Instantiate(original, canvas->transform());
    };
    round2 = screen("Round2Screen")->GetComponent<shapes::Screens::Screen_Round2>();
    round3 = screen("Round3Screen")->GetComponent<shapes::Screens::Screen_Round3>();
    auto* menu = engine::SceneObject::CreateWith<engine::RectTransform>("Menu");
    menu->transform()->SetParent(canvas->transform(), false);
    auto* menuScreen = menu->AddComponent<shapes::Screens::ScreenBase>();

    auto* flowObject = engine::SceneObject::Create("GameFlow");
    // The flow must not wake before its three screens are set.
    flowObject->SetActive(false);
    flow = flowObject->AddComponent<shapes::GameFlow>();
    SetRef(flow, "_screenMainMenu", menuScreen);
    SetRef(flow, "_screenRound2", round2);
    SetRef(flow, "_screenRound3", round3);
    flowObject->SetActive(true);
    // Subscribed before the first frame runs, so no exit reported from the flow's first frame on
    // is missed.
    exited_ = flow->OnExitToSubMenu.Subscribe([this](bool success) { exits.push_back(success); });
    Frames(2);  // the flow starts at the menu
}

}  // namespace rounds23test
