#pragma once
// A hero's voice set: one sound per situation, set by the designers, plus the numbers of a
// countdown. It only stores lines; who speaks them, when, and how the mouth moves is decided by
// the code that plays one (as a rule SoundConfig::PlayVorboVO). A line left unset is null.
//
// The three hero flags only choose which hero's own lines the asset editor shows; the game code
// never reads them, so a set holding another hero's lines still works.
#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/core/object.h"

// Every line, in the editor's order: the name, the catchphrases, the other reactions, then each
// hero's own lines. Each is a read-only property and a content field of the same name.
// clang-format off
#define TAMBLIN_CHARACTER_AUDIO_LINES(X)                                                    \
    X(VorboName)                                                                            \
    X(Art) X(LetsGetCreative) X(GearUp) X(LetsMove) X(ProblemToSolve) X(ProblemSolved)      \
    X(AhHa) X(Ahem) X(Annoyed) X(CelebrateMedium) X(CelebrateBig) X(CuteAw) X(Considering)  \
    X(DisappointedAw) X(DisappointedSigh) X(DrinkAh) X(Effort) X(Frustrated) X(Giggle)      \
    X(Greeting) X(Hiccup) X(Huh) X(Laugh) X(NuhUh) X(Oof) X(Oops) X(Phew) X(ReliefAhh)      \
    X(Scream) X(Shivering) X(Shock) X(SurpriseAmazed) X(Ugh) X(AffirmativeUhHuh) X(UhOh)    \
    X(Weeee) X(Whew) X(Yoohoo) X(YumYum)                                                    \
    X(Bunjo_TimeToBounce) X(Bunjo_HmmCookie) X(Bunjo_HammerHand) X(Bunjo_DumDeDum)          \
    X(Bunjo_Tasty) X(Bunjo_Eating)                                                          \
    X(Zinni_StretchyArms) X(Zinni_TimeToJet) X(Zinni_CheckItOut)                            \
    X(Pibbo_HasAToolForThat) X(Pibbo_LovesCrayon) X(Pibbo_LovesDrawing) X(Pibbo_NotThatOne) \
    X(Pibbo_TimeToRoll)
// clang-format on

namespace Tamblin::Audio {

class SoundConfig;

class CharacterAudio : public engine::ConfigAsset {
    ENGINE_OBJECT(CharacterAudio, engine::ConfigAsset)
public:
#define TAMBLIN_CHARACTER_AUDIO_GETTER(Line) \
    SoundConfig* Line() const {              \
        return _##Line.get();                \
    }
    TAMBLIN_CHARACTER_AUDIO_LINES(TAMBLIN_CHARACTER_AUDIO_GETTER)
#undef TAMBLIN_CHARACTER_AUDIO_GETTER

    // Logs "GET NUMBER {number}" on every call; element number - 1 of the countdown (element 0
    // speaks "one"), null below 1 or past its end.
    SoundConfig* GetCountdownNumber(int number) const;

    // For voice sets built in code: a line by its property name (false for an unknown name),
    // and the countdown.
    bool SetLine(const std::string& name, SoundConfig* sound);
    void SetCountDownSequence(std::vector<SoundConfig*> sequence);

private:
#define TAMBLIN_CHARACTER_AUDIO_FIELD(Line) engine::Ref<SoundConfig> _##Line;
    TAMBLIN_CHARACTER_AUDIO_LINES(TAMBLIN_CHARACTER_AUDIO_FIELD)
#undef TAMBLIN_CHARACTER_AUDIO_FIELD

    bool _isBunjo = false;
    bool _isZinni = false;
    bool _isPibbo = false;
    std::vector<engine::Ref<SoundConfig>> _countDownSequence;
};

}  // namespace Tamblin::Audio
