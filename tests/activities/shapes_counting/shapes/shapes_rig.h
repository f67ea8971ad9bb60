#pragma once
// The shapes game built in code on the level kit's three heroes: the data with three shapes of
// two variants, the progress, the audio manager with a record per hero, the game flow with the
// menu controller, a menu of shape buttons, and round 1 with its dispenser, silhouette, next and
// back buttons, confetti and finger. Every hero carries a tap performer the menu locks.
#include <string>
#include <vector>

#include "activities/shapes_counting/shapes/audio_manager.h"
#include "activities/shapes_counting/shapes/data/game_data.h"
#include "activities/shapes_counting/shapes/data/save_data.h"
#include "activities/shapes_counting/shapes/screens/screen_round1.h"
#include "activities/shapes_counting/shapes/shapes_controller.h"
#include "interaction/performers/reporting_action_performers.h"
#include "tests/activities/shapes_counting/kit/kit_rig.h"
#include "tests/kit/levels/level_kit.h"

namespace ShapesTests {

namespace sh = Tamblin::Activities::Shapes::Scripts;
using sh::Data::eVorbo;

inline constexpr const char* kShapes[] = {"Circle", "Square", "Triangle"};

class ShapesFixture : public testkit::levels::LevelFixture {
protected:
    ShapesFixture();

    // The flow and the controller wake (the flow starts next frame and enters the menu).
    void Wake();
    // The prefs text, "" when the key is absent.
    static std::string Stored();
    std::vector<std::string> PlayedKeys() const;
    bool TapLocked(testkit::levels::TestHero& hero) const;
    engine::Image* ButtonImage(int i) const;

    kittest::KitRig<sh::ShapesGame> rig;
    sh::Data::GameData* data = nullptr;
    sh::Data::SaveData* save = nullptr;
    sh::AudioManager* audio = nullptr;
    sh::GameFlow* flow = nullptr;
    sh::ShapesController* menu = nullptr;
    sh::Screens::ScreenBase* menuScreen = nullptr;
    std::vector<engine::Button*> buttons;
    engine::Sprite* sceneSprite = nullptr;
    sh::Screens::Screen_Round1* round1 = nullptr;
    sh::DropTarget* silhouette = nullptr;
    engine::Button* next = nullptr;
    engine::SceneObject* confetti = nullptr;
    sh::Screens::Tutorial::TutorialFinger* finger = nullptr;
    engine::SceneObject* background = nullptr;
    engine::SceneObject* roundBar = nullptr;
    engine::SceneObject* home = nullptr;
    std::vector<bool> exits;
};

}  // namespace ShapesTests
