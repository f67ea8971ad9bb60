// The debug window's member model: scans over the type table, descriptors and their misuse
// lines, display names and text parsing.
#include "tools/debug_window/member_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/content/field_codec.h"
#include "tests/kit/world_test.h"
#include "tools/debug_window/attribute_mapping.h"
#include "tools/debug_window/parse_utilities.h"

namespace {

using namespace Quillmoth::DebugWindow;
using namespace Quillmoth::DebugWindow::Models;
using namespace Quillmoth::DebugWindow::Attributes;

// Component with one member for each case of the scans: a number, a handle, a property, a method
// with a result, one without, and one that stays unmarked.
class Probe : public engine::GameBehaviour {
    ENGINE_OBJECT(Probe, engine::GameBehaviour)
public:
    int lives = 2;
    engine::Ref<engine::SceneObject> home;
    float rate_ = 1;
    float Rate() const { return rate_; }
    void SetRate(float v) { rate_ = v; }
    int Five() { return 5; }
    void Nothing() {}
    void Unseen() {}
};

}  // namespace

// `lives` carries two debug marks so that the scan has to choose between them. `Rate` is
// registered without `SetRate`, which makes it read-only although the class has a setter. `Unseen`
// has no mark and should appear in the dynamic scan alone.
ENGINE_REGISTER(Probe, engine::GameBehaviour, "Tests.DebugProbe",
                t.Field("lives", &Probe::lives)
                    .Mark<ShowInDebugWindowAttribute>()
                    .Mark<SliderAttribute>(0.0f, 9.0f)
                    .Mark<AppInfoAttribute>();
                t.Field("home", &Probe::home).Mark<ShowInDebugWindowAttribute>();
                t.Property("Rate", &Probe::Rate).Mark<ShowInDebugWindowAttribute>();
                t.Method("Five", &Probe::Five)
                    .Mark<ShowInDebugWindowAttribute>()
                    .Mark<CustomNameAttribute>("Give five");
                t.Method("Nothing", &Probe::Nothing).Mark<ShowInDebugWindowAttribute>();
                t.Method("Unseen", &Probe::Unseen))

namespace {

class MemberModelTest : public testkit::WorldTest {
protected:
    // Tests index into this result, so the positions follow the registration: 0 `lives`, 1 `home`,
    // 2 `Rate`, 3 `Five`, 4 `Nothing`. Reordering the registration breaks them.
    std::vector<DescriptorPtr> Marked() {
        return MemberDescriptorUtilities::GetDebugMemberDescriptors(Probe::StaticType(),
                                                                    InstanceBindingFlags);
    }
};

TEST_F(MemberModelTest, TheMarkedScanKeepsMemberOrderAndTheLaterDebugInfo) {
    auto found = Marked();
    std::vector<std::string> names;
    for (auto& d : found) names.push_back(d->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"lives", "home", "Rate", "Five", "Nothing"}));
    // Of the two debug marks on `lives`, the one added last is kept as its debug info. The slider
    // mark is found separately, through its config interface.
    EXPECT_NE(dynamic_cast<const AppInfoAttribute*>(found[0]->DebugInfo().get()), nullptr);
    EXPECT_TRUE(found[0]->HasModifier<ISliderConfig>());
    EXPECT_FLOAT_EQ(found[0]->TryGetModifier<ISliderConfig>()->Max(), 9.0f);
    // A custom name wins over the member's own name; `Nothing` has none and falls back to its own.
    EXPECT_EQ(MemberDescriptorUtilities::GetUserFacingName(*found[3]), "Give five");
    EXPECT_EQ(MemberDescriptorUtilities::GetUserFacingName(*found[4]), "Nothing");

    // The dynamic scan takes the debug info as an argument, so members need no mark: the five
    // marked ones and `Unseen` make six.
    auto every = MemberDescriptorUtilities::GetDynamicDebugMembers(
        Probe::StaticType(), InstanceBindingFlags, std::make_shared<ShowInDebugWindowAttribute>());
    // Probe's own members; its bases declare none.
    EXPECT_EQ(every.size(), 6u);
    EXPECT_EQ(every.back()->Name(), "Unseen");
    // All of Probe's members belong to an instance, so the static flags leave nothing.
    EXPECT_TRUE(MemberDescriptorUtilities::GetDebugMemberDescriptors(Probe::StaticType(),
                                                                     StaticBindingFlags)
                    .empty());
}

TEST_F(MemberModelTest, DescriptorsReadWriteAndInvokeOrLogTheirMisuse) {
    auto* probe = Spawn<Probe>();
    auto found = Marked();
    // A cast to a reference throws when the type does not fit, so a wrong descriptor kind fails
    // the test here. The property `Rate` is reached through the same field interface as the real
    // fields.
    auto& lives = dynamic_cast<const IFieldDescriptor&>(*found[0]);
    auto& home = dynamic_cast<const IFieldDescriptor&>(*found[1]);
    auto& rate = dynamic_cast<const IFieldDescriptor&>(*found[2]);
    MemberTarget target = MemberTarget::Of(probe);

    EXPECT_FALSE(lives.IsReadOnly());
    EXPECT_EQ(std::any_cast<int>(lives.GetValue(target)), 2);
    lives.SetValue(4, target);
    EXPECT_EQ(probe->lives, 4);
    // A value of the wrong type is refused with an error and not converted. An empty value counts
    // as null, which an int refuses too, so `lives` keeps the 4 written before.
    lives.SetValue(std::string("x"), target);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Cannot convert from string to int"));
    lives.SetValue(std::any{}, target);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Cannot set value type int to null."));
    EXPECT_EQ(probe->lives, 4);
    home.SetValue(std::any{}, target);  // none suits a handle
    // Reading without an instance gives an empty value and an error instead of throwing.
    EXPECT_FALSE(lives.GetValue(MemberTarget::None()).has_value());
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Attempted to get non-static field lives without an object instance"));
    lives.SetValue(1, MemberTarget::None());
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Attempted to set non-static field lives without an object instance"));

    EXPECT_TRUE(rate.IsReadOnly());
    // The value has the right type, so the refusal comes from the missing setter alone, and
    // `rate_` stays at 1.
    rate.SetValue(3.0f, target);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Attempted to set read only property Rate"));
    EXPECT_FLOAT_EQ(probe->rate_, 1.0f);
    rate.GetValue(MemberTarget::None());
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Attempted to get non-static property Rate without an object instance"));

    auto five = MemberInstanceUtilities::Create(found[3], target);
    auto nothing = MemberInstanceUtilities::Create(found[4], target);
    ASSERT_NE(dynamic_cast<const MethodInstance*>(five.get()), nullptr);
    // The comparison below covers the entire log, so the errors provoked above must go first.
    log.Clear();
    // Invoking through the instance logs a result if there is one: `Five` gives "[5]" and the void
    // method adds no line. The line uses the last part of the registered type name and the
    // method's own name, not "Give five".
    MemberInstanceUtilities::Invoke(dynamic_cast<const MethodInstance&>(*five), {});
    MemberInstanceUtilities::Invoke(dynamic_cast<const MethodInstance&>(*nothing), {});
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"DebugProbe.Five() [5]"}));
    // Calling the descriptor directly with no target logs an error in place of running the method.
    dynamic_cast<const IMethodDescriptor&>(*found[3]).Invoke({}, MemberTarget::None());
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Attempted to Invoke non-static method Five without an object instance"));
}

TEST_F(MemberModelTest, TheMappingFindsMarkedStaticAndInstanceMembers) {
    TypeTableAttributeMapping mapping;
    auto statics = mapping.GetStaticMembersForAttribute<ShowInDebugWindowAttribute>();
    // The mapping is keyed by type info, so the type is looked up in the registry by name and its
    // pointer used as the key.
    const engine::TypeInfo* timeScale =
        engine::TypeRegistry::Instance().Find("DebugTimeScaleUtility");
    ASSERT_NE(timeScale, nullptr);
    ASSERT_TRUE(statics.contains(timeScale));
    EXPECT_EQ(statics[timeScale].size(), 8u);

    // The search starts from the base type and finds Probe as a derived one. Only `lives` carries
    // this mark, so Probe contributes a single descriptor.
    auto instances = mapping.GetInstanceDescriptorsForAttribute<AppInfoAttribute>(
        &engine::GameBehaviour::StaticType());
    ASSERT_TRUE(instances.contains(&Probe::StaticType()));
    EXPECT_EQ(instances[&Probe::StaticType()].size(), 1u);
}

TEST(ParseUtilitiesTest, DisplayNames) {
    // A run of capitals stays together until the capital that starts a new word, so
    // "XMLReader2Port" splits before "Reader" and "Port". Digits and underscores stay with the
    // word before them, and the first letter is raised, as in "M_ Speed".
    for (auto [in, out] : std::vector<std::pair<std::string, std::string>>{
             {"targetFrameRate", "Target Frame Rate"},
             {"GPU", "GPU"},
             {"UIFactory", "UI Factory"},
             {"DestroyDebugOverlay", "Destroy Debug Overlay"},
             {"XMLReader2Port", "XML Reader2 Port"},
             {"m_Speed", "M_ Speed"}})
        EXPECT_EQ(ParseUtilities::PretifyCamelCase(in), out) << in;
}

TEST(ParseUtilitiesTest, TextParsesOnlyToTheTableTypes) {
    std::any v;
    // Numbers and bools are parsed with the surrounding spaces ignored, whereas a string further
    // down keeps its leading space.
    EXPECT_TRUE(ParseUtilities::TryParseType(" 42 ", engine::ValueTypeOf<int>(), v));
    EXPECT_EQ(std::any_cast<int>(v), 42);
    EXPECT_FALSE(ParseUtilities::TryParseType("abc", engine::ValueTypeOf<int>(), v));
    // A failed parse overwrites the output with the type's zero, so the earlier 42 does not
    // linger.
    EXPECT_EQ(std::any_cast<int>(v), 0);
    EXPECT_TRUE(ParseUtilities::TryParseType("-7", engine::ValueTypeOf<std::int64_t>(), v));
    EXPECT_EQ(std::any_cast<std::int64_t>(v), -7);
    EXPECT_TRUE(ParseUtilities::TryParseType(" TRUE ", engine::ValueTypeOf<bool>(), v));
    EXPECT_TRUE(std::any_cast<bool>(v));
    EXPECT_FALSE(ParseUtilities::TryParseType("yes", engine::ValueTypeOf<bool>(), v));
    // The thousands comma is skipped and the exponent applied: 1000.5 times 10 is 10005.
    EXPECT_TRUE(ParseUtilities::TryParseType("1,000.5e1", engine::ValueTypeOf<double>(), v));
    EXPECT_DOUBLE_EQ(std::any_cast<double>(v), 10005.0);
    EXPECT_TRUE(ParseUtilities::TryParseType("+2.5", engine::ValueTypeOf<float>(), v));
    EXPECT_FLOAT_EQ(std::any_cast<float>(v), 2.5f);
    EXPECT_TRUE(ParseUtilities::TryParseType(" as is", engine::ValueTypeOf<std::string>(), v));
    EXPECT_EQ(std::any_cast<std::string>(v), " as is");
    enum class Mood { Calm };
    // An unsupported type such as `short` or an enum leaves the output empty, unlike a bad number
    // for a supported type, which leaves zero.
    EXPECT_FALSE(ParseUtilities::TryParseType("1", engine::ValueTypeOf<short>(), v));
    EXPECT_FALSE(v.has_value());
    EXPECT_FALSE(ParseUtilities::TryParseType("0", engine::ValueTypeOf<Mood>(), v));
}

TEST(ParseUtilitiesTest, NumbersAndFloatsConvert) {
    std::any v;
    // Conversion cuts towards zero, so 2.9 becomes 2 and -2.9 becomes -2, not -3. A float beyond
    // the int range is held at the limit, as 1e20 shows.
    ASSERT_TRUE(ParseUtilities::TryParseFloatAsNumeric(2.9f, engine::ValueTypeOf<int>(), v));
    EXPECT_EQ(std::any_cast<int>(v), 2);
    ParseUtilities::TryParseFloatAsNumeric(-2.9f, engine::ValueTypeOf<int>(), v);
    EXPECT_EQ(std::any_cast<int>(v), -2);
    ParseUtilities::TryParseFloatAsNumeric(1e20f, engine::ValueTypeOf<int>(), v);
    EXPECT_EQ(std::any_cast<int>(v), std::numeric_limits<int>::max());
    ParseUtilities::TryParseFloatAsNumeric(2.9f, engine::ValueTypeOf<double>(), v);
    // The expected value is the widened float, because 2.9f is not exactly the double 2.9.
    EXPECT_DOUBLE_EQ(std::any_cast<double>(v), static_cast<double>(2.9f));
    EXPECT_FALSE(ParseUtilities::TryParseFloatAsNumeric(1.0f, engine::ValueTypeOf<bool>(), v));

    float f = 0;
    EXPECT_TRUE(ParseUtilities::TryParseNumericAsFloat(std::int64_t{3}, f));
    EXPECT_FLOAT_EQ(f, 3.0f);
    // Text is not parsed here, even when it looks like a number. The output becomes NaN, so the 3
    // from the previous call cannot pass for a result.
    EXPECT_FALSE(ParseUtilities::TryParseNumericAsFloat(std::string("1"), f));
    EXPECT_TRUE(std::isnan(f));
    EXPECT_EQ(ParseUtilities::ToDisplayText(std::any{}), "null");
}

}  // namespace
