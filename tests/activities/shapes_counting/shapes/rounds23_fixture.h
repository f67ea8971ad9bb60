#pragma once
// What the tests of rounds 2 and 3 share: the shapes game's audio manager with a sound group per
// line (named after the hero and the line, "pibbo_circle", "zinni_another"), its game data, and
// the plays heard since a mark.
#include <string>
#include <vector>

#include "activities/shapes_counting/shapes/audio_manager.h"
#include "activities/shapes_counting/shapes/data/game_data.h"
#include "activities/shapes_counting/shapes/round2_screen.h"
#include "activities/shapes_counting/shapes/round3_screen.h"
#include "activities/shapes_counting/shapes/screens/screen_round1.h"
#include "activities/shapes_counting/shapes/shapes_game.h"
#include "engine/events/subscription.h"
#include "tests/kit/world_test.h"

namespace rounds23test {

namespace shapes = Tamblin::Activities::Shapes::Scripts;
using shapes::Data::eVorbo;

class Rounds23Test : public testkit::WorldTest {
protected:
    Rounds23Test();

    // The keys asked of the audio middleware since `mark` (a count of plays), in order.
    std::vector<std::string> PlayedSince(std::size_t mark) const;
    std::size_t Mark() const;
    int CountSince(std::size_t mark, const std::string& key) const;

    shapes::AudioManager* audio = nullptr;
    shapes::Data::GameData* data = nullptr;
};

// The shipped Round2 and Round3 screen templates on an overlay canvas of 1920 x 1080 under a
// game flow, with the shapes Circle (three boards: its two and Square's first), Square (its two
// boards) and Triangle (no board and no picture), and the Circle and Square pictures.
class RoundScreensTest : public Rounds23Test {
protected:
    RoundScreensTest();

    const shapes::Data::SymbolData* Shape(const std::string& name) const {
        return data->GetShapeSymbol(name);
    }
    // Sets a reference field as content does.
    static void SetRef(engine::Component* component, const char* field, engine::Object* value);

    shapes::GameFlow* flow = nullptr;
    shapes::Screens::Screen_Round2* round2 = nullptr;
    shapes::Screens::Screen_Round3* round3 = nullptr;
    engine::SceneObject* canvas = nullptr;
    // Every return to the menu, with its success.
    std::vector<bool> exits;

private:
    engine::Subscription exited_;
};

}  // namespace rounds23test
