/*
 * Checks rectangle arithmetic, event system selection, graphics and their materials, canvas
 * placement and scaling, and the order of events at shutdown. The rectangle tests hang children
 * under a 400 x 300 parent and compare sizes and positions worked out by hand from anchors, pivot
 * and size delta. Most other tests build a small hierarchy and read the result straight after a
 * setter. A frame is run where the result depends on Start or on a canvas scaler applying its
 * settings. The expected canvas sizes assume a 1920 x 1080 screen unless a test sets another
 * resolution.
 */
#include <cmath>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/content/instantiate.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// The tolerance is a distance, not a limit per axis.
testing::AssertionResult Near(const Vector2& a, const Vector2& b) {
    if ((a - b).magnitude() <= 1e-4f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}
// Compares the lower-left corner and the size separately. The messages from Near are dropped in
// favour of one that shows both whole rectangles.
testing::AssertionResult SameRect(const Rect& a, const Rect& b) {
    if (Near(a.position(), b.position()) && Near(a.size(), b.size()))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

// The parent is a root with centred pivot, so its edges lie at -200, 200, -150 and 150 in its own
// space. The expected local positions below are measured from that middle.
class RectTransformTest : public testkit::WorldTest {
protected:
    // A 400 x 300 root rectangle with its pivot in the middle.
    RectTransform* parent = MakeRect("Parent");

    // Runs after the member initialiser has created the parent, which until then has the default
    // size.
    void SetUp() override { parent->SetSizeDelta({400, 300}); }

    // With no parent given the rectangle becomes a root. Its default size is 100 x 100 with the
    // anchors and pivot in the middle, which several expectations rely on.
    static RectTransform* MakeRect(const std::string& name, RectTransform* under = nullptr) {
        auto* rt =
            dynamic_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>(name)->transform());
        if (under) rt->SetParent(under, false);
        return rt;
    }
};

TEST_F(RectTransformTest, ObjectCarriesItInPlaceOfAPlainTransform) {
    SceneObject* go = parent->sceneObject();
    EXPECT_EQ(go->GetComponent<RectTransform>(), parent);
    // The rectangle transform takes the first component slot, as the object's one transform.
    EXPECT_EQ(go->GetComponentAtIndex(0), parent);
    EXPECT_EQ(parent->sceneObject()->name(), "Parent");
    RectTransform* child = MakeRect("Child", parent);
    EXPECT_EQ(parent->GetChild(0), child);
    EXPECT_EQ(child->parentSize(), Vector2(400, 300));
    // Without a parent rectangle the size is the size delta.
    EXPECT_TRUE(SameRect(parent->rect(), {-200, -150, 400, 300}));
}

// The size is the anchor span times the parent's size plus the size delta, and the rectangle
// starts at minus pivot times size. In the first case that is 400 - 20 = 380 and 300 - 10 = 290,
// starting at (-190, -145). The local position is the anchor point plus the anchored position: the
// lower-left anchor at (-200, -150) plus (50, 40) gives (-150, -110).
TEST_F(RectTransformTest, RectAndLocalPositionAgainstTheParent) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect rect;
        Vector2 localPosition;
    } cases[] = {
        // stretched with a 10 x 5 margin
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -145, 380, 290}, {0, 0}},
        // centred anchor, top-left pivot
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {10, 20}, {100, 50}, {0, -50, 100, 50}, {10, 20}},
        // lower-left anchor
        {{0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 40}, {100, 100}, {-50, -50, 100, 100}, {-150, -110}},
        // full width strip along the top, pivot on its upper edge
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {-200, -30, 400, 30}, {0, 150}},
    };
    // The children pile up under one parent without affecting each other, since a rectangle
    // depends only on its parent.
    for (auto& c : cases) {
        RectTransform* rt = MakeRect("Child", parent);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        // Set last, when anchors, pivot and size are final, and read back below to show that it
        // survives the conversion to a local position.
        rt->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_TRUE(SameRect(rt->rect(), c.rect)) << c.rect.ToString();
        Vector3 lp = rt->localPosition();
        EXPECT_TRUE(Near({lp.x, lp.y}, c.localPosition)) << c.rect.ToString();
        EXPECT_TRUE(Near(rt->anchoredPosition(), c.anchoredPosition));
    }
}

// An offset is the distance of one corner from its own anchor. The off-centre pivot matters:
// moving one edge has to change both size delta and anchored position for the opposite edge to
// stay put.
TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    RectTransform* rt = MakeRect("Child", parent);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.25f, 0.5f});
    rt->SetSizeDelta({-20, -10});
    rt->SetAnchoredPosition({0, 0});
    // The lower offset is the anchored position minus pivot times size delta: 0.25 * 20 = 5 and
    // 0.5 * 10 = 5. The upper one takes the other share of the pivot: 0.75 * -20 = -15.
    EXPECT_TRUE(Near(rt->offsetMin(), {5, 5}));
    EXPECT_TRUE(Near(rt->offsetMax(), {-15, -5}));

    rt->SetOffsetMin({25, 0});
    EXPECT_TRUE(Near(rt->offsetMin(), {25, 0}));
    EXPECT_TRUE(Near(rt->offsetMax(), {-15, -5}));
    rt->SetOffsetMax({-30, -40});
    EXPECT_TRUE(Near(rt->offsetMin(), {25, 0}));
    EXPECT_TRUE(Near(rt->offsetMax(), {-30, -40}));
    // The width is 400 - 25 - 30 = 345 and the height 300 - 0 - 40 = 260; a quarter of the width
    // lies left of the pivot.
    EXPECT_TRUE(SameRect(rt->rect(), {-0.25f * 345, -130, 345, 260}));
}

// The caller gives the final size and the size delta is solved from it. The anchors span 200 x 300
// of the parent, so 260 x 100 needs a delta of 60 and -200.
TEST_F(RectTransformTest, SizeWithCurrentAnchorsGrowsAboutThePivot) {
    RectTransform* rt = MakeRect("Child", parent);
    rt->SetAnchorMin({0.25f, 0});
    rt->SetAnchorMax({0.75f, 1});
    rt->SetAnchoredPosition({7, 3});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 260);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_TRUE(Near(rt->sizeDelta(), {60, -200}));
    EXPECT_TRUE(Near(rt->rect().size(), {260, 100}));
    // The pivot stays where it was, so the rectangle grows to both sides of it.
    EXPECT_TRUE(Near(rt->anchoredPosition(), {7, 3}));
}

// Anchored positions are the stored truth and local positions follow from them. A resize therefore
// has to reach the children, and the local position is what changes.
TEST_F(RectTransformTest, ResizingAParentKeepsTheChildrensAnchoredPositions) {
    RectTransform* corner = MakeRect("Corner", parent);
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    RectTransform* inner = MakeRect("Inner", corner);
    inner->SetAnchorMin({0, 0});
    inner->SetAnchorMax({0, 0});
    inner->SetAnchoredPosition({5, 5});
    // The parent's right edge at 200 minus 10.
    EXPECT_FLOAT_EQ(corner->localPosition().x, 190);

    parent->SetSizeDelta({600, 300});
    // The right edge moved from 200 to 300 with the wider parent, and the corner went along with
    // it.
    EXPECT_FLOAT_EQ(corner->localPosition().x, 290);
    EXPECT_TRUE(Near(corner->anchoredPosition(), {-10, -10}));
    corner->SetSizeDelta({40, 40});  // the inner one is anchored to the corner's lower left
    EXPECT_TRUE(Near(inner->anchoredPosition(), {5, 5}));
    // The corner's left edge is now 20 from its middle, and -20 + 5 = -15.
    EXPECT_FLOAT_EQ(inner->localPosition().x, -15);
    auto world = inner->GetWorldCorners();
    // Corner 0 is the lower left. The offsets add up through both parents, less half of the inner
    // rectangle's default width of 100, which gives 225.
    EXPECT_FLOAT_EQ(world[0].x, 290 - 15 - 50);
}

class UiTest : public testkit::WorldTest {};

// The enabled systems form a queue and the front one is current. Disabling `a` takes it out;
// enabling it again puts it behind `b`, so it does not win its place back. Only SetCurrent moves
// it to the front.
TEST_F(UiTest, CurrentEventSystemIsTheFirstEnabled) {
    EXPECT_EQ(EventSystem::current(), nullptr);
    auto* a = Spawn<EventSystem>("A");
    auto* b = Spawn<EventSystem>("B");
    EXPECT_EQ(EventSystem::current(), a);
    a->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), b);
    a->SetEnabled(true);
    EXPECT_EQ(EventSystem::current(), b);
    EventSystem::SetCurrent(a);
    EXPECT_EQ(EventSystem::current(), a);
    Object::DestroyImmediate(a->sceneObject());
    // Destroying the current system hands over to the next enabled one at once.
    EXPECT_EQ(EventSystem::current(), b);
    EXPECT_EQ(b->pixelDragThreshold(), 10);
}

TEST_F(UiTest, FieldsHaveTheFocusWhileTheirObjectIsSelected) {
    auto* es = Spawn<EventSystem>("EventSystem");
    auto* plain = Spawn<InputField>("Plain");
    auto* rich = Spawn<RichTextInputField>("Rich");
    // Only notes which object to select later; the focus does not change until the system has
    // started.
    es->SetFirstSelectedSceneObject(rich->sceneObject());
    EXPECT_FALSE(rich->isFocused());
    Frames(1);  // Start selects the first selected object
    EXPECT_TRUE(rich->isFocused());
    EXPECT_FALSE(plain->isFocused());
    es->SetSelectedSceneObject(plain->sceneObject());
    // A direct selection needs no frame, unlike the first selected object.
    EXPECT_TRUE(plain->isFocused());
    Object::DestroyImmediate(plain->sceneObject());
    // The selection does not keep a destroyed object; it reads as null straight away.
    EXPECT_EQ(es->currentSelectedSceneObject(), nullptr);
}

// Looks the types up by their registered names, the way content refers to them.
TEST_F(UiTest, BothInputFieldKindsShareTheBaseAndItsTextField) {
    for (const char* name : {"Engine.UI.InputField", "Engine.UI.RichTextInputField"}) {
        const TypeInfo* type = TypeRegistry::Instance().Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->IsSubclassOf(InputFieldBase::StaticType())) << name;
        const FieldInfo* text = type->FindField("m_Text");
        ASSERT_NE(text, nullptr) << name;
        // Both lookups must return the very same field record, which shows that the kinds inherit
        // `m_Text` and do not declare a second one.
        EXPECT_EQ(text, InputFieldBase::StaticType().FindField("m_Text")) << name;
        ASSERT_TRUE(type->create) << name;
    }
    EXPECT_FALSE(InputFieldBase::StaticType().create);  // content names one of the kinds
}

// A graphic draws on the nearest enabled canvas above it. Disabling the inner canvas makes the
// lookup pass on to the outer one without any reparenting.
TEST_F(UiTest, GraphicFindsItsCanvasAndRectangle) {
    SceneObject* root = SceneObject::CreateWith<RectTransform>("Root");
    auto* outer = root->AddComponent<Canvas>();
    SceneObject* nested = SceneObject::CreateWith<RectTransform>("Nested");
    nested->transform()->SetParent(root->transform());
    auto* inner = nested->AddComponent<Canvas>();
    SceneObject* item = SceneObject::CreateWith<RectTransform>("Item");
    item->transform()->SetParent(nested->transform());
    auto* g = item->AddComponent<Graphic>();
    EXPECT_EQ(g->canvas(), inner);
    EXPECT_EQ(g->rectTransform(), item->transform());
    // A canvas below another one is not a root, and it reports the topmost one as its root canvas.
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), outer);
    inner->SetEnabled(false);
    EXPECT_EQ(g->canvas(), outer);

    EXPECT_TRUE(g->verticesDirty());  // enabling marks everything
    // Clears the marks left by enabling, so the checks below see only what SetMaterialDirty does:
    // the material is marked and the geometry is not.
    g->Rebuild();
    g->SetMaterialDirty();
    EXPECT_FALSE(g->verticesDirty());
    EXPECT_TRUE(g->materialDirty());
}

// A graphic draws with the asset itself: a clone shares it, and only a change marks the material.
TEST_F(UiTest, AGraphicsMaterialIsTheSharedAsset) {
    auto* image = SceneObject::CreateWith<RectTransform>("Bar")->AddComponent<Image>();
    EXPECT_EQ(image->material(), nullptr);
    Material* stripes = Material::Create("UI/Default");
    // Without this the marks from enabling would hide whether SetMaterial sets any.
    image->Rebuild();
    image->SetMaterial(stripes);
    EXPECT_TRUE(image->materialDirty());
    EXPECT_FALSE(image->verticesDirty());
    image->Rebuild();
    // Assigning the material it already has is no change, so nothing is marked.
    image->SetMaterial(stripes);
    EXPECT_FALSE(image->materialDirty());

    auto* clone = Instantiate(image);
    EXPECT_EQ(clone->material(), stripes);
    // Changed through the asset and read through the clone: the new offset shows up because both
    // graphics point at one material.
    stripes->SetMainTextureOffset({0.25f, 0});
    EXPECT_EQ(clone->material()->mainTextureOffset(), Vector2(0.25f, 0));
}

// A graphic's own copy changes it alone, and goes with it.
TEST_F(UiTest, AGraphicsMaterialCopyIsItsOwn) {
    Material* shared = Material::Create("UI/Thumbnail");
    shared->SetFloat("_Glow", 0.5f);
    auto* a = SceneObject::CreateWith<RectTransform>("A")->AddComponent<Image>();
    auto* b = SceneObject::CreateWith<RectTransform>("B")->AddComponent<Image>();
    a->SetMaterial(shared);
    b->SetMaterial(shared);
    // Takes the shared material's shader and values into a new one and puts it in this graphic's
    // place for it. The other graphic keeps the shared one.
    Material* own = a->UseMaterialCopy();
    ASSERT_NE(own, shared);
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(own->shaderName(), "UI/Thumbnail");
    EXPECT_FLOAT_EQ(own->GetFloat("_Glow"), 0.5f);
    own->SetTextureScale("_Texture", {2, 3});
    // Tiling set on the copy does not leak back: the shared material still has the default (1, 1).
    EXPECT_EQ(b->material()->GetTextureScale("_Texture"), Vector2(1, 1));
    // Without a material of its own a graphic copies the default one.
    auto* plain = SceneObject::CreateWith<RectTransform>("C")->AddComponent<Image>();
    EXPECT_EQ(plain->UseMaterialCopy()->shaderName(), "UI/Default");

    // A tracked reference can be asked after the destruction whether its target is gone. The plain
    // pointer `own` must not be used from there on.
    Ref<Material> kept(own);
    Object::DestroyImmediate(a->sceneObject());
    EXPECT_FALSE(kept);
    // Only the copy belongs to the graphic; the shared asset outlives it.
    EXPECT_TRUE(IsAlive(shared));
}

TEST_F(UiTest, AFilledImageStartsItsCutAnewWithANewMethod) {
    auto* image = SceneObject::CreateWith<RectTransform>("Ring")->AddComponent<Image>();
    EXPECT_EQ(image->fillMethod(), Image::FillMethod::Radial360);
    EXPECT_TRUE(image->fillClockwise());
    image->SetFillOrigin(2);
    // Clears the marks, so that the dirty check further down can only be answered by the new fill
    // method.
    image->Rebuild();
    image->SetFillMethod(Image::FillMethod::Horizontal);
    // The origin of 2 chosen for the radial fill is not carried over to the horizontal one.
    EXPECT_EQ(image->fillOrigin(), 0);
    EXPECT_TRUE(image->verticesDirty());
    image->SetFillAmount(1.5f);
    // The amount is clamped, so 1.5 is stored as 1.
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

// With no viewport assigned the view is the scroll component's own rectangle; assigning one
// replaces it at once.
TEST_F(UiTest, ScrollViewFallsBackToItsOwnRectangle) {
    SceneObject* go = SceneObject::CreateWith<RectTransform>("Scroll");
    auto* scroll = go->AddComponent<ScrollRect>();
    EXPECT_EQ(scroll->viewRect(), go->transform());
    SceneObject* vp = SceneObject::CreateWith<RectTransform>("Viewport");
    scroll->SetViewport(dynamic_cast<RectTransform*>(vp->transform()));
    EXPECT_EQ(scroll->viewRect(), vp->transform());
}

// Runs the same checks for an overlay canvas and one seen by a camera. At a scale factor of 2 the
// 1920 x 1080 screen is 960 x 540 canvas units, and the corners still have to land on the screen's
// corners.
TEST_F(UiTest, ScreenSpaceCanvasesCoverTheScreenAtTheirScale) {
    auto* cam = SceneObject::Create("Camera")->AddComponent<Camera>();
    cam->transform()->SetPosition({5, 2, -10});
    // A moved and turned camera makes sure the canvas follows its pose; at the origin a wrong
    // placement could go unnoticed.
    cam->transform()->SetEulerAngles({0, 30, 0});
    for (bool seenByCamera : {false, true}) {
        SCOPED_TRACE(seenByCamera ? "camera" : "overlay");
        auto* canvas = SceneObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
        canvas->SetScaleFactor(2);
        if (seenByCamera) {
            canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(cam);
        }
        canvas->PlaceOnScreen();
        auto* rt = dynamic_cast<RectTransform*>(canvas->transform());
        EXPECT_TRUE(Near(rt->rect().size(), {960, 540}));
        auto corners = rt->GetWorldCorners();
        Camera* through = seenByCamera ? cam : nullptr;
        // Takes a world corner back to pixels through the camera, or without one for the overlay.
        auto onScreen = [&](int i) {
            return RectTransformUtility::WorldToScreenPoint(through,
                                                            corners[static_cast<std::size_t>(i)]);
        };
        // Corner 0 is the lower left and corner 2 the upper right. A twentieth of a pixel is left
        // for rounding in the projection.
        EXPECT_LT((onScreen(0) - Vector2(0, 0)).magnitude(), 0.05f);
        EXPECT_LT((onScreen(2) - Vector2(1920, 1080)).magnitude(), 0.05f);
        Object::DestroyImmediate(canvas->sceneObject());
    }
}

// Reads its parent's rectangle when it starts, as screens laying themselves out do.
class ParentSizeProbe : public GameBehaviour {
    ENGINE_OBJECT(ParentSizeProbe, GameBehaviour)
public:
    Vector2 seen;
    // Needs a parent with a RectTransform, since the cast result is used directly. The size is
    // kept because a later read could not tell whether it was right at the time of Start.
    void Start() override {
        seen = dynamic_cast<RectTransform*>(transform()->parent())->rect().size();
    }
};
ENGINE_REGISTER(ParentSizeProbe, GameBehaviour, "Tests.ParentSizeProbe")

TEST_F(UiTest, ARootCanvasHasTheScreensSizeOnceEnabledBeforeAnythingUnderItStarts) {
    Screen::SetResolution(1280, 720, true);
    SceneObject* root = SceneObject::CreateWith<RectTransform>("Canvas");
    // Switched off before the canvas is added, so that the canvas is first enabled by the
    // SetActive further down.
    root->SetActive(false);
    root->AddComponent<Canvas>();
    SceneObject* child = SceneObject::CreateWith<RectTransform>("Screen");
    child->transform()->SetParent(root->transform(), false);
    auto* probe = child->AddComponent<ParentSizeProbe>();
    auto* rt = dynamic_cast<RectTransform*>(root->transform());
    EXPECT_TRUE(Near(rt->rect().size(), {100, 100}));  // not placed while inactive
    root->SetActive(true);
    // Checked before any frame: the canvas takes the screen's size while being enabled, which is
    // what lets Start below it rely on that size.
    EXPECT_TRUE(Near(rt->rect().size(), {1280, 720}));
    Frames(1);
    // The probe started during that frame and already saw the full size, not the default 100 x
    // 100.
    EXPECT_TRUE(Near(probe->seen, {1280, 720}));

    // A scaler's new scale resizes the canvas at once.
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(2);
    Frames(1);
    // Twice the scale halves the size in canvas units: 1280 / 2 and 720 / 2.
    EXPECT_TRUE(Near(rt->rect().size(), {640, 360}));
}

class QuittingTest : public testkit::WorldTest {};

TEST_F(QuittingTest, RaisedAfterOnApplicationQuitBeforeObjectsGo) {
    // Declared before the objects that hold a pointer to it, and still alive when the shutdown
    // below makes them write to it.
    std::vector<std::string> events;
    struct Quitter : GameBehaviour {
        std::vector<std::string>* events = nullptr;
        void OnApplicationQuit() override { events->push_back("OnApplicationQuit"); }
        void OnDestroy() override { events->push_back("OnDestroy"); }
    };
    Spawn<Quitter>()->events = &events;
    // Never awake: neither told of the quit nor destroyed as one that woke.
    auto* asleep = SceneObject::Create("Asleep");
    // Has to happen before the component is added, or it would wake and report like the other one.
    asleep->SetActive(false);
    asleep->AddComponent<Quitter>()->events = &events;
    Application::AddQuitting([&] { events.push_back("quitting"); });
    // Registered after the recording listener. The exception is logged and must not stop the
    // shutdown, so OnDestroy still has to appear in the list.
    Application::AddQuitting([] { throw std::runtime_error("listener failed"); });
    // Ends the world inside the test, because the order of events can only be read once the
    // shutdown is complete.
    world.Shutdown();
    // One entry of each kind shows that the sleeping object added nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"OnApplicationQuit", "quitting", "OnDestroy"}));
    EXPECT_TRUE(log.Has(LogType::Exception, "std::runtime_error: listener failed")) << log.Dump();
}

}  // namespace

// Changes the scaler's settings one by one and reads the scale the canvas gets after a frame. The
// reference size is first chosen with the screen's own proportions, so all three cases must agree
// on 2.
TEST_F(RectTransformTest, CanvasScalerSetsTheRootCanvasScaleForEachMode) {
    auto* go = engine::SceneObject::Create("Canvas");
    auto* canvas = go->AddComponent<engine::Canvas>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    using Mode = engine::CanvasScaler::ScaleMode;
    using Match = engine::CanvasScaler::ScreenMatchMode;
    scaler->SetUiScaleMode(Mode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({960, 540});
    struct Case {
        Match match;
        // The weight leans from the width ratio at 0 to the height ratio at 1.
        float weight;
        float scale;
    } cases[] = {
        {Match::MatchWidthOrHeight, 0.0f, 2.0f},  // 1920 / 960
        {Match::MatchWidthOrHeight, 1.0f, 2.0f},  // 1080 / 540
        {Match::Expand, 0.0f, 2.0f},
    };
    for (auto& c : cases) {
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.weight);
        // The scaler applies its settings during the frame, not in the setters.
        Frames(1);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    }
    // A 4:3 reference on a 16:9 screen: width ratio 2, height ratio 1.8; half-way is their
    // geometric mean.
    scaler->SetReferenceResolution({960, 600});
    scaler->SetScreenMatchMode(Match::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(0.5f);
    Frames(1);
    // The ratios are 1920 / 960 = 2 and 1080 / 600 = 1.8, and the mean is the root of 3.6, about
    // 1.897. A plain average would give 1.9 and miss the tolerance.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.0f * 1.8f), 1e-4f);
    scaler->SetScreenMatchMode(Match::Shrink);
    Frames(1);
    // Shrink takes the larger of the two ratios, 2 over 1.8, whatever the weight is.
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-4f);
    scaler->SetUiScaleMode(Mode::ConstantPhysicalSize);  // 320 dpi in points: 320 / 72
    Frames(1);
    EXPECT_NEAR(canvas->scaleFactor(), 320.0f / 72.0f, 1e-4f);
    scaler->SetEnabled(false);
    // Disabling the scaler gives the canvas its scale of 1 back immediately, without a frame.
    EXPECT_EQ(canvas->scaleFactor(), 1.0f);
}
