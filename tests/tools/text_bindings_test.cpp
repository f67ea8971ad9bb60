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
    // Binding writes the property's current value at once, so the label shows 4 before any frame
    // has run. Each later SetValue also reaches the label without stepping the world.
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
    // A getter announces no change, so two frames run before the label is checked. The converter
    // turns "a" into "a!", and score's binding, still attached, must not overwrite that while
    // score stays at 5.
    TextExtensions::BindTextTo(label, [&] { return shown; },
                               {[](const std::string& s) { return std::optional(s + "!"); }});
    Frames(2);
    EXPECT_EQ(label->text(), "a!");

    // After this, label points to a destroyed object and its text can't be read any more. The test
    // therefore passes if the property change and the frame after it simply run to their end.
    engine::Object::DestroyImmediate(label->sceneObject());
    score.SetValue(6);  // the binding ended with the label
    Frames(1);
    SUCCEED();
}

TEST_F(TextBindingsTest, DatesSpansGettersAndColoursBothWays) {
    auto* label = Spawn<engine::Text>("Label");
    // 365 days of 86400 seconds from the epoch cover 1970, which is no leap year, so the moment is
    // midnight UTC on 1 January 1971. Text written in another time zone would show another hour.
    ReactiveProperty<DateTime> when(std::chrono::system_clock::from_time_t(86400 * 365));
    TextExtensions::BindTextTo(label, when, "%Y-%m-%d %H:%M");
    EXPECT_EQ(label->text(), "1971-01-01 00:00");

    // 26 hours split into one day and two hours, and 1500 ms into one second and a fraction of
    // seven digits. The negative span below has neither days nor fraction, so both are left out
    // and the sign leads.
    ReactiveProperty<TimeSpan> span(std::chrono::hours(26) + std::chrono::milliseconds(1500));
    auto spanBinding = TextExtensions::BindTextTo(label, span);
    EXPECT_EQ(label->text(), "1.02:00:01.5000000");
    span.SetValue(-std::chrono::seconds(61));
    EXPECT_EQ(label->text(), "-00:01:01");
    spanBinding->Dispose();

    int lives = 3;
    // The getter reads lives by reference whenever it is polled, so the label ends at 7, not at
    // the 3 held when binding. The std::function is spelled out because a template parameter can't
    // be deduced through a lambda.
    TextExtensions::BindTextTo<int>(label, std::function<int()>([&] { return lives; }),
                                    TextToInt());
    lives = 7;
    Frames(2);
    EXPECT_EQ(label->text(), "7");

    ReactiveProperty<engine::Color> colour(engine::Color(1, 0, 0, 1));
    TextExtensions::BindColorTo(label, colour, BindingTypes::TwoWay);
    Frames(2);
    label->SetColor(engine::Color(0, 0, 1, 1));
    Frames(2);
    EXPECT_EQ(colour.Value(), engine::Color(0, 0, 1, 1));

    // A two-way binding has to write back through a setter, so a null one is refused while binding
    // and not at the first change of the label.
    EXPECT_THROW(TextExtensions::BindColorTo(
                     label, [] { return engine::Color(); }, nullptr, BindingTypes::TwoWay),
                 MissingSetterException);
}

TEST(TimeSpanTextTest, SpansReadBackAndMalformedTextIsZero) {
    auto convert = TextToTimeSpan();
    // A tick is 100 ns: one second is 10000000 and a day 864000000000. Hours stop at 23, so
    // "24:00:00" is malformed, as is a text of two parts. Malformed text gives zero instead of an
    // exception.
    for (auto [text, ticks] :
         std::vector<std::pair<std::string, std::int64_t>>{{"00:00:01", 10000000},
                                                           {"1.00:00:00", 864000000000},
                                                           {"-00:01:00.25", -600000000 - 2500000},
                                                           {"24:00:00", 0},
                                                           {"1:2", 0},
                                                           {"abc", 0}})
        EXPECT_EQ(convert.From(text).count(), ticks) << text;
    EXPECT_EQ(convert.From(convert.From(TimeSpan::min())).count(), 0);  // beyond the days limit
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
    // The texts come at about 0, 0.1 and 0.2 s, and the first check at 0.3 s is still inside the
    // half-second delay. The next 0.5 s leads to 0.8 s, past the 0.7 s at which "abc" is due.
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
    // The empty text needs its own test: find_first_not_of returns npos for it, which would
    // otherwise count as all digits.
    auto digits = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    auto binding = InputFieldExtensions::BindTextTo(field, age, BindingTypes::TwoWay, 0, digits);
    EXPECT_EQ(field->text(), "7");
    field->SetText("12");
    EXPECT_EQ(age.Value(), 12);
    // A rejected text stays in the field while the property keeps 12, so the two differ until the
    // property next changes and overwrites the field.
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
