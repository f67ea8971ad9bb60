/*
 * Picks a hero's voice line for a colour and tests whether two colours meet a recipe. Heroes are
 * told apart by their exact actor name, colours by their squared distance over all four channels.
 */
#include "activities/slime/slime_colour/slime_color.h"

#include "engine/content/field_codec.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::RevavEzadi::SlimeColor {

Audio::SoundConfig* SlimeColor::GetSoundForVorbo(
    const Levels::Characters::CharacterComponent* character) const {
    // A null character ends up with Pibbo's line, as it matches neither name.
    return GetSoundForVorbo(character ? character->Name() : std::string());
}

Audio::SoundConfig* SlimeColor::GetSoundForVorbo(const std::string& actorName) const {
    if (actorName == "actor_character_zinni") return ZinniColorVO.get();
    if (actorName == "actor_character_bunjo") return BunjoColorVO.get();
    return PibboColorVO.get();
}

bool SlimeColorRecipe::Matches(const SlimeColor* a, const SlimeColor* b) {
    // Null matches nothing, not even another null, so a recipe with an unset input is never
    // satisfied.
    if (!a || !b) return false;
    const engine::Color d = a->color - b->color;
    // The limit applies to the squared distance, so the colours may be about 0.00001 apart. One
    // channel off by 1/255 gives about 0.000015 and fails.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.9999994e-11f;
}

bool SlimeColorRecipe::IsSatisfied(const SlimeColor* colorA, const SlimeColor* colorB) const {
    const SlimeColor* in1 = input1.get();
    const SlimeColor* in2 = input2.get();
    // Each order is tested as a pair: for inputs red and blue, blue with red passes the second
    // half, while red with red fails both.
    return (Matches(in1, colorA) && Matches(in2, colorB)) ||
           (Matches(in1, colorB) && Matches(in2, colorA));
}

ENGINE_REGISTER(SlimeColor, engine::ConfigAsset,
                "Tamblin.Activities.RevavEzadi.SlimeColor.SlimeColor",
                t.Field("color", &SlimeColor::color);
                t.Field("isMixable", &SlimeColor::isMixable);
                t.Field("ZinniColorVO", &SlimeColor::ZinniColorVO);
                t.Field("PibboColorVO", &SlimeColor::PibboColorVO);
                t.Field("BunjoColorVO", &SlimeColor::BunjoColorVO))

ENGINE_REGISTER(SlimeColorRecipe, engine::ConfigAsset,
                "Tamblin.Activities.RevavEzadi.SlimeColor.SlimeColorRecipe",
                t.Field("input1", &SlimeColorRecipe::input1);
                t.Field("input2", &SlimeColorRecipe::input2);
                t.Field("output", &SlimeColorRecipe::output))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeColor
