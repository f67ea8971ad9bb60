/*
 * Reads curves and gradients from JSON into the fields of a registered behaviour and writes them
 * back. The round trip goes from JSON to one holder, through its written form into a second, and
 * compares the two by sampled values and by their JSON. Malformed input must raise a ContentError
 * that carries the path of the offending member. The Read and Write helpers find the fields
 * through the registration at the end, so a new field needs an entry there.
 */
#include "engine/animation/animation_fields.h"

#include <gmock/gmock.h>

#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::HasSubstr;

namespace {

// Has a plain curve, an optional one and a gradient, so that the optional wrapper is covered as
// well as the bare types.
class CurveHolder : public GameBehaviour {
    ENGINE_OBJECT(CurveHolder, GameBehaviour)
public:
    AnimationCurve curve;
    std::optional<AnimationCurve> maybe;
    Gradient gradient;
};

// The callback returns the holder for whichever type it is asked about, so the fields are written
// straight into h.
void Read(CurveHolder& h, const nlohmann::json& j) {
    ReadContext ctx;
    ReadFields(
        j, TypeOf<CurveHolder>(), [&h](const TypeInfo&) -> void* { return &h; }, ctx);
}

nlohmann::json Write(const CurveHolder& h) {
    WriteContext ctx;
    return WriteFields(
        TypeOf<CurveHolder>(), [&h](const TypeInfo&) -> const void* { return &h; }, ctx);
}

// Two separate holders let the output of one be read into an object that has not seen the original
// JSON.
class AnimationFieldsTest : public testkit::WorldTest {
protected:
    CurveHolder* holder = Spawn<CurveHolder>();
    CurveHolder* copy = Spawn<CurveHolder>();
};

TEST_F(AnimationFieldsTest, CurvesAndGradientsSurviveARoundTrip) {
    Read(*holder, nlohmann::json::parse(R"({
        "curve": {"keys": [{"time": 0, "value": 1, "outTangent": 2},
                           {"time": 1, "value": 3, "inTangent": -1, "inWeight": 0.5, "weightedMode": "In"}],
                  "preWrapMode": "PingPong", "postWrapMode": "Loop"},
        "maybe": [[0, 0], [2, 4]],
        "gradient": {"mode": "Fixed", "colorKeys": [{"color": "#FF0000", "time": 0.5}, {"color": [0, 0, 1], "time": 0}],
                     "alphaKeys": [{"alpha": 0.25, "time": 1}]}})"));
    ASSERT_EQ(holder->curve.length(), 2);
    EXPECT_EQ(holder->curve[1].inTangent, -1);
    EXPECT_EQ(holder->curve[1].weightedMode, WeightedMode::In);
    EXPECT_EQ(holder->curve.preWrapMode(), WrapMode::PingPong);
    ASSERT_TRUE(holder->maybe);
    EXPECT_FLOAT_EQ(holder->maybe->Evaluate(1), 2);  // the pairs are joined by a straight line
    EXPECT_EQ(holder->gradient.mode(), GradientMode::Fixed);
    EXPECT_EQ(holder->gradient.colorKeys()[1].color, Color::red());  // keys come sorted by time

    Read(*copy, Write(*holder));
    // On the first curve, -0.5 falls before the keys and uses PingPong, while 1.7 and 3.2 fall
    // after them and use Loop. The optional curve ends at 2, so only 3.2 lies past its end.
    for (float t : {-0.5f, 0.3f, 1.7f, 3.2f}) {
        EXPECT_FLOAT_EQ(copy->curve.Evaluate(t), holder->curve.Evaluate(t)) << t;
        EXPECT_FLOAT_EQ(copy->maybe->Evaluate(t), holder->maybe->Evaluate(t)) << t;
    }
    // Weights are compared directly, as is the gradient below, rather than left to the curve
    // samples alone.
    EXPECT_EQ(copy->curve[1].inWeight, 0.5f);
    EXPECT_EQ(copy->curve.postWrapMode(), WrapMode::Loop);
    for (float t : {0.0f, 0.4f, 0.9f})
        EXPECT_TRUE(copy->gradient.Evaluate(t).Equals(holder->gradient.Evaluate(t)));
    // Comparing the JSON also covers members that the sampled times might not bring to light.
    EXPECT_EQ(Write(*copy), Write(*holder));

    // The optional held a curve until here, so an explicit null has to empty it.
    Read(*copy, nlohmann::json::parse(R"({"maybe": null})"));
    EXPECT_FALSE(copy->maybe);
    EXPECT_TRUE(Write(*copy)["maybe"].is_null());
}

TEST_F(AnimationFieldsTest, MalformedValuesNameTheirField) {
    // The field is the full path from the holder, with list indexes counted from 0: the second key
    // of the curve is curve.keys[1].
    struct Case {
        const char* json;
        const char* field;
        const char* what;
    } cases[] = {
        {R"({"curve": {"keys": [{"time": 0, "value": 0}, {"time": 1}]}})", "curve.keys[1]",
         "missing \"value\""},
        {R"({"curve": {"keys": [{"time": 0, "value": 0, "slope": 1}]}})", "curve.keys[0].slope",
         "unknown member"},
        {R"({"curve": {"postWrapMode": "Forever"}})", "curve.postWrapMode", "Clamp, Once, Loop"},
        {R"({"curve": [[0, 1, 2]]})", "curve[0]", "expected an array of 2"},
        {R"({"curve": 1})", "curve", "expected a curve"},
        {R"({"maybe": {"keys": [{"time": "soon", "value": 1}]}})", "maybe.keys[0].time",
         "expected a number"},
        {R"({"gradient": {"colourKeys": []}})", "gradient.colourKeys", "unknown member"},
        {R"({"gradient": {"colorKeys": [{"color": "#GG0000", "time": 0}]}})",
         "gradient.colorKeys[0].color", "expected a colour"},
        {R"({"gradient": {"alphaKeys": [{"time": 0}]}})", "gradient.alphaKeys[0]",
         "missing \"alpha\""},
        {R"({"gradient": {"alphaKeys": [{"alpha":1,"time":0},{"alpha":1,"time":0},{"alpha":1,"time":0},
            {"alpha":1,"time":0},{"alpha":1,"time":0},{"alpha":1,"time":0},{"alpha":1,"time":0},
            {"alpha":1,"time":0},{"alpha":1,"time":0}]}})",
         "gradient.alphaKeys", "at most 8 keys"},
        {R"({"gradient": {"mode": "Smooth"}})", "gradient.mode", "Blend, Fixed"},
    };
    for (auto& c : cases) {
        // Names the JSON of the failing case, since the cases share the same expectations.
        SCOPED_TRACE(c.json);
        try {
            Read(*holder, nlohmann::json::parse(c.json));
            // Reached only if Read returned normally. An exception of another type is not caught
            // here and fails the test.
            ADD_FAILURE() << "read without an error";
        } catch (const ContentError& e) {
            // The path must match exactly, while the message need only contain the given words, so
            // its wording can grow.
            EXPECT_EQ(e.field(), c.field);
            EXPECT_THAT(e.what(), HasSubstr(c.what));
        }
    }
}

}  // namespace

// The names given here are the member names used in the JSON above and the first part of the error
// paths.
ENGINE_REGISTER(CurveHolder, engine::GameBehaviour, "AnimationFieldsTests.CurveHolder",
                t.Field("curve", &CurveHolder::curve);
                t.Field("maybe", &CurveHolder::maybe); t.Field("gradient", &CurveHolder::gradient))
