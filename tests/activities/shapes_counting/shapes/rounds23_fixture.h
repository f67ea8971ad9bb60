#pragma once
// What the tests of rounds 2 and 3 share: the shapes game's audio manager with a sound group per
// line (named after the hero and the line, "pibbo_circle", "zinni_another"), its game data, and
// the plays heard since a mark.
#include <string>
#include <vector>

#include "activities/shapes_counting/shapes/audio_manager.h"
#include "activities/shapes_counting/shapes/data/game_data.h"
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

}  // namespace rounds23test
