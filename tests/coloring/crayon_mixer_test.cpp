// The crayon mixer and the custom crayon drawer on the painting scene as the content builds them:
// the mixing rule, drops into the tank, the done button from the second colour, storing and
// celebrating a crayon (or not, when the store refuses it), the call to action, and the drawer's
// loads, reward flight, selection and ring slots.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "coloring/crayon_factory/blend_color.h"
#include "coloring/crayon_factory/color_creation_menu.h"
#include "coloring/crayon_factory/custom_crayon_view.h"
#include "coloring/painting/painting_manager.h"
#include "coloring/screen/coloring_menu_controller.h"
#include "coloring/screen/painting_ui_controller.h"
#include "coloring/stores/coloring_page_settings.h"
#include "coloring/stores/i_custom_crayon_repository.h"
#include "coloring/stores/page_content_data.h"
#include "core/services/service_container.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/kit/world_test.h"

namespace {

using namespace Tamblin::Activities::VorboCrayonFactory::Coloring;
using engine::Color;
using Quillmoth::Core::ServiceContainer;
namespace Data = Tamblin::Activities::VorboCrayonFactory::Data;

// Compares all four channels, alpha included. The default slack is one step of an 8-bit channel,
// about 0.0039, so 0.5 and 128/255 (0.50196) count as equal.
bool Near(Color a, Color b, float d = 1.0f / 255.0f) {
    return std::abs(a.r - b.r) <= d && std::abs(a.g - b.g) <= d && std::abs(a.b - b.b) <= d &&
           std::abs(a.a - b.a) <= d;
}

// Keeps the page's colours in slot order; `keep` off answers no and keeps nothing.
class Crayons : public Data::ICustomCrayonRepository {
public:
    // The attempt is recorded before keep is looked at, so a refused save still shows up in saves
    // while pages stays as it was. The answer carries keep back to the caller.
    Data::SingleValueEnumerator<bool> Save(const Color& color, const std::string& page) override {
        saves.push_back({page, color});
        if (keep) pages[page].push_back(color);
        return Data::SingleValueEnumerator<bool>(keep);
    }
    // Indexing the map makes an empty entry for an unknown page, so a page without crayons answers
    // with an empty list.
    Data::SingleValueEnumerator<std::vector<Color>> Get(const std::string& page) override {
        return Data::SingleValueEnumerator<std::vector<Color>>(pages[page]);
    }
    // Read at the moment of a save, so a test has to turn it off before it taps Done.
    bool keep = true;
    std::vector<std::pair<std::string, Color>> saves;
    // Tests also write here directly, to stand for crayons stored earlier or a slot overwritten in
    // place. The drawer sees such a change at its next load.
    std::map<std::string, std::vector<Color>> pages;
};

// Counts the recorded starts of a sound within the test, so a sound that has already ended still
// counts. Use it for "played once" checks, and Playing for "still sounding".
int PlaysOf(const std::string& key) {
    const auto& plays = engine::AudioMiddleware::plays();
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [&](const auto& p) { return p.key == key; }));
}

// Looks at the voices sounding now, so it turns false once a sound has been stopped.
bool Playing(const std::string& key) {
    const auto& voices = engine::AudioMiddleware::PlayingVoices();
    return std::any_of(voices.begin(), voices.end(), [&](const auto& v) { return v.key == key; });
}

// SetUp registers the fake store and selects the page, Open loads the scene and fills the
// pointers, and OpenMixer and the taps then drive the interface through its buttons. The helpers
// below read the window and the drawer through those pointers, so Open has to come first in a
// test.
class CrayonMixerTest : public testkit::WorldTest {
protected:
    // Shared with the service container: the scene gets it as its crayon repository, while the
    // test keeps this handle to fill it and to look at what was saved.
    std::shared_ptr<Crayons> crayons = std::make_shared<Crayons>();
    // Null until Open fills them. They point into the loaded scene and own nothing.
    BlendColor* mixer = nullptr;
    ColorCreationMenu* drawer = nullptr;
    engine::SceneObject* window = nullptr;
    engine::SceneObject* toolbar = nullptr;
    // The key into crayons->pages. It is empty until Open has run, which is why tests put crayons
    // into the store after Open(0) and not before.
    std::string page;

    void SetUp() override {
        MountContent("content");
        // A fixed screen size keeps layout results the same everywhere, such as two crayons
        // fitting in the drawer without its up button.
        engine::Screen::SetResolution(1920, 1080, true);
        // Registered under the interface, the type by which the repository is looked up.
        ServiceContainer::AddService<Data::ICustomCrayonRepository>(crayons);
        auto* data =
            engine::Resources::Load<Data::PageContentData>("Coloring/Packs/Robots/Page_Robot01");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // a page.
        ASSERT_NE(data, nullptr);
        ColoringPages::ColoringPageSettings::SelectColoringPage(data);
    }

    // Loads the page; `seconds` runs it on (the drawer's first load is at 0.5 s).
    void Open(double seconds = 1.5) {
        ASSERT_TRUE(LoadContentScene("SCN_Painting").IsValid());
        // One frame passes before the lookups. With Open(0) the drawer's first load is then still
        // ahead, which leaves a test time to put crayons into the store.
        Frames(1);
        auto* holder = engine::SceneObject::Find("UI/CrayonMixer");
        auto* drawerObject = engine::SceneObject::Find("UI/Toolbar/CrayonDrawer");
        ASSERT_TRUE(holder && drawerObject);
        mixer = holder->GetComponent<BlendColor>();
        drawer = drawerObject->GetComponent<ColorCreationMenu>();
        // Taken from the mixer's own reference. The null check lets the assertion below report a
        // missing mixer before anything is read through it.
        window = mixer ? mixer->ColorMixer.get() : nullptr;
        toolbar = engine::SceneObject::Find("UI/Toolbar");
        ASSERT_TRUE(mixer && drawer && window && toolbar);
        // The id comes from the running scene, so the tests use the same key as the drawer does.
        page = drawer->paintingCanvasController->ColoringPageID();
        ASSERT_FALSE(page.empty());
        Seconds(seconds);
    }

    // Objects of the window are found while it is hidden too.
    engine::SceneObject* At(const std::string& path) const {
        // A path below the window loses this prefix and is looked up from the window's transform:
        // "UI/CrayonMixer/Window/Done" becomes "Done". The window itself has no trailing slash to
        // match, so it would go to the scene-wide search.
        const std::string prefix = "UI/CrayonMixer/Window/";
        // rfind with position 0 can match at the start alone, which makes this a starts-with test.
        if (path.rfind(prefix, 0) == 0) {
            engine::Transform* t = window->transform()->Find(path.substr(prefix.size()));
            return t ? t->sceneObject() : nullptr;
        }
        return engine::SceneObject::Find(path);
    }
    engine::Button* ButtonAt(const std::string& path) const {
        auto* o = At(path);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    // Raises the click event directly, without a pointer or a screen position. Whether a button is
    // usable is therefore a separate check, through IsInteractable.
    void Tap(const std::string& path) {
        engine::Button* button = ButtonAt(path);
        ASSERT_NE(button, nullptr) << path;
        button->onClick().Invoke();
    }
    // The window's buttons bind their clicks when they first run, a frame after opening.
    void OpenMixer() {
        Tap("UI/Toolbar/CrayonDrawer");
        Frames(1);
    }
    void TapColor(const std::string& name) { Tap("UI/CrayonMixer/Window/Buttons/" + name); }
    // Reads straight through the lookup without a null check, so the scene must be open and the
    // tank present.
    Color TankColor() const {
        return At("UI/CrayonMixer/Window/Tank")->GetComponent<engine::Image>()->color();
    }
    bool DoneUsable() const { return ButtonAt("UI/CrayonMixer/Window/Done")->IsInteractable(); }
    // Gives positions in the drawer's list of views, not slots of the store. The two can differ:
    // after the reload test below, view 1 shows slot 0.
    std::vector<int> Selected() const {
        std::vector<int> selected;
        const auto& views = drawer->CrayonViews();
        for (std::size_t i = 0; i < views.size(); ++i)
            if (views[i]->selectionStroke->enabled()) selected.push_back(static_cast<int>(i));
        return selected;
    }
};

// The expected values come out by setting aside each colour's smallest channel as grey, averaging
// the rest, replacing the grey common to that average with half as much green, and adding the
// averaged grey back. Yellow and blue average to (0.5, 0.5, 0.5), all of it common, which leaves
// 0.25 green. Red and white keep white's grey apart, giving (1, 0.5, 0.5).
TEST_F(CrayonMixerTest, MixingRuleKeepsGreyApartAndTurnsTheCommonGreyHalfGreen) {
    Open(0);
    struct Case {
        std::vector<engine::Vector3> in;
        engine::Vector3 out;
    };
    // The table is written in 0..1 while MixRGB is fed 0..255, so inputs are scaled up and the
    // result back down. The mix has to keep fractions: a sixth of 255 is 42.5, and a rounded 43
    // would come back as 0.1686 and miss the tolerance.
    const float f = 255;
    const std::vector<Case> cases = {
        {{{1, 1, 0}, {0, 0, 1}}, {0, 0.25f, 0}},       // yellow and blue
        {{{1, 0, 0}, {1, 1, 0}}, {1, 0.5f, 0}},        // red and yellow
        {{{1, 0, 0}, {0, 0, 1}}, {0.5f, 0, 0.5f}},     // red and blue
        {{{1, 0, 0}, {1, 1, 1}}, {1, 0.5f, 0.5f}},     // red and white
        {{{0, 0, 0}, {1, 1, 1}}, {0.5f, 0.5f, 0.5f}},  // black and white
        {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 1.0f / 6, 0}},
        {{{0.2f, 0.4f, 0.6f}}, {0.2f, 0.4f, 0.6f}},  // one colour mixes to itself
    };
    for (const Case& c : cases) {
        std::vector<engine::Vector3> scaled;
        for (const auto& v : c.in) scaled.push_back(v * f);
        const engine::Vector3 got = mixer->MixRGB(scaled) / f;
        EXPECT_NEAR(got.x, c.out.x, 1e-5f);
        EXPECT_NEAR(got.y, c.out.y, 1e-5f);
        EXPECT_NEAR(got.z, c.out.z, 1e-5f);
    }
}

TEST_F(CrayonMixerTest, FirstColourGoesStraightInTheSameAgainStaysOneAndASecondMakesDoneUsable) {
    Open();
    OpenMixer();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FALSE(toolbar->activeSelf());
    EXPECT_TRUE(Playing(BlendColor::ambienceSound));
    EXPECT_FALSE(DoneUsable());

    TapColor("Red");
    // Stops inside the tank's wait; the next step, 1.7 s after the tap, is past both the wait and
    // the colour change.
    Seconds(0.3);
    EXPECT_TRUE(Near(TankColor(), Color::white()));  // the tank waits 0.5 s
    Seconds(1.4);
    EXPECT_TRUE(Near(TankColor(), {1, 0, 0, 1}));
    EXPECT_FALSE(At("UI/CrayonMixer/Window/Drop")->activeSelf());

    // The repeated red must leave the list at one colour, so Done depends on two different colours
    // and not on two taps.
    TapColor("Red");
    Seconds(3);
    EXPECT_EQ(mixer->ColorList().size(), 1u);
    EXPECT_TRUE(Near(TankColor(), {1, 0, 0, 1}));
    EXPECT_FALSE(DoneUsable());

    TapColor("Yellow");
    Seconds(3);
    EXPECT_EQ(mixer->ColorList().size(), 2u);
    // Red (1,0,0) and yellow (1,1,0) have no grey in common and simply average to (1, 0.5, 0). The
    // computed mix and the colour shown in the tank are checked separately, since the tank follows
    // with a delay.
    EXPECT_TRUE(Near(mixer->BlendedColor(), {1, 0.5f, 0, 1}));
    EXPECT_TRUE(Near(TankColor(), {1, 0.5f, 0, 1}));
    EXPECT_TRUE(DoneUsable());
    // Exactly one play, though three colours have been tapped by now: the sound belongs to the
    // second distinct colour.
    EXPECT_EQ(PlaysOf(BlendColor::doneAppearsSound), 1);

    TapColor("Blue");  // no upper limit
    Seconds(3);
    EXPECT_EQ(mixer->ColorList().size(), 3u);
}

TEST_F(CrayonMixerTest, DoneStoresCelebratesAndTheDrawerFliesTheCrayonInAndPaintsWithIt) {
    Open();
    EXPECT_TRUE(drawer->CrayonViews().empty());
    OpenMixer();
    TapColor("Red");
    // Lets the first drop finish before the second colour is tapped.
    Seconds(2);
    TapColor("Blue");
    Seconds(3);
    Tap("UI/CrayonMixer/Window/Done");
    // No frame runs between the tap and this check, so the save has to happen within the click
    // itself.
    ASSERT_EQ(crayons->saves.size(), 1u);
    EXPECT_EQ(crayons->saves[0].first, page);
    EXPECT_TRUE(Near(crayons->saves[0].second, {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(At("UI/CrayonMixer/Window/CelebrationCrayon")->activeSelf());
    EXPECT_EQ(PlaysOf(BlendColor::newCrayonSound), 1);

    // The celebration takes 2.8 s. The extra 0.1 s lets the window close and the drawer load the
    // crayon, yet stops before the flying crayon has landed.
    Seconds(2.9);  // 1 + 0.6 + 1.2 s of celebration
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(toolbar->activeSelf());
    EXPECT_FALSE(Playing(BlendColor::ambienceSound));
    ASSERT_EQ(drawer->CrayonViews().size(), 1u);
    CustomCrayonView* crayon = drawer->CrayonViews()[0].get();
    EXPECT_EQ(crayon->sceneObject()->name(), ColorCreationMenu::CrayonName(page, 0));
    EXPECT_FALSE(crayon->sceneObject()->activeSelf());  // hidden while the big one flies
    // The new crayon is selected while its view is still hidden, so the child can paint with it
    // before the flight ends.
    EXPECT_EQ(Selected(), std::vector<int>{0});
    auto* manager = ServiceContainer::GetService<QXV::Painting::PaintingManager>();
    // The brush colour gets a wider slack of 0.02, about five 8-bit steps.
    EXPECT_TRUE(Near(manager->LayerColor, {0.5f, 0, 0.5f, 1}, 0.02f));

    Seconds(0.6);
    auto* big = drawer->newCrayon.get();
    EXPECT_TRUE(big->sceneObject()->activeSelf());
    EXPECT_TRUE(Near(big->color(), {0.5f, 0, 0.5f, 1}));
    // Long enough for the flight to end: the big crayon and its particles go, and the view in the
    // drawer takes their place.
    Seconds(5);
    EXPECT_FALSE(big->sceneObject()->activeSelf());
    EXPECT_TRUE(crayon->sceneObject()->activeSelf());
    EXPECT_FALSE(drawer->newCrayonParticles->sceneObject()->activeSelf());
    EXPECT_EQ(PlaysOf("qxv_crayon_factory_coloring_new_crayon_reward_animation"), 1);

    // A tool of the toolbar takes the selection back.
    drawer->coloringMenuController->SwitchBrush(0, false);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(CrayonMixerTest, ACrayonTheStoreRefusesIsLoggedAndNotCelebrated) {
    // Set before the page opens, so the one save of this test is answered with no.
    crayons->keep = false;
    Open();
    OpenMixer();
    TapColor("Red");
    Seconds(2);
    TapColor("White");
    Seconds(3);
    Tap("UI/CrayonMixer/Window/Done");
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "BlendColor - the new crayon of page " + page + " was not kept"));
    // Checked without running a frame: a refused crayon closes the window at once, with no
    // celebration to wait for.
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(toolbar->activeSelf());
    EXPECT_EQ(PlaysOf(BlendColor::newCrayonSound), 0);
    EXPECT_EQ(PlaysOf(BlendColor::windowCloseSound), 1);
    // Gives the drawer time to load; the fake kept nothing, so there is nothing to show.
    Seconds(1);
    EXPECT_TRUE(drawer->CrayonViews().empty());
}

TEST_F(CrayonMixerTest, IdleWindowCallsToActionEverySevenSecondsAndCloseStopsItsSounds) {
    Open();
    OpenMixer();
    Seconds(1);
    EXPECT_EQ(PlaysOf(BlendColor::callToActionSound), 1);  // 0.7 s after opening
    Seconds(7);
    EXPECT_EQ(PlaysOf(BlendColor::callToActionSound), 2);
    Seconds(7);
    EXPECT_EQ(PlaysOf(BlendColor::callToActionSound), 3);

    TapColor("Blue");
    // Closed right after the tap, while the drop is still under way. Closing must end the drop's
    // sound and leave the Blue button usable for the next opening.
    Tap("UI/CrayonMixer/Window/Close");
    EXPECT_FALSE(Playing(BlendColor::ambienceSound));
    EXPECT_FALSE(Playing(BlendColor::dropSound));
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(toolbar->activeSelf());
    EXPECT_TRUE(ButtonAt("UI/CrayonMixer/Window/Buttons/Blue")->IsInteractable());
    // Longer than one 7 s period, so a timer still running behind the closed window would raise
    // the count to 4.
    Seconds(10);
    EXPECT_EQ(PlaysOf(BlendColor::callToActionSound), 3);
}

TEST_F(CrayonMixerTest, DrawerFirstLoadSlidesCrayonsInAndSelectsNothing) {
    Open(0);
    // Stored after the scene has opened but before the load at 0.5 s, so the drawer meets both
    // crayons in its first load.
    crayons->pages[page] = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    Seconds(1.5);
    ASSERT_EQ(drawer->CrayonViews().size(), 2u);
    // Crayons found by the first load are not new, so none is selected, unlike one that arrives in
    // a later load.
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(drawer->CrayonViews()[1]->sceneObject()->activeSelf());
    EXPECT_FALSE(drawer->upButton->sceneObject()->activeSelf());  // the content fits
}

TEST_F(CrayonMixerTest, DrawerReloadKeepsUnchangedSlotsAndReplacesAnOverwrittenOneAtTheEnd) {
    Open(0);
    crayons->pages[page] = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    Seconds(1.5);
    // Kept to compare identity after the reload: the same view object has to survive, not an equal
    // new one.
    CustomCrayonView* blue = drawer->CrayonViews()[1].get();

    // Changes slot 0 in place, as a full ring does when it wraps, so the number of crayons stays
    // at two.
    crayons->pages[page][0] = {0, 1, 0, 1};
    drawer->ActivateCustomCrayons();
    Frames(1);
    ASSERT_EQ(drawer->CrayonViews().size(), 2u);
    // The unchanged blue view moves up to the front, and the replaced slot goes to the end as the
    // newest. From here the order of the views differs from the order of the slots.
    EXPECT_EQ(drawer->CrayonViews()[0].get(), blue);
    CustomCrayonView* green = drawer->CrayonViews()[1].get();
    // The name still carries slot 0, although the view stands second in the list.
    EXPECT_EQ(green->sceneObject()->name(), ColorCreationMenu::CrayonName(page, 0));
    EXPECT_TRUE(Near(green->GetColor(), {0, 1, 0, 1}));
    EXPECT_EQ(Selected(), std::vector<int>{1});
    // Waits out the reward flight, after which both crayons have to be visible.
    Seconds(6);
    EXPECT_TRUE(green->sceneObject()->activeSelf());
    EXPECT_TRUE(blue->sceneObject()->activeSelf());
}

}  // namespace
