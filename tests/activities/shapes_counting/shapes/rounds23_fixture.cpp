#include "tests/activities/shapes_counting/shapes/rounds23_fixture.h"

#include <algorithm>

#include "engine/audio/audio_middleware.h"
#include "engine/core/ascii.h"

namespace rounds23test {

Rounds23Test::Rounds23Test() {
    auto* object = engine::SceneObject::Create("Shapes");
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
        std::string hero = engine::Ascii::ToLower(shapes::Data::VorboName(vorbo));
        shapes::AudioManager::VO vo;
        vo._vorbo = vorbo;
        vo._soundGroup_CelebrateMedium = hero + "_celebrate";
        vo._soundGroup_FindHiddenShape = hero + "_look";
        vo._soundGroup_FindAnotherOne = hero + "_another";
        for (const char* shape : {"Circle", "Square"}) {
            std::string lower = shape == std::string("Circle") ? "circle" : "square";
            vo._soundGroup_Shapes.push_back({shape, hero + "_" + lower, hero + "_" + lower + "s"});
        }
        audio->_VOs.push_back(vo);
    }
    object->SetActive(true);
}

std::size_t Rounds23Test::Mark() const {
    return engine::AudioMiddleware::plays().size();
}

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

}  // namespace rounds23test
