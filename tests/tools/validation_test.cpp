// Validation markers over a validatable object's serialised fields, and the scene check.
#include <gtest/gtest.h>

#include "engine/content/field_codec.h"
#include "tests/kit/world_test.h"
#include "tools/validation/validation_attributes.h"
#include "tools/validation/validation_utilities.h"

namespace {

using namespace Quillmoth::AssetValidation;
using namespace Quillmoth::AssetValidation::Attributes;

class IPlug {
public:
    virtual ~IPlug() = default;
    virtual void Plug() = 0;
};

class Socket : public engine::GameBehaviour, public IPlug {
    ENGINE_OBJECT(Socket, engine::GameBehaviour)
public:
    void Plug() override {}
};

// A fresh object already breaks several of the markers registered below: its references are null,
// count is 0 and title is empty. link starts out as a valid absolute address, so it adds no
// message until a test changes it.
class Checked : public engine::GameBehaviour, public IValidatable {
    ENGINE_OBJECT(Checked, engine::GameBehaviour)
public:
    engine::Ref<engine::SceneObject> bare;
    engine::Ref<engine::SceneObject> required;
    int count = 0;
    float ratio = 0;
    std::string title;
    std::string link = "http://example.invalid/a";
    std::vector<engine::Ref<engine::SceneObject>> parts;
    std::vector<int> numbers;
    engine::Ref<engine::SceneObject> plugged;
    engine::Ref<engine::Component> plug;

    bool IsValid(std::vector<std::string>& errors) const override {
        // IsValid is const but the utility takes a non-const reference, hence the cast.
        return Utilities::AreSerializedFieldsValid(const_cast<Checked&>(*this), errors);
    }
};

}  // namespace

// The registrations tie the markers to the fields, and the first test expects its messages in this
// order of fields and markers. Some markers don't suit their field, such as the Int check on the
// float ratio, and these give a message whatever the value is.
ENGINE_REGISTER(Socket, engine::GameBehaviour, "Tests.ValidationSocket")
ENGINE_REGISTER(
    Checked, engine::GameBehaviour, "Tests.ValidationChecked", t.Field("bare", &Checked::bare);
    t.Field("required", &Checked::required).Mark<RequiredAttribute>();
    t.Field("count", &Checked::count).Mark<GreaterThanZeroAttribute>(NumericType::Int);
    t.Field("ratio", &Checked::ratio).Mark<GreaterThanZeroAttribute>(NumericType::Int);
    t.Field("title", &Checked::title).Mark<NonEmptyStringAttribute>();
    t.Field("link", &Checked::link).Mark<UriStringAttribute>(UriKind::Absolute);
    t.Field("parts", &Checked::parts).Mark<AllNonNullAttribute>().Mark<ContainsAtLeastAttribute>(2);
    t.Field("numbers", &Checked::numbers)
        .Mark<AllNonNullAttribute>()
        .Mark<ContainsAtLeastAttribute>(0);
    t.Field("plugged", &Checked::plugged)
        .Mark<HasComponentImplementingAttribute>(Tamblin::ExpectedType::Of<IPlug>("IPlug"));
    t.Field("plug", &Checked::plug)
        .Mark<ImplementsAttribute>(Tamblin::ExpectedType::Of<IPlug>("IPlug"))
        .Mark<RequiredAttribute>()
        .Mark<GreaterThanZeroAttribute>(NumericType::Float))

namespace {

class ValidationTest : public testkit::WorldTest {};

TEST_F(ValidationTest, EachFieldsMarkersWordWhatIsWrong) {
    auto* checked = Spawn<Checked>("Board");
    // Two entries satisfy the minimum of 2 although one is null, so parts reports the null alone.
    checked->parts = {engine::SceneObject::Create("Part"), nullptr};
    checked->plugged = engine::SceneObject::Create("Empty");
    // Checked is a component but no IPlug, so the reference passes the required marker and fails
    // the interface one.
    checked->plug = checked;
    std::vector<std::string> errors;
    EXPECT_FALSE(checked->IsValid(errors));
    // bare has no marker, yet its null reference is reported, and without a field name in front.
    // numbers is empty and still gives two messages, because they concern its element type and the
    // marker's own minimum.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "Field not assigned",
                  "required: Field not assigned",
                  "count: 0 is not greater than zero",
                  "ratio: Chosen type int is not supported by GreaterThanZeroAttribute",
                  "title: Must be a non-zero length string.",
                  "parts: Contains null values",
                  "numbers: AllNonNullAttribute cannot be used with value type collections",
                  "numbers: ContainsAtLeastAttribute has a minCount of 0, expected at least 1",
                  "plugged: No components implementing IPlug found",
                  "plug: Component does not implement interface IPlug",
                  "plug: Validation strategy for type float cannot be applied to Component",
              }));
}

TEST_F(ValidationTest, FixedDataPassesAndTheSceneCheckReportsTheRest) {
    auto* checked = Spawn<Checked>("Board");
    auto* other = engine::SceneObject::Create("Other");
    // One Socket serves two fields: plugged refers to the object and is searched for a component
    // implementing IPlug, while plug refers to the component itself.
    auto* socket = other->AddComponent<Socket>();
    checked->bare = other;
    checked->required = other;
    checked->count = 2;
    checked->ratio = 1;
    checked->title = "t";
    checked->parts = {other, other};
    checked->plugged = other;
    checked->plug = socket;
    std::vector<std::string> errors;
    // The result is left unchecked because it can't be true: of the eleven messages in the first
    // test, the assignments above clear seven, and no value would clear the other four.
    checked->IsValid(errors);
    // Only the float check on an int field and the misplaced numeric and list checks remain.
    EXPECT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);

    // The vector is passed again without being cleared, so the checks look at the last message and
    // search for the new one instead of counting.
    checked->link = "not a uri";
    checked->IsValid(errors);
    EXPECT_EQ(errors.back(),
              "plug: Validation strategy for type float cannot be applied to "
              "Component");
    EXPECT_NE(
        std::find(errors.begin(), errors.end(), "link: Must be a well formed Uri of type Absolute"),
        errors.end());

    std::vector<engine::Ref<engine::Component>> invalid;
    EXPECT_FALSE(Utilities::IsActiveSceneValid(&invalid, true));
    ASSERT_EQ(invalid.size(), 1u);
    EXPECT_EQ(invalid[0].get(), checked);
    // The five errors are the four from before and the bad link. The heading joins the object's
    // name to the registered type name without its "Tests." prefix.
    EXPECT_TRUE(log.Matches("^<b>Board:ValidationChecked</b> has 5 error\\(s\\):\n"));
    // With no errors the formatted message is empty, without even the heading.
    EXPECT_EQ(Utilities::FormatErrorMessage(*checked, {}), "");
}

}  // namespace
