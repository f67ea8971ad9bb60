// The loading curtain and the coding audio manager.
#include <gmock/gmock.h>

#include "engine/audio/audio_middleware.h"
#include "engine/ui/canvas_group.h"
#include "tests/activities/coding/coding_game.h"

namespace {

using namespace codingtest;
using Curtain = vc::Ui::Selection::LoadingWindow;

// Runs two things through the coding game composed by the base fixture: the loading curtain,
// driven by simulated seconds around its slide and its delayed close, and the audio manager's
// lookup of a hero's voice entry, observed through the log.
class CodingWindowsTest : public CodingGameTest {};

TEST_F(CodingWindowsTest, TheCurtainCallsBackOnceInAndClosesAfterTheDelayAndTheFade) {
    Compose();
    Start();
    int calls = 0;
    auto* curtain =
        ui->CreateWindow<Curtain>(false, [&](Curtain* c) { c->AddListener([&] { ++calls; }); });
    ASSERT_NE(curtain, nullptr);
    curtain->Show();
    Seconds(0.4);
    EXPECT_EQ(calls, 0);  // the slide takes 0.5 s
    Seconds(0.3);
    // 0.4 s + 0.3 s = 0.7 s, past the slide's end.
    EXPECT_EQ(calls, 1);
    bool closed = false;
    auto sub = curtain->OnClose.Subscribe([&](auto*) { closed = true; });
    curtain->Hide();
    Seconds(1.9);
    EXPECT_FALSE(closed);  // 1 s delay, 1 s fade
    Seconds(0.2);
    EXPECT_TRUE(closed);
    // Hiding must not call the listener a second time.
    EXPECT_EQ(calls, 1);
}

TEST_F(CodingWindowsTest, TheFirstVoiceEntryOfAHeroIsHeardAndAHeroWithoutOneIsSkipped) {
    Compose();
    vc::Audio::CharacterVO first, second;
    // Both entries name the same hero, so only their order decides which is used.
    first.character = second.character = vc::CharacterType::Pibbo;
    first.wave = "VO_First";
    second.wave = "VO_Second";
    audio->SetVOs({first, second});
    EXPECT_EQ(audio->GetVO(vc::CharacterType::Pibbo)->wave, "VO_First");
    EXPECT_EQ(audio->GetVO(vc::CharacterType::Zinni), nullptr);
    audio->OnCharacterWave(vc::CharacterType::Pibbo);
    audio->OnCharacterWave(vc::CharacterType::Zinni);
    EXPECT_TRUE(log.Matches("PlaySound \"VO_First\""));
    EXPECT_FALSE(log.Matches("VO_Second"));
    // A hero without an entry must pass silently, not as an error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
