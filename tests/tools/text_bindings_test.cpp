// A label bound to properties and getters, and versions as text.
#include "tools/bindings/text_bindings.h"

#include <gtest/gtest.h>

#include "tests/kit/world_test.h"

namespace {

using namespace engine::rx;

class TextBindingsTest : public testkit::WorldTest {};

TEST_F(TextBindingsTest, ALabelFollowsItsPropertiesUntilItGoes) {
    auto* label = Spawn<engine::Text>("Label");
    ReactiveProperty<int> score(4);
    auto binding = TextExtensions::BindTextTo(label, score);
    EXPECT_EQ(label->text(), "4");
    score.SetValue(5);
    EXPECT_EQ(label->text(), "5");

    ReactiveProperty<int> size(20);
    TextExtensions::BindFontSizeTo(label, size);
    EXPECT_FLOAT_EQ(label->fontSize(), 20.0f);
    ReactiveProperty<engine::Color> colour(engine::Color(1, 0, 0, 1));
    TextExtensions::BindColorTo(label, colour);
    EXPECT_EQ(label->color(), engine::Color(1, 0, 0, 1));

    std::string shown = "a";
    TextExtensions::BindTextTo(label, [&] { return shown; },
                               {[](const std::string& s) { return std::optional(s + "!"); }});
    Frames(2);
    EXPECT_EQ(label->text(), "a!");

    engine::Object::DestroyImmediate(label->sceneObject());
    score.SetValue(6);  // the binding ended with the label
    Frames(1);
    SUCCEED();
}

TEST(VersionToStringConverterTest, VersionsAndTexts) {
    auto v = VersionToStringConverter::From(std::string("1.2.3"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->parts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(VersionToStringConverter::From(v), "1.2.3");
    for (const char* bad : {"1..2", "x.1", "1", "", "1.2.3.4.5", "1.-2"})
        EXPECT_FALSE(VersionToStringConverter::From(std::string(bad))) << bad;
    EXPECT_EQ(VersionToStringConverter::From(std::optional<Version>{}), "");
}

}  // namespace

#include "tools/bindings/input_field_bindings.h"

namespace {

using namespace engine::rx;

class InputFieldBindingsTest : public testkit::WorldTest {
protected:
    engine::RichTextInputField* field = Spawn<engine::RichTextInputField>("Field");
};

TEST_F(InputFieldBindingsTest, AThrottledFieldDeliversOnlyTheLastTextOfABurst) {
    ReactiveProperty<std::string> name("start");
    auto binding = InputFieldExtensions::BindTextTo(field, name, BindingTypes::TwoWay, 0.5f);
    EXPECT_EQ(field->text(), "start");
    for (const char* typed : {"a", "ab", "abc"}) {
        field->SetText(typed);
        Seconds(0.1);
    }
    EXPECT_EQ(name.Value(), "start");
    Seconds(0.5);
    EXPECT_EQ(name.Value(), "abc");
    binding->Dispose();
}

TEST_F(InputFieldBindingsTest, AValidatorKeepsRejectedTextsFromTheProperty) {
    ReactiveProperty<int> age(7);
    auto digits = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    auto binding = InputFieldExtensions::BindTextTo(field, age, BindingTypes::TwoWay, 0, digits);
    EXPECT_EQ(field->text(), "7");
    field->SetText("12");
    EXPECT_EQ(age.Value(), 12);
    field->SetText("12a");
    EXPECT_EQ(age.Value(), 12);
    EXPECT_EQ(field->text(), "12a");
    age.SetValue(3);
    EXPECT_EQ(field->text(), "3");
}

TEST_F(InputFieldBindingsTest, TheCaretColourFollowsBothWays) {
    ReactiveProperty<engine::Color> caret(engine::Color(0, 1, 0, 1));
    auto binding = InputFieldExtensions::BindCaretColorTo(field, caret, BindingTypes::OneWay);
    EXPECT_EQ(field->caretColor(), engine::Color(0, 1, 0, 1));
    caret.SetValue(engine::Color(0, 0, 1, 1));
    EXPECT_EQ(field->caretColor(), engine::Color(0, 0, 1, 1));

    std::string stored = "x";
    auto text = InputFieldExtensions::BindTextTo(
        field, [&] { return stored; }, [&](std::string s) { stored = std::move(s); },
        BindingTypes::TwoWay);
    Frames(2);
    EXPECT_EQ(field->text(), "x");
    field->SetText("typed");
    EXPECT_EQ(stored, "typed");
}

}  // namespace
