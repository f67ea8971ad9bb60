#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;

class TweenKillAllTest : public testkit::WorldTest {
protected:
    std::vector<float> values = std::vector<float>(8, 0.0f);
    std::vector<std::string> calls;

    TweenerPtr<float> Make(int i, float duration = 1.0f) {
        float& v = values[static_cast<std::size_t>(i)];
        auto t = Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 10.0f, duration);
        t->SetId(i);
        return t;
    }
};

// Tweens with nothing to call leave together; one with OnKill in between still sees the list
// as one-by-one kills leave it (those before it gone, those after it active), and what its
// callback kills is neither killed again nor counted.
TEST_F(TweenKillAllTest, CallbacksSeeTheListAsOneByOneKillsLeaveIt) {
    std::vector<TweenerPtr<float>> tweens;
    for (int i = 0; i < 6; ++i) tweens.push_back(Make(i));
    auto inner = Make(6);
    auto sequence = Tween::NewSequence();
    sequence->Append(inner);
    inner->OnKill([this] { calls.push_back("inner kill"); });
    tweens[2]->OnKill([&] {
        calls.push_back("2 kill, active " + std::to_string(Tween::TotalActiveTweens()));
        calls.push_back(Tween::IsTweening(1) ? "1 listed" : "1 gone");
        calls.push_back(Tween::IsTweening(3) ? "3 listed" : "3 gone");
        tweens[4]->Kill();
    });
    tweens[4]->OnKill([this] { calls.push_back("4 kill"); });
    Frames(2);

    // 0..5 and the sequence are active; 4 goes from 2's callback.
    EXPECT_EQ(Tween::KillAllTweens(), 6);
    EXPECT_THAT(calls,
                ElementsAre("2 kill, active 4", "1 gone", "3 listed", "4 kill", "inner kill"));
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);
    for (auto& t : tweens) EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(inner->IsActive());
    EXPECT_FALSE(sequence->IsActive());

    // The list is empty and still works: a new tween plays.
    auto again = Make(7, 0.5f);
    Frames(3);
    EXPECT_GT(values[7], 0.0f);
    EXPECT_EQ(Tween::TotalPlayingTweens(), 1);
    EXPECT_EQ(Tween::KillAllTweens(true), 1);
    EXPECT_FLOAT_EQ(values[7], 10.0f);  // completed on the way
}

// A kill by target takes its tweens off together the same way and leaves the others playing, in
// their order.
TEST_F(TweenKillAllTest, AKillByTargetLeavesTheOthersInOrder) {
    int target = 0;
    std::vector<TweenerPtr<float>> tweens;
    for (int i = 0; i < 7; ++i) {
        tweens.push_back(Make(i));
        if (i % 2 == 0) tweens.back()->SetTarget(&target);
    }
    tweens[2]->OnKill([&] {
        calls.push_back(Tween::IsTweening(0) ? "0 listed" : "0 gone");
        calls.push_back(Tween::IsTweening(4) ? "4 listed" : "4 gone");
        calls.push_back("active " + std::to_string(Tween::TotalActiveTweens()));
    });
    Frames(2);

    EXPECT_EQ(Tween::KillTweens(&target), 4);
    EXPECT_THAT(calls, ElementsAre("0 gone", "4 listed", "active 5"));
    std::vector<int> left;
    for (int i = 0; i < 7; ++i)
        if (tweens[static_cast<std::size_t>(i)]->IsActive()) left.push_back(i);
    EXPECT_THAT(left, ElementsAre(1, 3, 5));
    const float before = values[5];
    Frames(1);
    EXPECT_GT(values[5], before);
    EXPECT_EQ(Tween::KillTweens(&target), 0);
}
