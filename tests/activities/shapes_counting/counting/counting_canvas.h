#pragma once
// The counting game's canvas as it ships (the pack scene's canvas, with its templates, clips and
// data), built into a test scene with a number menu's controller over the level kit's party and
// cameras. Drops go straight to a symbol's drag handlers with the target under the pointer.
#include <string>
#include <vector>

#include "activities/shapes_counting/counting/counting_controller.h"
#include "activities/shapes_counting/counting/game_flow.h"
#include "activities/shapes_counting/counting/save_data.h"
#include "activities/shapes_counting/counting/screen_main_menu.h"
#include "activities/shapes_counting/counting/screen_minigame1_round1.h"
#include "activities/shapes_counting/counting/screen_minigame1_round2.h"
#include "activities/shapes_counting/counting/screen_minigame2.h"
#include "tests/kit/levels/level_kit.h"

namespace countingtest {

namespace cs = Tamblin::Activities::Counting::Scripts;
namespace screens = Tamblin::Activities::Counting::Scripts::Screens;

class CountingCanvasTest : public testkit::levels::LevelFixture {
protected:
    CountingCanvasTest();

    // The canvas on a fresh scene, after `stored` was the saved progress; `edit` may change the
    // shipped canvas's JSON first (its data, its controller).
    void Load(const std::string& stored,
              const std::function<void(nlohmann::json& ui, nlohmann::json& controller)>& edit = {});

    cs::CountingController* controller = nullptr;
    cs::GameFlow* flow = nullptr;
    cs::GameData* data = nullptr;
    cs::SaveData* save = nullptr;
    screens::Screen_MainMenu* menu = nullptr;
    screens::Screen_Minigame1_Round1* round1 = nullptr;
    screens::Screen_Minigame1_Round2* round2 = nullptr;
    screens::Screen_Minigame2* minigame2 = nullptr;

    engine::Button* NumberButton(int number) const;
    engine::Button* MinigameButton() const;
    std::vector<int> OpenNumbers() const;
    // A drag of the item's symbol that ends over `target` (or over nothing).
    static void Drop(cs::DispenserItem* item, engine::SceneObject* target);
    // The item showing `numeral`, or null.
    cs::DispenserItem* ItemOf(cs::Dispenser* dispenser, int numeral) const;
    // The keys played since the last call, in order.
    std::vector<std::string> TakePlays();

private:
    std::size_t playsSeen_ = 0;
    engine::Scene scene_;
    int loads_ = 0;
};

}  // namespace countingtest
