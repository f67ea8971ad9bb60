#pragma once
// The mixable slime colours and the rules that mix two of them into a third.
#include <string>

#include "engine/content/config_asset.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

namespace Tamblin::Audio {
class SoundConfig;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Activities::RevavEzadi::SlimeColor {

class SlimeColor : public engine::ConfigAsset {
    ENGINE_OBJECT(SlimeColor, engine::ConfigAsset)
public:
    // Zinni's and Bunjo's by their actor names, Pibbo's for every other name; null when unset.
    Audio::SoundConfig* GetSoundForVorbo(
        const Levels::Characters::CharacterComponent* character) const;
    Audio::SoundConfig* GetSoundForVorbo(const std::string& actorName) const;

    engine::Color color;
    bool isMixable = false;
    engine::Ref<Audio::SoundConfig> ZinniColorVO;
    engine::Ref<Audio::SoundConfig> PibboColorVO;
    engine::Ref<Audio::SoundConfig> BunjoColorVO;
};

class SlimeColorRecipe : public engine::ConfigAsset {
    ENGINE_OBJECT(SlimeColorRecipe, engine::ConfigAsset)
public:
    // Colours match by value, so two assets of one colour are the same input; either order.
    bool IsSatisfied(const SlimeColor* colorA, const SlimeColor* colorB) const;
    static bool Matches(const SlimeColor* a, const SlimeColor* b);

    engine::Ref<SlimeColor> input1;
    engine::Ref<SlimeColor> input2;
    engine::Ref<SlimeColor> output;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeColor
