// The inspector markers' checks of one field, and their construction rules.
#include "core/attributes/inspector_attributes.h"

#include <gtest/gtest.h>

#include "engine/content/field_codec.h"
#include "tests/kit/world_test.h"

namespace {

// Has no tie to the engine's types, so a field declared as GameBehaviour can meet it only through
// the actual class of the component it holds.
class IShiny {
public:
    virtual ~IShiny() = default;
    virtual int Shine() const = 0;
};

class Plain : public engine::GameBehaviour {
    ENGINE_OBJECT(Plain, engine::GameBehaviour)
};

class Shiny : public engine::GameBehaviour, public IShiny {
    ENGINE_OBJECT(Shiny, engine::GameBehaviour)
public:
    int Shine() const override { return 1; }
};

// Offers one field for each kind of check: a single object, a component that may carry an
// interface, a list, and a number that has no item count.
class Holder : public engine::GameBehaviour {
    ENGINE_OBJECT(Holder, engine::GameBehaviour)
public:
    engine::Ref<engine::SceneObject> actor;
    engine::Ref<engine::GameBehaviour> shiny;
    std::vector<engine::Ref<engine::SceneObject>> items;
    int number = 0;
};

}  // namespace

// The strings passed to t.Field are the keys that FindField searches for in the fixture, so
// renaming one means changing the matching Field calls too.
ENGINE_REGISTER(Plain, engine::GameBehaviour, "Tests.MarkerPlain")
ENGINE_REGISTER(Shiny, engine::GameBehaviour, "Tests.MarkerShiny")
ENGINE_REGISTER(Holder, engine::GameBehaviour, "Tests.MarkerHolder",
                t.Field("actor", &Holder::actor);
                t.Field("shiny", &Holder::shiny); t.Field("items", &Holder::items);
                t.Field("number", &Holder::number))

namespace {

using namespace Tamblin;

class InspectorAttributesTest : public testkit::WorldTest {
protected:
    // Combines the type, the field's description and the live holder. Validation therefore sees
    // the holder's current values, and can write to them.
    FieldHandle Field(const char* name) {
        return {&Holder::StaticType(), Holder::StaticType().FindField(name), holder};
    }
    Holder* holder = Spawn<Holder>("Egg");
};

TEST_F(InspectorAttributesTest, NotNullFailsForMissingAndDestroyedReferences) {
    NotNullAttribute notNull;
    EXPECT_FALSE(notNull.Validate(Field("actor")));
    EXPECT_EQ(notNull.ErrorMessage(), "Property: actor\non SceneObject: Egg\ncannot be NULL");
    auto* actor = engine::SceneObject::Create("Actor");
    holder->actor = actor;
    EXPECT_TRUE(notNull.Validate(Field("actor")));
    // The field still refers to the destroyed actor here. Validation has to treat such a reference
    // like null, at once and without a frame in between.
    engine::Object::DestroyImmediate(actor);
    EXPECT_FALSE(notNull.Validate(Field("actor")));
}

TEST_F(InspectorAttributesTest, ContainsAtLeastCountsPresentItemsAndRefusesNulls) {
    ContainsAtLeastAttribute two(2);
    for (int i = 0; i < 3; ++i) holder->items.emplace_back(engine::SceneObject::Create("Item"));
    EXPECT_TRUE(two.Validate(Field("items")));
    // Two live items remain, which meets the minimum of two, yet a single null entry fails the
    // list and gives its own message.
    holder->items[1] = nullptr;
    EXPECT_FALSE(two.Validate(Field("items")));
    EXPECT_EQ(two.ErrorMessage(), "Property: items\non SceneObject: Egg\ncannot contain NULL");

    // Behaves as a minimum of one item, which is where the (1) in the message comes from.
    NotEmptyAttribute notEmpty;
    holder->items.clear();
    EXPECT_FALSE(notEmpty.Validate(Field("items")));
    EXPECT_EQ(notEmpty.ErrorMessage(),
              "Property: items\non SceneObject: Egg\nMust contain AT LEAST (1) item(s)");
    EXPECT_FALSE(notEmpty.Validate(Field("number")));
    EXPECT_EQ(notEmpty.ErrorMessage(),
              "Property: number\non SceneObject: Egg\nMust be Array, "
              "List, or String to use attribute properly");
}

TEST_F(InspectorAttributesTest, IsInterfaceRepairsAFieldFromTheComponentsBesideIt) {
    // The false argument makes an empty field an error; the default used below accepts null.
    IsInterfaceAttribute strict(ExpectedType::Of<IShiny>("IShiny"), false);
    EXPECT_FALSE(strict.Validate(Field("shiny")));
    EXPECT_EQ(strict.ErrorMessage(), "Property: shiny\non SceneObject: Egg\ncannot be NULL");
    EXPECT_TRUE(IsInterfaceAttribute(ExpectedType::Of<IShiny>("IShiny")).Validate(Field("shiny")));

    auto* plain = holder->sceneObject()->AddComponent<Plain>();
    holder->shiny = plain;
    EXPECT_FALSE(strict.Validate(Field("shiny")));
    EXPECT_EQ(strict.ErrorMessage(),
              "Property: shiny\non SceneObject: Egg\nMust be of TYPE (IShiny)");
    auto* shiny = holder->sceneObject()->AddComponent<Shiny>();
    // The field still holds the Plain component when this runs. Validate finds the Shiny one on
    // the same scene object, stores it in the field and then passes, so validating can change the
    // object.
    EXPECT_TRUE(strict.Validate(Field("shiny")));
    EXPECT_EQ(holder->shiny.get(), shiny);
}

TEST(InspectorAttributeRulesTest, RangesAndRestrictionsRefuseBadArguments) {
    // An interval of zero width is refused at construction.
    EXPECT_THROW(MinMaxRangeAttribute(1.0f, 1.0f), std::out_of_range);
    EXPECT_NO_THROW(MinMaxRangeAttribute(0.0f, 1.0f));
    EXPECT_THROW(Quillmoth::EditorTools::TypeRestrictedAttribute(ExpectedType{}),
                 std::invalid_argument);
    ShowIfAttribute show("IsTappable");
    // Given just a member name, the marker expects true. The any_cast would throw if Value held
    // another type than bool.
    EXPECT_TRUE(std::any_cast<bool>(show.Value));
}

}  // namespace
