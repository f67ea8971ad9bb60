// The slime lab's shared colour and its observers, and the pack vehicles' drives.
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "activities/slime/shared/revav_ezadi_provider.h"
#include "activities/slime/shared/revav_ezadi_visual_observer.h"
#include "activities/slime/shared/vehicle_controller.h"
#include "core/geometry/place_on_spline.h"
#include "engine/curves/bezier_spline.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "tests/kit/world_test.h"

namespace {

using engine::Color;
using engine::Material;
using Tamblin::Activities::RevavEzadi::Shared::IRevavEzadiProvider;
using Tamblin::Activities::RevavEzadi::Shared::RevavEzadiProvider;
using Tamblin::Activities::RevavEzadi::Shared::RevavEzadiVisualObserver;
using Tamblin::Activities::RevavEzadi::Shared::VehicleController;

// This colour, kRed and the blue that MakeRenderer assigns all differ, so a colour read back tells
// whether the template, a later set or nobody has written it.
const Color kTemplate{0.2f, 0.8f, 0.1f, 1};
const Color kRed{1, 0, 0, 1};

// Fixture for the colour tests: one template material, one provider built from it and observers
// that hear that provider through providerHandle. Provider and observers come back switched off,
// so each test picks the order in which they wake, and that order decides when a renderer gets its
// colour.
class SlimeColourTest : public testkit::WorldTest {
protected:
    SlimeColourTest() {
        slime = Material::Create("Slime");
        slime->SetColor(kTemplate);
    }

    // Created inactive, so the template is set before it wakes.
    RevavEzadiProvider* MakeProvider() {
        auto* object = engine::SceneObject::Create("Provider");
        object->SetActive(false);
        auto* provider = object->AddComponent<RevavEzadiProvider>();
        provider->SetSlimeMaterial(slime);
        // The aliasing constructor with an empty owner gives a handle that points at the provider
        // but owns nothing, so it never deletes the component. It is usable only as long as the
        // provider lives.
        providerHandle = std::shared_ptr<IRevavEzadiProvider>(
            std::shared_ptr<IRevavEzadiProvider>(), static_cast<IRevavEzadiProvider*>(provider));
        return provider;
    }

    engine::MeshRenderer* MakeRenderer(const std::string& name) {
        auto* renderer = engine::SceneObject::Create(name)->AddComponent<engine::MeshRenderer>();
        auto* own = Material::Create("Body");
        own->SetColor({0, 0, 1, 1});
        renderer->SetSharedMaterial(own);
        return renderer;
    }

    // Call after MakeProvider, since the handle is passed on here and is null before that. With
    // justColor false the renderers take the provider's material itself; with it true they get
    // only the colour, as the main colour when custom is false, or in the named fields when it is
    // true.
    RevavEzadiVisualObserver* MakeObserver(std::vector<engine::Ref<engine::Renderer>> renderers,
                                           bool justColor, bool custom,
                                           std::vector<std::string> fields = {}) {
        auto* object = engine::SceneObject::Create("Observer");
        object->SetActive(false);
        auto* observer = object->AddComponent<RevavEzadiVisualObserver>();
        observer->SetProvider(providerHandle);
        observer->SetRenderers(std::move(renderers));
        observer->SetMode(justColor, custom, std::move(fields));
        return observer;
    }

    Material* slime = nullptr;
    std::shared_ptr<IRevavEzadiProvider> providerHandle;
};

TEST_F(SlimeColourTest, ProviderOwnsOneCopyAndNotifiesAFrameAfterStartAndOnEverySet) {
    auto* provider = MakeProvider();
    EXPECT_EQ(provider->SharedSlimeMaterial(), nullptr);
    EXPECT_EQ(provider->SlimeColor(), kTemplate);  // before creation: the template's
    std::vector<Material*> heard;
    provider->AddOnSlimeUpdated([&](Material* m) { heard.push_back(m); });
    provider->sceneObject()->SetActive(true);
    // Read with no frame in between: waking alone creates the copy, while the first notification
    // waits for Start and one more frame.
    auto* runtime = provider->SharedSlimeMaterial();
    ASSERT_NE(runtime, nullptr);
    EXPECT_NE(runtime, slime);
    EXPECT_EQ(provider->CurrentColor(), Color(0, 0, 0, 0));
    EXPECT_TRUE(heard.empty());
    Frames(1);  // Start
    Frames(1);
    EXPECT_THAT(heard, ::testing::ElementsAre(runtime));
    Frames(3);
    EXPECT_EQ(heard.size(), 1u);

    provider->SetSharedMaterialColor(kRed);
    provider->SetSharedMaterialColor(kRed);  // unchanged still notifies
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(provider->SlimeColor(), kRed);
    EXPECT_EQ(provider->CurrentColor(), kRed);
    EXPECT_EQ(slime->color(), kTemplate);  // the template is never touched
}

TEST_F(SlimeColourTest, WholeMaterialObserversShareTheMaterialEvenWhileDisabled) {
    auto* provider = MakeProvider();
    provider->sceneObject()->SetActive(true);
    auto* a = MakeRenderer("A");
    // The null entry must be passed over without stopping the work on the other renderer.
    auto* observer = MakeObserver({a, nullptr}, false, false);
    observer->sceneObject()->SetActive(true);  // applies at once
    EXPECT_EQ(a->sharedMaterial(), provider->SharedSlimeMaterial());
    observer->sceneObject()->SetActive(false);
    // Reaches the renderer with the observer off because renderer and provider hold the same
    // material; no handler has to run.
    provider->SetSharedMaterialColor(kRed);
    EXPECT_EQ(a->sharedMaterial()->color(), kRed);
}

TEST_F(SlimeColourTest, ObserverEnabledBeforeTheProviderGetsTheMaterialAFrameAfterItsStart) {
    auto* provider = MakeProvider();
    auto* a = MakeRenderer("A");
    auto* observer = MakeObserver({a}, true, false);
    observer->sceneObject()->SetActive(true);
    // Kept from before the colour arrives, to tell the assigned asset from the renderer's own
    // material, which is the one recoloured.
    auto* before = a->sharedMaterial();
    provider->sceneObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(a->material()->color(), kTemplate);
    EXPECT_NE(a->material(), provider->SharedSlimeMaterial());
    EXPECT_EQ(before->color(), Color(0, 0, 1, 1));  // the assigned asset keeps its colour
}

TEST_F(SlimeColourTest, ColourOnlyModesWriteOnlyWhileEnabled) {
    auto* provider = MakeProvider();
    provider->sceneObject()->SetActive(true);
    // Lets the one-off start notification pass, so the writes checked below come from enabling and
    // from sets.
    Frames(2);
    auto* main = MakeRenderer("Main");
    auto* custom = MakeRenderer("Custom");
    auto* none = MakeRenderer("None");
    auto* mainObserver = MakeObserver({main}, true, false);
    auto* customObserver = MakeObserver({custom}, true, true, {"_Tint", "_Rim"});
    // Custom mode with no fields writes nothing: it does not fall back to the main colour, so this
    // renderer stays blue.
    auto* emptyObserver = MakeObserver({none}, true, true, {});
    for (auto* o : {mainObserver, customObserver, emptyObserver}) o->sceneObject()->SetActive(true);
    provider->SetSharedMaterialColor(kRed);
    EXPECT_EQ(main->material()->color(), kRed);
    EXPECT_EQ(custom->material()->GetColor("_Tint"), kRed);
    EXPECT_EQ(custom->material()->GetColor("_Rim"), kRed);
    EXPECT_EQ(custom->material()->color(), Color(0, 0, 1, 1));
    EXPECT_FALSE(none->material()->HasColor("_Tint"));
    EXPECT_EQ(none->material()->color(), Color(0, 0, 1, 1));

    mainObserver->sceneObject()->SetActive(false);
    provider->SetSharedMaterialColor(kTemplate);
    // Still red though the provider is back at the template's colour: a disabled colour observer
    // misses the set and catches up when enabled.
    EXPECT_EQ(main->material()->color(), kRed);
    mainObserver->sceneObject()->SetActive(true);  // re-applied on enable
    EXPECT_EQ(main->material()->color(), kTemplate);
}

TEST_F(SlimeColourTest, TwoColourObserversOfOneRendererWriteInSubscriptionOrder) {
    auto* provider = MakeProvider();
    provider->sceneObject()->SetActive(true);
    auto* r = MakeRenderer("R");
    auto* first = MakeObserver({r}, true, false);
    // Names the main colour as a custom field, so both observers write the same property of the
    // same material.
    auto* second = MakeObserver({r}, true, true, {"_Color"});
    first->sceneObject()->SetActive(true);
    second->sceneObject()->SetActive(true);
    std::vector<Color> seen;
    // Subscribed last, and reads the renderer during the notification itself. No frame runs in
    // this test, so the provider's start notification adds no entry and one set gives exactly one.
    provider->AddOnSlimeUpdated([&](Material*) { seen.push_back(r->material()->color()); });
    provider->SetSharedMaterialColor(kRed);
    EXPECT_THAT(seen, ::testing::ElementsAre(kRed));  // both wrote before the last handler
}

// --- vehicle drives ---------------------------------------------------------------------

class VehicleDriveTest : public testkit::WorldTest {
protected:
    // The vehicle has to exist before MakeSpline, which takes its transform. The way in runs from
    // x 0 to 3 in 1 s, the way out from 10 to 13 in 0.5 s, so X tells which path holds the
    // vehicle.
    VehicleDriveTest() {
        auto* object = engine::SceneObject::Create("Truck");
        vehicle = object->AddComponent<VehicleController>();
        in = MakeSpline("In", 0);
        out = MakeSpline("Out", 10);
        obstacle = object->AddComponent<engine::NavMeshObstacle>();
        vehicle->SetDrive(in, 1.0f, out, 0.5f);
        vehicle->SetNavMeshObstacle(obstacle);
    }
    PlaceOnSpline* MakeSpline(const std::string& name, float x0) {
        auto* spline = Spawn<engine::BezierSpline>(name + "Road");
        // Evenly spaced control points make the cubic curve linear in its parameter: x is x0 + 3t,
        // so halfway along the way out is 11.5.
        spline->SetControlPoints({{x0, 0, 0}, {x0 + 1, 0, 0}, {x0 + 2, 0, 0}, {x0 + 3, 0, 0}});
        auto* place = Spawn<PlaceOnSpline>(name);
        place->spline = spline;
        place->SetTransformToPlace(vehicle->transform());
        // Off until a drive turns it on; an enabled placer keeps writing the vehicle's position,
        // and two of them would compete.
        place->SetEnabled(false);
        return place;
    }
    float X() const { return vehicle->transform()->position().x; }

    VehicleController* vehicle = nullptr;
    PlaceOnSpline* in = nullptr;
    PlaceOnSpline* out = nullptr;
    engine::NavMeshObstacle* obstacle = nullptr;
};

TEST_F(VehicleDriveTest, DriveInAwaitsArrivalAndReleasesThePlacer) {
    // Far from the path, so the 0 seen by the callback can only come from the drive placing the
    // vehicle first.
    vehicle->transform()->SetPosition({50, 0, 0});
    float atCallback = -1;
    auto task = vehicle->AnimateDriveInAsync({}, [&] { atCallback = X(); });
    EXPECT_FLOAT_EQ(atCallback, 0);  // inside the call, at the path's start
    EXPECT_FALSE(task.IsCompleted());
    Seconds(1.1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_NEAR(X(), 3, 0.2f);  // the placer's last frame before the tween let it go
    EXPECT_FALSE(in->enabled());
    vehicle->transform()->SetPosition({-4, 0, 0});  // others may move it now
    Frames(2);
    EXPECT_FLOAT_EQ(X(), -4);
    EXPECT_FLOAT_EQ(vehicle->DriveInTimeInSeconds(), 1);
    EXPECT_FLOAT_EQ(vehicle->DriveOutTime(), 0.5f);
}

TEST_F(VehicleDriveTest, ThrowingCallbacksLogOnTheWayInAndFaultTheWayOut) {
    auto drivenIn = vehicle->AnimateDriveInAsync({}, [] { throw std::runtime_error("in"); });
    EXPECT_TRUE(log.Matches("Error when starting tween tween")) << log.Dump();
    Seconds(1.1);
    EXPECT_TRUE(drivenIn.IsCompletedSuccessfully());

    bool ran = false;
    auto drivenOut = vehicle->AnimateDriveOutAsync({}, [&] {
        ran = true;
        throw std::runtime_error("out");
    });
    EXPECT_TRUE(ran);
    // Faulted already, before the 0.5 s are over: the task fails at once, while the tween runs on
    // and releases the placer at the end.
    EXPECT_TRUE(drivenOut.IsFaulted());
    Seconds(0.6);
    EXPECT_NEAR(X(), 13, 0.2f);  // still driven to the end
    EXPECT_FALSE(out->enabled());
}

TEST_F(VehicleDriveTest, CancellingStopsWhereItIsAndTheFireAndForgetFormsReturnAtOnce) {
    engine::CancellationTokenSource cts;
    auto task = vehicle->AnimateDriveOutAsync(cts.Token());
    Seconds(0.25);
    cts.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(out->enabled());  // holds the vehicle at the progress reached
    Frames(1);                    // the placer follows its progress a frame late
    const float reached = X();
    // Moved away on purpose: the placer left enabled pulls the vehicle back to the same spot,
    // which shows the progress is frozen.
    vehicle->transform()->SetPosition({50, 0, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(X(), reached);

    // Cancelling left this placer on; it is switched off before driving in, or it would go on
    // placing the same vehicle.
    out->SetEnabled(false);
    vehicle->AnimateDriveIn({});
    EXPECT_FLOAT_EQ(X(), 0);
    Seconds(1.1);
    EXPECT_NEAR(X(), 3, 0.2f);

    vehicle->CarveNavMesh(true);
    EXPECT_TRUE(obstacle->carving());
    vehicle->CarveNavMesh(false);
    EXPECT_FALSE(obstacle->carving());
}

}  // namespace
