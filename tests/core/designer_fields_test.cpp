/*
 * Checks that an easing curve read from JSON steers placement along a spline, and that a text
 * element is split where its layout breaks the lines.
 */
#include <gtest/gtest.h>

#include "core/extensions/tamblin_ui_extensions.h"
#include "core/geometry/place_on_spline.h"
#include "engine/content/field_codec.h"
#include "tests/core/core_test.h"

namespace {

class DesignerFieldsTest : public coretest::CoreTest {};

TEST_F(DesignerFieldsTest, ThePlacementEasingCurveComesFromContent) {
    auto* spline = Spawn<engine::BezierSpline>("Road");
    spline->SetControlPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});  // x = 3t
    auto* place = Spawn<PlaceOnSpline>("Truck");
    place->spline = spline;
    engine::ReadContext ctx;
    engine::ReadFields(
        nlohmann::json::parse(R"({"EasingCurve": [[0, 0], [0.5, 1], [1, 1]]})"),
        engine::TypeOf<PlaceOnSpline>(),
        [place](const engine::TypeInfo&) -> void* { return place; }, ctx);
    // Progress 0.25 is halfway between the curve's first two keys, (0, 0) and (0.5, 1), so it
    // eases to 0.5 and x = 3 * 0.5. Without the curve x would be 0.75.
    place->SetProgress(0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(place->transform()->position().x, 1.5f);  // eased to 0.5 of the road

    engine::ReadFields(
        nlohmann::json::parse(R"({"EasingCurve": null})"), engine::TypeOf<PlaceOnSpline>(),
        [place](const engine::TypeInfo&) -> void* { return place; }, ctx);
    // An explicit null in the content clears the curve set earlier instead of leaving it in place.
    EXPECT_FALSE(place->EasingCurve);
}

TEST_F(DesignerFieldsTest, SplitLinesCutsATextElementAtItsLaidOutLines) {
    auto* label = Spawn<engine::Text>("Label");
    label->SetText("Hello there friend");
    EXPECT_EQ(Tamblin::UIExtensions::SplitLines(*label),
              std::vector<std::string>{"Hello there friend"});
    label->SetCharactersPerLine(6);
    // The space at a break stays on the line before it, so "Hello " fills all six places.
    EXPECT_EQ(Tamblin::UIExtensions::SplitLines(*label),
              (std::vector<std::string>{"Hello ", "there ", "friend"}));
    label->SetText("");
    // Empty text gives no lines at all, not one empty line.
    EXPECT_TRUE(Tamblin::UIExtensions::SplitLines(*label).empty());
}

}  // namespace
