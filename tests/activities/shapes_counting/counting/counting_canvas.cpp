/*
 * Builds the shipped counting canvas into a fresh test scene and gives the tests short ways to act
 * on it. Load stores the progress first, cuts the canvas and the counting area out of the pack
 * scene's JSON, lets the test edit them, and then builds the result and looks up the screens. Load
 * has to run before any other helper, because they all read the pointers it fills in. TakePlays
 * keeps a position in the shared list of plays, which Load moves past the sounds of start-up.
 */
#include "tests/activities/shapes_counting/counting/counting_canvas.h"

#include <fstream>
#include <stdexcept>

#include "engine/audio/audio_middleware.h"
#include "engine/content/object_builder.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_event_data.h"

namespace countingtest {

namespace {
constexpr const char* kUi = "CountingUI";

// The file is parsed again on each call, so edits made by one load cannot leak into the next.
nlohmann::json ShippedScene() {
    std::ifstream in(std::string(TAMBLIN_SOURCE_DIR) + "/content/Scenes/SCN_Pack_Counting.json");
    return nlohmann::json::parse(in);
}
}  // namespace

CountingCanvasTest::CountingCanvasTest() {
    MountContent("content");
    AddHeroes();
}

void CountingCanvasTest::Load(const std::string& stored,
                              const std::function<void(nlohmann::json&, nlohmann::json&)>& edit) {
    engine::PlayerPrefs::SetString(cs::SaveData::SAVE_KEY__COMPLETED_NUMBERS, stored);
    nlohmann::json scene = ShippedScene();
    nlohmann::json ui;
    nlohmann::json area;
    // Both parts are copied out of the scene, so `edit` changes the copies that go into the new
    // document.
    for (auto& root : scene["objects"]) {
        if (root["name"] == kUi) ui = root;
        if (root["name"] == "Level")
            for (auto& child : root["children"])
                if (child.value("name", "") == "CountingArea") area = child;
    }
    // The level's own parts (Home, the systems) are the level kit's here.
    auto& fields = area["components"][0]["fields"];
    // Erased before `edit` runs, so a test could still put a value of its own here.
    fields.erase("homeButton");
    if (edit) edit(ui, area);
    nlohmann::json level = {{"name", "Level"}, {"children", nlohmann::json::array({area})}};
    nlohmann::json doc = {{"objects", nlohmann::json::array({level, ui})}};
    // Cleared first, so a build that yields no controller is caught by the check below and not
    // hidden by the last load's pointer.
    controller = nullptr;
    // Each load replaces the last canvas; the level kit's heroes and camera stay.
    if (scene_.IsValid()) {
        auto op = world.UnloadSceneAsync(scene_);
        RunUntil([&] { return !op || op->isDone(); });
    }
    // The counter gives each load its own scene name, such as CountingTest1 and then
    // CountingTest2.
    scene_ = LoadScene(
        "CountingTest" + std::to_string(++loads_),
        [&](engine::Scene s) {
            engine::ObjectBuilder::BuildScene(doc, "counting test", s, nullptr);
            for (engine::SceneObject* root : s.GetRootSceneObjects())
                if (engine::Transform* found = root->transform()->Find("CountingArea"))
                    controller = found->sceneObject()->GetComponent<cs::CountingController>();
            if (!controller) return;
            // The party and cameras come from the level kit and not from the JSON, so they are
            // wired here, inside the load callback, before the first frames run.
            controller->characterParty = party;
            controller->cameraSystem = cameras;
        },
        engine::LoadSceneMode::Additive);
    auto* root = engine::SceneObject::Find(kUi);
    // The tests cannot go on without it: the log says why it is not there.
    if (!root || !controller) throw std::runtime_error("the canvas did not build:\n" + log.Dump());
    flow = root->GetComponent<cs::GameFlow>();
    data = engine::SceneObject::Find("CountingUI/Data")->GetComponent<cs::GameData>();
    save = engine::SceneObject::Find("CountingUI/Data")->GetComponent<cs::SaveData>();
    menu = flow->screenMainMenu();
    round1 = flow->screen1();
    round2 = flow->screen2();
    minigame2 = flow->screen3();
    // Two frames let the canvas start up; the sounds of that time are then dropped, so a test's
    // first TakePlays holds only what the test caused.
    Frames(2);
    TakePlays();
}

// Numbers count from 1 and the list from 0. The number must lie within the list, as nothing checks
// it here.
engine::Button* CountingCanvasTest::NumberButton(int number) const {
    return controller->numberButtons[static_cast<std::size_t>(number - 1)].get();
}

engine::Button* CountingCanvasTest::MinigameButton() const {
    return controller->minigameButton.get();
}

// Gives button positions counted from 1, which equal the numbers only when the range starts at 1.
std::vector<int> CountingCanvasTest::OpenNumbers() const {
    std::vector<int> open;
    for (std::size_t i = 0; i < controller->numberButtons.size(); ++i)
        if (controller->numberButtons[i]->interactable()) open.push_back(static_cast<int>(i) + 1);
    return open;
}

// No frame runs between the two drag events, so the effects of a drop that happen at once can be
// checked right after it.
void CountingCanvasTest::Drop(cs::DispenserItem* item, engine::SceneObject* target) {
    auto event = std::make_shared<engine::PointerEventData>();
    if (target) event->hovered.emplace_back(target);
    cs::DraggableSymbol* symbol = item->_pDraggableSymbol();
    symbol->OnBeginDrag(*event);
    symbol->OnEndDrag(*event);
}

cs::DispenserItem* CountingCanvasTest::ItemOf(cs::Dispenser* dispenser, int numeral) const {
    return dispenser->GetItem(data->GetNumberSymbol(numeral));
}

// Only the read position moves; the middleware's list stays whole. A second call with no new sound
// in between returns an empty list.
std::vector<std::string> CountingCanvasTest::TakePlays() {
    std::vector<std::string> keys;
    const auto& plays = engine::AudioMiddleware::plays();
    for (std::size_t i = playsSeen_; i < plays.size(); ++i) keys.push_back(plays[i].key);
    playsSeen_ = plays.size();
    return keys;
}

}  // namespace countingtest
