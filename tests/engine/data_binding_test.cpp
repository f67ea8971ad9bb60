// Data bindings: one way and both ways, through filters and converters, and from a getter sampled
// every frame.
#include "engine/rx/data_binding.h"

#include <gtest/gtest.h>

#include "tests/kit/world_test.h"

namespace {

using namespace engine::rx;

class DataBindingTest : public testkit::WorldTest {};

TEST_F(DataBindingTest, PropertiesFollowEachOtherThroughConvertersAndFilters) {
    ReactiveProperty<std::string> label;
    ReactiveProperty<int> count(3);
    // The cast to the read-only interface makes this a one-way binding. The label takes the
    // current value at once, and later writes to it do not reach count.
    auto oneWay = BindTo(label, static_cast<IReadOnlyReactiveProperty<int>&>(count), TextToInt());
    EXPECT_EQ(label.Value(), "3");
    count.SetValue(12);
    EXPECT_EQ(label.Value(), "12");
    label.SetValue("40");
    EXPECT_EQ(count.Value(), 12);
    // Released before the next binding is made, so that only one of them drives the label.
    oneWay->Dispose();

    // Both ways; the filter drops texts that are not all digits.
    Filter<std::string> digitsOnly = [](const std::string& s) -> std::optional<std::string> {
        // The empty text needs its own check, since find_first_not_of finds nothing wrong in it.
        if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return s;
    };
    auto twoWay = BindTo(label, count, TextToInt(), BindingTypes::TwoWay, {digitsOnly});
    label.SetValue("7");
    EXPECT_EQ(count.Value(), 7);
    label.SetValue("x");
    // A filtered text stops the update and leaves count alone, but the label keeps the "x" it was
    // given.
    EXPECT_EQ(count.Value(), 7);
    twoWay->Dispose();
    count.SetValue(9);
    EXPECT_EQ(label.Value(), "x");
}

TEST_F(DataBindingTest, AGetterIsSampledEveryFrameAndTwoWaysNeedsASetter) {
    ReactiveProperty<float> shown;
    float source = 1.0f;
    auto binding = Bind<float>(
        shown, [&] { return source; }, nullptr, BindingTypes::OneWay);
    // The getter is polled, so a change to source shows up only once a frame has run.
    Frames(2);
    EXPECT_FLOAT_EQ(shown.Value(), 1.0f);
    source = 2.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(shown.Value(), 2.5f);
    binding->Dispose();
    source = 4.0f;
    Frames(2);
    EXPECT_FLOAT_EQ(shown.Value(), 2.5f);

    // The missing setter is reported when the binding is made, not at the first write.
    EXPECT_THROW(Bind<float>(
                     shown, [&] { return source; }, nullptr, BindingTypes::TwoWay),
                 MissingSetterException);
    auto both = Bind<float>(
        shown, [&] { return source; }, [&](float v) { source = v; }, BindingTypes::TwoWay);
    // The write reaches source at once, with no frame in between.
    shown.SetValue(8.0f);
    EXPECT_FLOAT_EQ(source, 8.0f);
    both->Dispose();
}

TEST(TextConvertersTest, NumbersToTextAndBack) {
    EXPECT_EQ(TextToFloat().From(1.5f), "1.5");
    EXPECT_FLOAT_EQ(TextToFloat().From(std::string(" 2.25 ")), 2.25f);
    // Text that is not a number becomes 0 instead of an exception, while the line above shows that
    // surrounding spaces are accepted.
    EXPECT_EQ(TextToInt().From(std::string("abc")), 0);
    EXPECT_DOUBLE_EQ(TextToDouble().From(std::string("-3e2")), -300.0);
}

}  // namespace
