// The type table's typed members: reads and writes, properties with either accessor, static
// members of a type without instances, markers, and methods of any arity called with an argument
// array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/type_info.h"
#include "tests/kit/world_test.h"

namespace {

// Derives from engine::Marker, whose stored objects must be polymorphic: the first test reaches
// this text through a dynamic_cast from the base, which throws if the marker kept for the field is
// not a Tag.
struct Tag : engine::Marker {
    explicit Tag(std::string text) : text(std::move(text)) {}
    std::string text;
};

// The field count is shared state: Doubled and Add read it and SetOnly writes it. Expected numbers
// in the tests therefore depend on which calls came before, starting from 3.
class Gadget : public engine::GameBehaviour {
    ENGINE_OBJECT(Gadget, engine::GameBehaviour)
public:
    int count = 3;
    engine::Ref<engine::SceneObject> target;
    std::vector<engine::Ref<Gadget>> friends;
    float speed_ = 1.5f;

    float Speed() const { return speed_; }
    void SetSpeed(float v) { speed_ = v; }
    int Doubled() const { return count * 2; }
    void SetOnly(int v) { count = v; }
    // Adding count makes the result depend on the instance, so a call that reached the wrong
    // object would show: 1 + 2 + 3 gives 6.
    int Add(int a, int b) { return a + b + count; }
    // The cast cuts b toward zero rather than rounding, so 2.9 is written as 2.
    std::string Join(std::string a, float b, bool c) const {
        return a + std::to_string(static_cast<int>(b)) + (c ? "y" : "n");
    }
};

struct Settings {
    ENGINE_STRUCT(Settings)
public:
    // Returning a reference to the local static lets one registered function serve both reading
    // and writing. The value outlives the test that sets it.
    static int& level() {
        static int value = 0;
        return value;
    }
    static float Volume() { return volume; }
    static void SetVolume(float v) { volume = v; }
    static int Twice(int v) { return v * 2; }
    static inline float volume = 0.5f;
};

}  // namespace

// Order matters here: the tests index properties by position, so Speed is 0, Doubled 1 and SetOnly
// 2, and the Tag "second" is marker 1. In a method's parameter list a bare name has no default,
// while a pair supplies one.
ENGINE_REGISTER(Gadget, engine::GameBehaviour, "Tests.Gadget",
                t.Field("count", &Gadget::count).Mark<Tag>("first").Mark<Tag>("second");
                t.Field("target", &Gadget::target); t.Field("friends", &Gadget::friends);
                t.Property("Speed", &Gadget::Speed, &Gadget::SetSpeed);
                t.Property("Doubled", &Gadget::Doubled);
                t.WriteOnlyProperty("SetOnly", &Gadget::SetOnly);
                t.Method("Add", &Gadget::Add, {"a", {"b", 10}});
                t.Method("Join", &Gadget::Join, {{"a", std::string("x")}, "b", {"c", true}}))

ENGINE_REGISTER(Settings, void, "Tests.Settings", t.StaticField("level", &Settings::level);
                t.StaticProperty("Volume", &Settings::Volume, &Settings::SetVolume);
                t.StaticMethod("Twice", &Settings::Twice, {{"v", 4}}))

namespace {

class TypeMembersTest : public testkit::WorldTest {};

TEST_F(TypeMembersTest, FieldsReadAndWriteTypedValuesAndKeepTheirMarkersInOrder) {
    auto* gadget = Spawn<Gadget>();
    const engine::FieldInfo* count = Gadget::StaticType().FindField("count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->valueType, &engine::ValueTypeOf<int>());
    EXPECT_EQ(std::any_cast<int>(count->get(gadget)), 3);
    // The write goes through the erased setter, and the plain member is then read to show that
    // both reach the same storage.
    count->set(gadget, 7);
    EXPECT_EQ(gadget->count, 7);
    ASSERT_EQ(count->markers.size(), 2u);
    EXPECT_EQ(dynamic_cast<const Tag&>(*count->markers[1]).text, "second");

    // A handle field takes an object of its class given through another handle form.
    const engine::FieldInfo* target = Gadget::StaticType().FindField("target");
    EXPECT_TRUE(target->valueType->nullable);
    EXPECT_TRUE(engine::ValueType::IsMissing(target->get(gadget)));
    // The handle is typed for the base Object, yet it is accepted because the object it points to
    // is a SceneObject. The check at the end uses the same handle type around a Gadget, which is
    // refused.
    std::any self = engine::Ref<engine::Object>(gadget->sceneObject());
    ASSERT_TRUE(target->valueType->Accepts(self));
    target->set(gadget, self);
    EXPECT_EQ(gadget->target.get(), gadget->sceneObject());
    EXPECT_FALSE(target->valueType->Accepts(engine::Ref<engine::Object>(gadget)));

    const engine::FieldInfo* friends = Gadget::StaticType().FindField("friends");
    EXPECT_TRUE(friends->valueType->isList);
    EXPECT_EQ(friends->valueType->Name(), "List<Gadget>");
    // A null entry keeps its place in the list, so two items come back and only the second is
    // missing.
    gadget->friends = {gadget, nullptr};
    auto items = friends->valueType->elements(friends->get(gadget));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_FALSE(engine::ValueType::IsMissing((*items)[0]));
    EXPECT_TRUE(engine::ValueType::IsMissing((*items)[1]));
    // A destroyed object counts as missing.
    auto* other = Spawn<Gadget>("Other");
    gadget->friends = {other};
    items = friends->valueType->elements(friends->get(gadget));
    // The items were taken before the destruction, so IsMissing has to judge the object's state
    // when asked, not when the list was read.
    engine::Object::DestroyImmediate(other->sceneObject());
    EXPECT_TRUE(engine::ValueType::IsMissing((*items)[0]));
}

TEST_F(TypeMembersTest, PropertiesHaveEitherAccessorAndStaticMembersNeedNoInstance) {
    auto* gadget = Spawn<Gadget>();
    const auto& props = Gadget::StaticType().properties;
    ASSERT_EQ(props.size(), 3u);
    props[0].set(gadget, 4.0f);
    EXPECT_FLOAT_EQ(std::any_cast<float>(props[0].get(gadget)), 4.0f);
    // Only the speed has changed so far, so count is still 3 and doubles to 6. The write to
    // SetOnly has to stay after this check.
    EXPECT_EQ(std::any_cast<int>(props[1].get(gadget)), 6);
    EXPECT_FALSE(props[1].set);
    EXPECT_FALSE(props[2].get);
    props[2].set(gadget, 9);
    EXPECT_EQ(gadget->count, 9);

    const engine::TypeInfo& settings = Settings::StaticType();
    EXPECT_EQ(settings.kind, engine::TypeKind::Struct);
    ASSERT_EQ(settings.staticFields.size(), 1u);
    EXPECT_TRUE(settings.staticFields[0].isStatic);
    // Static members ignore the instance argument, so null is passed where a gadget would go.
    settings.staticFields[0].set(nullptr, 5);
    EXPECT_EQ(Settings::level(), 5);
    ASSERT_TRUE(settings.properties[0].isStatic);
    settings.properties[0].set(nullptr, 0.25f);
    EXPECT_FLOAT_EQ(Settings::Volume(), 0.25f);
}

TEST_F(TypeMembersTest, MethodsOfAnyArityTakeArgumentArraysWithDefaultsAndGiveTheirResult) {
    auto* gadget = Spawn<Gadget>();
    const engine::MethodInfo* add = Gadget::StaticType().FindMethod("Add");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->arity, 2);
    EXPECT_EQ(add->returnType, &engine::ValueTypeOf<int>());
    ASSERT_EQ(add->parameters.size(), 2u);
    EXPECT_EQ(add->parameters[1].name, "b");
    EXPECT_EQ(std::any_cast<int>(add->parameters[1].defaultValue), 10);
    EXPECT_FALSE(add->parameters[0].defaultValue.has_value());
    EXPECT_EQ(std::any_cast<int>(add->call(gadget, {1, 2})), 6);
    // Missing arguments take the default, or zero without one.
    EXPECT_EQ(std::any_cast<int>(add->call(gadget, {})), 13);
    // Arguments are not converted: a string given for an int throws instead of being parsed or
    // replaced by the default.
    EXPECT_THROW(add->call(gadget, {std::string("one")}), std::bad_any_cast);

    const engine::MethodInfo* join = Gadget::StaticType().FindMethod("Join");
    // An empty any counts as a missing argument even in the middle of the array, so a becomes "x".
    // The float 2.9 is cut to 2, and c, past the end of the array, takes true and adds "y".
    EXPECT_EQ(std::any_cast<std::string>(join->call(gadget, {std::any{}, 2.9f})), "x2y");

    const engine::MethodInfo* twice = Settings::StaticType().FindMethod("Twice");
    ASSERT_TRUE(twice->isStatic);
    EXPECT_EQ(std::any_cast<int>(twice->call(nullptr, {})), 8);
    EXPECT_EQ(engine::ValueTypeOf<void>().Name(), "void");
}

}  // namespace
