// The hub components' inspector markers, declared on their type tables.
#include <gtest/gtest.h>

#include "core/attributes/inspector_attributes.h"
#include "engine/core/type_info.h"

namespace {

using namespace Tamblin;

// The eggs' required references carry the not-null check, the waypoints' fields their switch.
TEST(InspectorMarkersTest, ShippedComponentsDeclareTheirMarkers) {
    const auto* egg = engine::TypeRegistry::Instance().Find("Tamblin.Hub.EasterEggControllerBase");
    ASSERT_NE(egg, nullptr);
    const auto* actor = egg->FindField("_easterEggActor");
    ASSERT_EQ(actor->markers.size(), 1u);
    EXPECT_NE(dynamic_cast<const NotNullAttribute*>(actor->markers[0].get()), nullptr);
    const auto* waypoint = engine::TypeRegistry::Instance().Find("Tamblin.Hub.NPCWaypoint");
    ASSERT_NE(waypoint, nullptr);
    auto* showIf =
        dynamic_cast<const ShowIfAttribute*>(waypoint->FindField("LookDelay")->markers.at(0).get());
    ASSERT_NE(showIf, nullptr);
    EXPECT_EQ(showIf->PropertyName, "LookAtTargetOnArrival");
}

}  // namespace
