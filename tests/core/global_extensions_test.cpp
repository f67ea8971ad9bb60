#include <gmock/gmock.h>

#include "core/extensions/core_extensions.h"
#include "core/extensions/misc_extensions.h"
#include "core/extensions/string_extensions.h"
#include "core/extensions/ui_extensions.h"
#include "core/extensions/vector_extensions.h"
#include "core/util/player_pref_keys.h"
#include "engine/audio/audio_source.h"
#include "engine/loop/world.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene_object.h"

using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;

namespace {

TEST(CoreExtensionsTest, ToBooleanIsTrueOnlyForTrueInAnyCase) {
    struct Case {
        const char* text;
        bool expected;
    };
    for (auto c : {Case{"TRUE", true}, Case{"true", true}, Case{"True", true}, Case{"yes", false},
                   Case{"", false}, Case{nullptr, false}, Case{"true ", false}, Case{"1", false}})
        EXPECT_EQ(CoreExtensions::ToBoolean(c.text), c.expected) << (c.text ? c.text : "null");
}

TEST(CoreExtensionsTest, NextWalksEachArrayCyclically) {
    engine::World world;  // the positions belong to the world
    std::vector<char> abc{'a', 'b', 'c'};
    std::vector<char> xy{'x', 'y'};
    std::string walk;
    for (int i = 0; i < 4; ++i) walk += CoreExtensions::Next(abc);
    walk += CoreExtensions::Next(xy);
    walk += CoreExtensions::Next(abc);
    EXPECT_EQ(walk, "abcaxb");
    CoreExtensions::ClearNextIndexes();
    EXPECT_EQ(CoreExtensions::Next(abc), 'a');
    EXPECT_EQ(CoreExtensions::Next(xy), 'x');
}

TEST(CoreExtensionsTest, PickAndShuffleDrawFromTheWorldsGenerator) {
    engine::World world;
    std::vector<int>* absent = nullptr;
    EXPECT_EQ(CoreExtensions::Pick(absent), 0);
    EXPECT_EQ(CoreExtensions::Pick(std::vector<std::string>{}), "");

    // Fisher–Yates from the end: the draws are Next(n) for n = count … 2.
    CoreExtensions::Random() = engine::SystemRandom(3);
    std::vector<int> list{0, 1, 2, 3, 4};
    engine::SystemRandom replay(3);
    std::vector<int> expected = list;
    for (int n = 5; n > 1; --n)
        std::swap(expected[static_cast<std::size_t>(replay.Next(n))],
                  expected[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(&CoreExtensions::Shuffle(list), &list);
    EXPECT_EQ(list, expected);

    // One element: unchanged and nothing drawn.
    CoreExtensions::Random() = engine::SystemRandom(3);
    std::vector<int> one{9};
    CoreExtensions::Shuffle(one);
    EXPECT_THAT(one, ElementsAre(9));
    EXPECT_EQ(CoreExtensions::Random().Next(), engine::SystemRandom(3).Next());
}

TEST(MiscExtensionsTest, ListAndArrayEnds) {
    std::vector<int> empty, full{1, 2, 3};
    EXPECT_EQ(MiscExtensions::GetLastIndex(empty), -1);
    EXPECT_EQ(MiscExtensions::GetLastIndex(full), 2);
    EXPECT_EQ(MiscExtensions::GetLast(full), 3);
    std::vector<std::string*> none;
    EXPECT_EQ(MiscExtensions::GetLast(none), nullptr);
    int array[] = {4, 5};
    EXPECT_EQ(MiscExtensions::GetLastItem(array), 5);
    EXPECT_TRUE(MiscExtensions::IsEmpty(empty));
    EXPECT_EQ(MiscExtensions::RemoveLast(full), 3);
    EXPECT_THAT(full, ElementsAre(1, 2));
    EXPECT_EQ(MiscExtensions::RemoveLast(empty), 0);
    EXPECT_TRUE(empty.empty());
}

TEST(MiscExtensionsTest, RemapValueMapsFromTheKeyTimes) {
    // Times 0..2, values 0..1: the key times, not the values, bound the input.
    auto curve = engine::AnimationCurve::Linear(0, 0, 2, 1);
    EXPECT_FLOAT_EQ(MiscExtensions::RemapValue(curve, 2, 10, 20), 15);
    auto unit = engine::AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(MiscExtensions::RemapValue(unit, 0.25f, -1, 1), -0.5f);
}

TEST(MiscExtensionsTest, GradientsAreEquivalentKeyByKey) {
    auto make = [](engine::Color second) {
        engine::Gradient g;
        g.SetKeys({{engine::Color(1, 0, 0, 1), 0}, {second, 1}}, {{1, 0}, {0.5f, 1}});
        return g;
    };
    EXPECT_TRUE(MiscExtensions::IsEquivalent(make({0, 0, 1, 1}), make({0, 0, 1, 1})));
    EXPECT_TRUE(MiscExtensions::IsEquivalent(make({0, 0, 1, 1}), make({0, 0, 1.000001f, 1})));
    EXPECT_FALSE(MiscExtensions::IsEquivalent(make({0, 0, 1, 1}), make({0, 1, 1, 1})));
    auto fewer = make({0, 0, 1, 1});
    fewer.SetAlphaKeys({{1, 0}});
    EXPECT_FALSE(MiscExtensions::IsEquivalent(make({0, 0, 1, 1}), fewer));
}

TEST(StringExtensionsTest, ExtractEmailFindsTheFirstAddress) {
    struct Case {
        const char* text;
        const char* address;
    };
    const Case cases[] = {
        {"no address here", ""},
        {"Write to Help.Desk@Example.org or b@c.io", "Help.Desk@Example.org"},
        {"x@y is not one, but a_b@mail.co.uk. is", "a_b@mail.co.uk"},
        {"<first-last@sub.example.com>", "first-last@sub.example.com"},
        {"a@b. c@d.e", "c@d.e"},
        {"@example.org", ""},
        {"a@.b", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtensions::ExtractEmail(c.text), c.address) << c.text;
}

TEST(VectorExtensionsTest, ComparisonsOfAllComponents) {
    using V = VectorExtensions;
    EXPECT_TRUE(V::IsGreaterThan(Vector2(1, 2), Vector2(1, 1)));
    EXPECT_FALSE(V::IsGreaterThan(Vector2(1, 1), Vector2(1, 1)));
    EXPECT_TRUE(V::IsGreaterThanOrEqual(Vector2(1, 1), Vector2(1, 1)));
    EXPECT_TRUE(V::IsLessThan(Vector2(0, 1), Vector2(1, 1)));
    EXPECT_FALSE(V::IsLessThan(Vector2(0, 2), Vector2(1, 1)));
    // 3D "not equal" is the engine's vector test, so a tiny difference is no difference.
    EXPECT_FALSE(V::IsGreaterThan(Vector3(1, 1, 1.000001f), Vector3(1, 1, 1)));
    EXPECT_TRUE(V::IsGreaterThan(Vector3(1, 1, 1.01f), Vector3(1, 1, 1)));
    EXPECT_FALSE(V::IsLessThan(Vector3(1, 1, 1), Vector3(1, 1, 1.000001f)));
    EXPECT_TRUE(V::IsApproximately(Vector2(1, 1), Vector2(1.0000001f, 1)));
    EXPECT_FALSE(V::IsApproximately(Vector2(1, 1), Vector2(1.001f, 1)));

    engine::Vector4 v(1, 2, 3, 4);
    V::SetZW(v, V::XY(v));
    EXPECT_EQ(V::ZW(v), Vector2(1, 2));
    EXPECT_EQ(V::MaskXZ(Vector3(1, 2, 3)), Vector3(1, 0, 3));
    EXPECT_EQ(V::Multiply(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
}

TEST(PlayerPrefKeysTest, TheCatalogueListsEveryKeyOnceWithItsType) {
    const auto& all = PlayerPrefKeys::Catalogue();
    std::set<std::string_view> keys;
    for (const auto& e : all) {
        EXPECT_TRUE(keys.insert(e.key).second) << e.name;
        EXPECT_FALSE(e.attribute.ReadOnly);
    }
    auto typeOf = [&](std::string_view name) {
        for (const auto& e : all)
            if (e.name == name) return e.attribute.Type;
        ADD_FAILURE() << name;
        return Quillmoth::PlayerPrefKeyType::Int32;
    };
    EXPECT_EQ(typeOf("SwipeSensitivity"), Quillmoth::PlayerPrefKeyType::Single);
    EXPECT_EQ(typeOf("ColoringPageCustomCrayons"), Quillmoth::PlayerPrefKeyType::String);
    EXPECT_EQ(typeOf("GravityCubesOnboardingFinished"), Quillmoth::PlayerPrefKeyType::Boolean);
    EXPECT_EQ(typeOf("BackgroundMusic"), Quillmoth::PlayerPrefKeyType::Int32);
    EXPECT_EQ(PlayerPrefKeys::ActivityCompleted, "quillmoth.activity.completed");
    EXPECT_FALSE(PlayerPrefKeys::IsProgressionEnabled());
}

}  // namespace

TEST(MiscExtensionsTest, GradientTextureRowsAndColumnsFollowTheGradient) {
    engine::World world;
    engine::Gradient g;
    g.SetKeys({{engine::Color(0, 0, 0, 1), 0.0f}, {engine::Color(1, 1, 1, 1), 1.0f}},
              {{1.0f, 0.0f}, {1.0f, 1.0f}});
    auto vertical = MiscExtensions::ToGradientTexture(g, 3, 5);
    EXPECT_EQ(vertical->width(), 3);
    EXPECT_EQ(vertical->applyCount(), 1);
    for (int x = 0; x < 3; ++x) {
        EXPECT_NEAR(vertical->GetPixel(x, 0).r, 0.0f, 1e-2);
        EXPECT_NEAR(vertical->GetPixel(x, 2).r, 0.5f, 1e-2);
        EXPECT_NEAR(vertical->GetPixel(x, 4).r, 1.0f, 1e-2);
    }
    auto horizontal = MiscExtensions::ToGradientTexture(g, 2, 4, false);
    EXPECT_NEAR(horizontal->GetPixel(0, 3).r, 0.0f, 1e-2);
    EXPECT_NEAR(horizontal->GetPixel(1, 3).r, 1.0f, 1e-2);
}

TEST(MiscExtensionsTest, PlayOneShotReplaysTheSourcesOwnClipAtFullScale) {
    engine::World world;
    auto* source = engine::SceneObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    auto* clip = engine::ConfigAsset::CreateInstance<engine::AudioClip>();
    source->SetClip(clip);
    source->Play();
    MiscExtensions::PlayOneShot(source);
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_EQ(source->oneShots()[0].clip.get(), clip);
    EXPECT_EQ(source->oneShots()[0].volumeScale, 1.0f);
    EXPECT_TRUE(source->isPlaying());
}

TEST(UIExtensionsTest, SetRectSizeGivesTheTargetSizeWhateverTheAnchors) {
    engine::World world;
    auto* parent = engine::SceneObject::CreateWith<engine::RectTransform>("Panel");
    auto* prt = static_cast<engine::RectTransform*>(parent->transform());
    prt->SetSizeDelta(Vector2(400, 200));
    auto* child = engine::SceneObject::CreateWith<engine::RectTransform>("Button");
    auto* rt = static_cast<engine::RectTransform*>(child->transform());
    rt->SetParent(prt, false);
    rt->SetAnchorMin(Vector2(0, 0.5f));
    rt->SetAnchorMax(Vector2(1, 0.5f));
    UIExtensions::SetRectSize(rt, Vector2(100, 50));
    EXPECT_TRUE(rt->sizeDelta() == Vector2(-300, 50));
    EXPECT_TRUE(rt->rect().size() == Vector2(100, 50));
    auto* plain = engine::SceneObject::CreateWith<engine::RectTransform>("Loose");
    EXPECT_THROW(UIExtensions::SetRectSize(static_cast<engine::RectTransform*>(plain->transform()),
                                           Vector2(1, 1)),
                 std::invalid_argument);
}
