// The legacy clip player's curves, events and clip control by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/content/field_codec.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// Stands in for a game component on the animated object and records the calls that clip events
// make, in order.
class ClipListener : public GameBehaviour {
    ENGINE_OBJECT(ClipListener, GameBehaviour)
public:
    std::vector<std::string> calls;
    void Ended() { calls.push_back("Ended"); }
    // The float is cut to a whole number to keep the expected text short: 7 gives Halfway 7.
    void Halfway(float v) { calls.push_back("Halfway " + std::to_string(static_cast<int>(v))); }
};
// Events find their receiver by name, so both methods have to be registered under the exact
// strings the clips use.
ENGINE_REGISTER(ClipListener, GameBehaviour, "ClipAnimationTests.ClipListener",
                t.Method("Ended", &ClipListener::Ended);
                t.Method("Halfway", &ClipListener::Halfway))

class ClipAnimationTest : public testkit::WorldTest {
protected:
    // Both objects are made in member initialisers, which run before SetUp; the base class must
    // have the world ready once it is constructed.
    SceneObject* root = SceneObject::CreateWith<RectTransform>("Root");
    SceneObject* child = SceneObject::CreateWith<RectTransform>("Child");
    Animation* anim = nullptr;
    ClipListener* listener = nullptr;

    void SetUp() override {
        child->transform()->SetParent(root->transform(), false);
        anim = root->AddComponent<Animation>();
        // Keeps clips from starting by themselves, so that time counts from each test's own call
        // to Play.
        anim->SetPlayAutomatically(false);
        listener = root->AddComponent<ClipListener>();
    }

    static AnimationClip* Clip(const std::string& name, float length) {
        auto* c = ConfigAsset::CreateInstance<AnimationClip>();
        c->SetName(name);
        c->SetLength(length);
        return c;
    }
    // Adds a straight line from one value to the other over the whole clip. It reads the clip's
    // length, so the length must be set before.
    static void Curve(AnimationClip* c, std::string path, std::string property, float from,
                      float to) {
        c->curves.push_back({std::move(path), std::move(property),
                             AnimationCurve::Linear(0, from, c->length(), to)});
    }
    static void Event(AnimationClip* c, float time, std::string fn, float value = 0) {
        AnimationEvent ev;
        ev.time = time;
        ev.functionName = std::move(fn);
        ev.floatParameter = value;
        c->events.push_back(ev);
    }
};

TEST_F(ClipAnimationTest, CurvesPoseTheObjectAndItsChildrenByPath) {
    auto* image = child->AddComponent<Image>();
    auto* group = root->AddComponent<CanvasGroup>();
    auto* c = Clip("Pose", 1);
    // An empty path means the object that carries the Animation; the others name a child below it.
    Curve(c, "", "anchoredPosition.x", 0, 100);
    Curve(c, "Child", "localScale.y", 1, 3);
    Curve(c, "Child", "localEulerAngles.z", 0, 90);
    Curve(c, "Child", "color.a", 1, 0);
    Curve(c, "", "alpha", 1, 0.5f);
    Curve(c, "Missing", "localScale.x", 0, 9);  // skipped
    anim->AddClip(c);
    ASSERT_TRUE(anim->Play("Pose"));
    // Half way through the one-second clip each property is half way along its line: 0 to 100
    // gives 50, 1 to 3 gives 2, 0 to 90 gives 45, and alpha from 1 to 0.5 gives 0.75.
    Seconds(0.5);
    auto* rt = dynamic_cast<RectTransform*>(root->transform());
    EXPECT_NEAR(rt->anchoredPosition().x, 50, 1.5f);
    EXPECT_NEAR(child->transform()->localScale().y, 2, 0.05f);
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 45, 1.5f);
    EXPECT_NEAR(image->color().a, 0.5f, 0.02f);
    EXPECT_NEAR(group->alpha(), 0.75f, 0.02f);
    // A clip that does not loop ends at its last frame, stopped and rewound.
    Seconds(0.6);
    // 1.1 seconds have passed, beyond the end. The pose stays at the last value although the
    // clip's time is back at 0.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 100);
    EXPECT_FALSE(anim->IsPlaying("Pose"));
    EXPECT_FLOAT_EQ(anim->GetTime("Pose"), 0);
}

TEST_F(ClipAnimationTest, EventsCallMethodsByNameOnceEachAsTheirTimePasses) {
    auto* c = Clip("Show", 0.5f);
    Event(c, 0.25f, "Halfway", 7);
    Event(c, 0.5f, "Ended");
    anim->AddClip(c);
    anim->Play("Show");
    Frames(10);  // 0.167 s
    EXPECT_TRUE(listener->calls.empty());
    // Twenty frames come to 0.333 s, past the event at 0.25 but short of the one at 0.5.
    Frames(10);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Halfway 7"}));
    // Runs well past the end: the event placed exactly at the clip's length must still fire, and
    // neither may fire twice.
    Seconds(1);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Halfway 7", "Ended"}));

    // A looping clip calls them on every pass; an event without a receiver is an error.
    c->SetLoop(true);
    listener->calls.clear();
    anim->Play("Show");
    // 1.05 s covers two full passes of 0.5 s. The third has reached only 0.05 s, before its first
    // event, so four calls are expected.
    Seconds(1.05);
    EXPECT_EQ(listener->calls,
              (std::vector<std::string>{"Halfway 7", "Ended", "Halfway 7", "Ended"}));
    // Added while the clip is playing, 0.05 s into a pass, so its time of 0.1 comes up within the
    // next half second.
    Event(c, 0.1f, "Nobody");
    Seconds(0.5);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "'Root' AnimationEvent 'Nobody' has no receiver! Are you missing a "
                        "component?"));
}

TEST_F(ClipAnimationTest, PlayByNameStopsTheOthersRewindSampleAndUnknownNames) {
    auto* a = Clip("A", 1);
    auto* b = Clip("B", 1);
    // Only B moves the scale, so the scale checked below can come from B alone.
    Curve(b, "", "localScale.x", 0, 2);
    anim->AddClip(a);
    anim->AddClip(b);
    anim->Play("A");
    Seconds(0.5);
    anim->Play("A");  // already playing: its time is kept
    EXPECT_NEAR(anim->GetTime("A"), 0.5f, 0.02f);
    anim->Play("B");
    EXPECT_FALSE(anim->IsPlaying("A"));
    EXPECT_TRUE(anim->IsPlaying("B"));
    Seconds(0.5);
    // Rewinding sets the time back but the pose follows only when it is sampled. Sample applies it
    // at once, taking the scale from about 1 to 0 without a frame, and B goes on playing.
    anim->Rewind("B");
    anim->Sample();
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 0);
    EXPECT_TRUE(anim->IsPlaying("B"));
    // Without a name it stops whatever is playing.
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());

    EXPECT_FALSE(anim->Play("Nope"));
    EXPECT_TRUE(log.Has(LogType::Error,
                        "The animation state Nope could not be played because it couldn't be "
                        "found!"));
}

TEST_F(ClipAnimationTest, ClipsReadTheirCurvesAndEventsFromContent) {
    auto* c = ConfigAsset::CreateInstance<AnimationClip>();
    ReadContext ctx;
    // The callback tells the reader which object to fill for a type; here it is the same clip for
    // any type asked for. Curve keys are pairs of time and value.
    ReadFields(
        nlohmann::json::parse(R"({"length": 0.5, "loop": false,
            "curves": [{"path": "Child", "property": "localScale.x",
                        "curve": [[0, 0], [0.5, 1]]}],
            "events": [{"time": 0.5, "functionName": "Ended"}]})"),
        TypeOf<AnimationClip>(), [c](const TypeInfo&) -> void* { return c; }, ctx);
    ASSERT_EQ(c->curves.size(), 1u);
    ASSERT_EQ(c->events.size(), 1u);
    c->SetName("Grow");
    // SetClip makes this the default clip, which Play without a name then starts.
    anim->SetClip(c);
    anim->Play();
    Seconds(1);
    // One second is twice the clip's length, so the scale rests at the last key and the event has
    // fired just once, as the clip does not loop.
    EXPECT_FLOAT_EQ(child->transform()->localScale().x, 1);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Ended"}));
}

}  // namespace
