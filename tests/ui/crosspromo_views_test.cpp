// The cross-promotion screen (tiles, tabs, the gate before any link, the grid resizer) and the
// call-to-action badge (groups, logo entries and the sliding cycle).
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/ui/layout_group.h"
#include "tests/ui/crosspromo_fixture.h"
#include "ui/crosspromo/crosspromo_cta_display.h"
#include "ui/crosspromo/crosspromo_panel.h"
#include "ui/crosspromo/crosspromo_product_view.h"
#include "ui/crosspromo/grid_layout_resizer.h"
#include "ui/crosspromo/null_localization_service.h"

namespace crosspromoviewtest {

// Holds each gate request until the test answers it.
class FakeHost : public engine::GameBehaviour, public Quillmoth::CrossPromoUI::IHostAppServices {
    ENGINE_OBJECT(FakeHost, engine::GameBehaviour)
public:
    void ShowAgeGate(std::function<void(bool)> callback) override {
        pending.push_back(std::move(callback));
    }
    // Answers the oldest request first and needs at least one pending. The callback is taken out
    // of the list before it runs, so one that asks for another gate can append to the list without
    // disturbing this call.
    void Answer(bool passed) {
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(passed);
    }
    std::vector<std::function<void(bool)>> pending;
};

}  // namespace crosspromoviewtest

ENGINE_REGISTER(crosspromoviewtest::FakeHost, engine::GameBehaviour, "Tests.CrossPromo.FakeHost")

namespace {

using namespace crosspromotest;
using namespace Quillmoth::CrossPromoUI;
using crosspromoviewtest::FakeHost;
using engine::RectTransform;
using engine::SceneObject;

// A null parent leaves the object at the top of the scene. The cast to RectTransform holds because
// the object is created with that type of transform.
SceneObject* Rect(const std::string& name, SceneObject* parent, engine::Vector2 size) {
    SceneObject* o = SceneObject::CreateWith<RectTransform>(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    static_cast<RectTransform*>(o->transform())->SetSizeDelta(size);
    return o;
}

template <class T>
T* Child(SceneObject* parent, const std::string& name) {
    SceneObject* o = Rect(name, parent, {10, 10});
    return o->AddComponent<T>();
}

class CrossPromoViewsTest : public CrossPromoFixture {
protected:
    void SetUp() override {
        CrossPromoFixture::SetUp();
        // With the network off, an icon can come only from local content; where there is none, the
        // tile has to show its failure icon.
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        failIcon = engine::Sprite::Create(nullptr, {});
    }

    // The screen: a panel, a grid of `width` and an inactive tile template beside it.
    CrossPromoPanel* MakeScreen(float width = 1000) {
        SceneObject* screen = Rect("Screen", nullptr, {1200, 800});
        // The screen is put together while inactive and switched on as the last step, so that the
        // panel starts with its builder, template and holder already set.
        screen->SetActive(false);
        SceneObject* grid = Rect("Grid", screen, {width, 600});
        gridGroup = grid->AddComponent<engine::GridLayoutGroup>();
        gridGroup->SetCellSize({300, 300});
        gridGroup->SetSpacing({20, 20});
        resizer = grid->AddComponent<GridLayoutResizer>();
        resizer->target = gridGroup;
        // The template is a child of the screen and not of the grid, so Tiles(), which walks the
        // grid's children, does not count it.
        SceneObject* tile = Rect("Tile", screen, {300, 300});
        tile->SetActive(false);
        auto* view = tile->AddComponent<CrosspromoProductView>();
        view->title = Child<engine::Text>(tile, "Title");
        view->icon = Child<engine::Image>(tile, "Icon");
        view->loadingIcon = Rect("Loading", tile, {10, 10});
        view->failToLoadIcon = failIcon;
        view->hostAppServices = host;
        // This service supplies the fixed labels that the tests expect, such as "SALE!" and
        // "PRE-ORDER", so no terms have to be loaded.
        view->localizationService = engine::ConfigAsset::CreateInstance<NullLocalizationService>();
        view->saveTab = Rect("SaleTab", tile, {10, 10});
        view->saveTabText = Child<engine::Text>(view->saveTab.get(), "Label");
        view->preorderTab = Rect("PreorderTab", tile, {10, 10});
        view->preorderTabText = Child<engine::Text>(view->preorderTab.get(), "Label");
        auto* panel = screen->AddComponent<CrossPromoPanel>();
        panel->crosspromoBuilder = builder;
        panel->productViewTemplate = tile;
        panel->productHolder = static_cast<RectTransform*>(grid->transform());
        holder = grid->transform();
        screen->SetActive(true);
        return panel;
    }
    std::vector<CrosspromoProductView*> Tiles() const {
        std::vector<CrosspromoProductView*> tiles;
        for (std::size_t i = 0; i < holder->childCount(); ++i)
            tiles.push_back(
                holder->GetChild(i)->sceneObject()->GetComponent<CrosspromoProductView>());
        return tiles;
    }

    FakeHost* host = Spawn<FakeHost>("Host");
    engine::Sprite* failIcon = nullptr;
    engine::GridLayoutGroup* gridGroup = nullptr;
    GridLayoutResizer* resizer = nullptr;
    engine::Transform* holder = nullptr;
};

TEST_F(CrossPromoViewsTest, TilesFollowTheCampaignWithTitlesTabsAndTheFailureIcon) {
    // The records are given out of order on purpose: their priorities are 3, 1, 2 and 0, and the
    // tiles must come out in rising order as Plain, Offer, Both, Third.
    SetDefaultCampaign(CampaignText(
        1, ProductRecord("Third", "app.c", 3) + "," +
               ProductRecord("Offer", "app.o", 1, "", R"(, "has_promotional_offer": true)") + "," +
               ProductRecord("Both", "app.b", 2, "",
                             R"(, "has_promotional_offer": true, "in_preorder": true)") +
               "," + ProductRecord("Plain", "app.p", 0)));
    CrossPromoPanel* panel = MakeScreen();
    ASSERT_TRUE(RunUntil([&] { return panel->InitializationDone(); }));
    Frames(2);
    auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 4u);
    std::vector<std::string> titles;
    for (auto* t : tiles) titles.push_back(t->title->text());
    EXPECT_THAT(titles, ::testing::ElementsAre("Plain", "Offer", "Both", "Third"));
    EXPECT_FALSE(tiles[0]->saveTab->activeSelf());
    EXPECT_TRUE(tiles[1]->saveTab->activeSelf());
    EXPECT_EQ(tiles[1]->saveTabText->text(), "SALE!");
    EXPECT_FALSE(tiles[2]->saveTab->activeSelf()) << "pre-order wins over the offer";
    EXPECT_TRUE(tiles[2]->preorderTab->activeSelf());
    EXPECT_EQ(tiles[2]->preorderTabText->text(), "PRE-ORDER");
    for (auto* t : tiles) {
        EXPECT_TRUE(t->InitializationDone());
        EXPECT_EQ(t->icon->sprite(), failIcon) << "no icon from anywhere";
        EXPECT_FALSE(t->loadingIcon->activeSelf());
    }

    // Opened again while the scene stays: the same tiles, no new request.
    panel->sceneObject()->SetActive(false);
    panel->sceneObject()->SetActive(true);
    Frames(3);
    // Still four and not eight: switching the panel on again must not build a second set beside
    // the first.
    EXPECT_EQ(Tiles().size(), 4u);
}

TEST_F(CrossPromoViewsTest, ALinkOpensOnlyAfterThePassedGate) {
    SetDefaultCampaign(CampaignText(
        1, ProductRecord("Store", "app.s", 0) + "," +
               ProductRecord(
                   "Offer", "app.o", 1, "",
                   R"(, "has_promotional_offer": true, "promotional_url": "https://offer")") +
               "," +
               ProductRecord("Odd", "app.x", 2, "", R"x(, "custom_url": "javascript:alert(1)")x")));
    CrossPromoPanel* panel = MakeScreen();
    ASSERT_TRUE(RunUntil([&] { return panel->InitializationDone(); }));
    auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    // A reference to the live list, so each later check sees the links opened since then.
    const auto& opened = engine::Application::openedUrls();

    tiles[0]->OpenProductLink();
    ASSERT_EQ(host->pending.size(), 1u);
    EXPECT_TRUE(opened.empty()) << "nothing before the gate answers";
    host->Answer(false);
    EXPECT_TRUE(opened.empty()) << "a failed gate opens nothing";

    tiles[0]->OpenProductLink();
    host->Answer(true);
    tiles[1]->OpenProductLink();
    host->Answer(true);
    // The first product has no link of its own, so its address is built from the store host and
    // its id. The second has a promotional link, which is opened in place of a store page for
    // app.o.
    EXPECT_THAT(opened, ::testing::ElementsAre(std::string(CrosspromoPlatform::kPlaystoreHost) +
                                                   "/store/apps/details?id=app.s",
                                               "https://offer"));

    tiles[2]->OpenProductLink();
    EXPECT_TRUE(host->pending.empty()) << "a link of another scheme is refused before the gate";
    // The expected text stops before "(1)" because Matches takes a pattern, as the ".*" in the
    // next test shows, and parentheses have a meaning of their own there.
    EXPECT_TRUE(
        log.Matches("Refused to open a link that is not http, https or market: "
                    "javascript:alert"));
}

TEST_F(CrossPromoViewsTest, ALinkHoldingAControlCharacterIsRefusedAndLoggedOnOneLine) {
    // JSON escapes: a line feed, a carriage return, a tab, a NUL and a delete in the links.
    const char* links[] = {R"(https://shop.example/a\nOpening https://forged)",
                           R"(https://shop.example/a\rb)", R"(https://shop.example/a\tb)",
                           R"(https://shop.example/a\u0000b)", R"(market://details\u007f)"};
    std::string products;
    int priority = 0;
    for (const char* link : links) {
        if (!products.empty()) products += ",";
        // The rising priority keeps the tiles in the order of the links. The std::string around
        // the raw literal is needed because two C strings can't be joined with +.
        products += ProductRecord("P" + std::to_string(priority), "app.p", priority, "",
                                  std::string(R"(, "custom_url": ")") + link + "\"");
        ++priority;
    }
    SetDefaultCampaign(CampaignText(1, products));
    CrossPromoPanel* panel = MakeScreen();
    ASSERT_TRUE(RunUntil([&] { return panel->InitializationDone(); }));
    auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), std::size(links));
    for (auto* tile : tiles) tile->OpenProductLink();
    EXPECT_TRUE(host->pending.empty()) << "refused before the gate";
    EXPECT_TRUE(engine::Application::openedUrls().empty());
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "[CrosspromoProductView] Refused to open a link holding a control "
                        "character: https://shop.example/a%0AOpening https://forged"))
        << log.Dump();
    for (const char* shown : {"a%0Db", "a%09b", "a%00b", "details%7F"})
        EXPECT_TRUE(log.Matches(std::string("holding a control character: .*") + shown)) << shown;
    for (const auto& entry : log.entries())
        EXPECT_EQ(entry.message.find_first_of("\n\r"), std::string::npos) << entry.message;

    EXPECT_FALSE(IsOpenableLink("https://a.example/\x7f"));
    // Bytes above 0x7F, here the UTF-8 form of an accented letter, are not control characters.
    // Where char is signed they are negative, so a plain "less than 0x20" test would refuse them
    // by mistake. A blank is accepted too.
    EXPECT_TRUE(IsOpenableLink("https://a.example/caf\xC3\xA9 b"));
}

TEST_F(CrossPromoViewsTest, TheResizerGrowsCellsIntoTheRowsSpareWidth) {
    // The campaign has no products, so the panel adds no tiles and the test alone decides how many
    // cells the grid holds.
    SetDefaultCampaign(CampaignText(1, ""));
    MakeScreen(1000);
    // Each cell takes its width plus one gap, and the last needs no gap: (1000 + 20) / (300 + 20)
    // = 3.1875.
    EXPECT_FLOAT_EQ(resizer->GetMaximumCellCount(300), 3.1875f);
    struct Case {
        int tiles;
        float width;
    };
    // Three whole cells fit, so five or three tiles share the spare width: 300 * 3.1875 / 3 =
    // 318.75. Two tiles would grow to about 478 and stop at 360, as does an empty grid. The last
    // case returns from 360 to 318.75, which shows that growth starts from the original 300 and
    // not from the previous result.
    for (const Case& c : {Case{5, 318.75f}, Case{2, 360.0f}, Case{0, 360.0f}, Case{3, 318.75f}}) {
        SCOPED_TRACE(c.tiles);
        // The loop relies on DestroyImmediate lowering the child count at once; with a deferred
        // destroy the count would not change and the loop would not end.
        while (static_cast<int>(holder->childCount()) > c.tiles)
            engine::Object::DestroyImmediate(holder->GetChild(0)->sceneObject());
        while (static_cast<int>(holder->childCount()) < c.tiles)
            Rect("Cell", holder->sceneObject(), {1, 1});
        Frames(1);
        EXPECT_FLOAT_EQ(gridGroup->cellSize().x, c.width) << "on the next frame";
        EXPECT_FLOAT_EQ(gridGroup->cellSize().y, c.width);
    }
    EXPECT_EQ(resizer->GetMaximumCellCount(0), 0) << "no width, no cells";

    // A wider rectangle, the same three tiles: 4.4375 cells fit, so the growth is capped.
    static_cast<RectTransform*>(holder)->SetSizeDelta({1400, 600});
    Frames(1);
    // Uncapped, the three tiles would reach 300 * 4.4375 / 3 = 443.75.
    EXPECT_FLOAT_EQ(gridGroup->cellSize().x, 360.0f);
}

// --- the badge ------------------------------------------------------------------------------

class CrossPromoBadgeTest : public CrossPromoFixture {
protected:
    CrossPromoCTADisplay* MakeBadge() {
        SceneObject* root = Rect("Badge", nullptr, {120, 120});
        root->SetActive(false);
        auto* badge = root->AddComponent<CrossPromoCTADisplay>();
        badge->crosspromoBuilder = builder;
        badge->imageParent = static_cast<RectTransform*>(root->transform());
        badge->quillmothLogo = engine::Sprite::Create(nullptr, {});
        badge->localizationServiceObject =
            engine::ConfigAsset::CreateInstance<NullLocalizationService>();
        // Both slots are as wide as the badge, 120, which is the distance a slot travels in the
        // slide checked below.
        for (DisplaySlot* slot : {&badge->slotA, &badge->slotB}) {
            SceneObject* o = Rect(slot == &badge->slotA ? "A" : "B", root, {120, 120});
            slot->parent = static_cast<RectTransform*>(o->transform());
            slot->image = o->AddComponent<engine::Image>();
            slot->moreFromText = Child<engine::Text>(o, "MoreFrom");
        }
        root->SetActive(true);
        return badge;
    }
};

TEST_F(CrossPromoBadgeTest, IconsComeInGroupsEachFollowedByTheLogo) {
    std::vector<engine::Sprite*> icons;
    for (int i = 0; i < 7; ++i) icons.push_back(engine::Sprite::Create(nullptr, {}));
    auto list = CrossPromoCTADisplay::BuildDisplayList(icons, 3, nullptr);
    std::string shape;
    for (const auto& entry : list) shape += entry.useMoreFromText ? 'L' : 'i';
    // Seven icons in groups of three leave a last group of one, and this short group gets its logo
    // too. Counting the logos at positions 3 and 7, the seventh icon stands at index 8. With no
    // icons the list is empty and not a lone logo.
    EXPECT_EQ(shape, "iiiLiiiLiL");
    EXPECT_EQ(list[8].icon.get(), icons[6]);
    EXPECT_TRUE(CrossPromoCTADisplay::BuildDisplayList({}, 3, nullptr).empty());
}

TEST_F(CrossPromoBadgeTest, TheCallToActionProductsCycleWithTheLogoAndSlideEased) {
    MountContent("content");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    SetDefaultCampaign(R"({"campaign_id": 1, "version": "1.0", "products": [)" +
                       ProductRecord("Main", "com.quillmoth.tamblinharbour", 0) +
                       R"(], "cta_campaign": {"campaign_id": 12, "products": [)" +
                       ProductRecord("One", "com.quillmoth.pibbopuddlepark", 0) + "," +
                       ProductRecord("Two", "com.quillmoth.bunjobakeshop", 1) + "," +
                       ProductRecord("No icon", "app.none", 2) + "]}}");
    CrossPromoCTADisplay* badge = MakeBadge();
    ASSERT_TRUE(RunUntil([&] { return badge->InitializationDone(); }));
    const auto& list = badge->DisplayList();
    // The product "Main" belongs to the outer campaign and not to cta_campaign, so it has no entry
    // here although its id is a real one.
    ASSERT_EQ(list.size(), 3u) << "two icons and the logo; the one without an icon is left out";
    EXPECT_EQ(list[0].icon->texture()->name(), "com_quillmoth_pibbopuddlepark");
    EXPECT_TRUE(list[2].useMoreFromText);
    EXPECT_TRUE(badge->IsCycling());

    // Both slots start on the last entry (the logo), with its text.
    EXPECT_EQ(badge->slotA.image->sprite(), list[2].icon.get());
    EXPECT_TRUE(badge->slotA.moreFromText->sceneObject()->activeSelf());
    EXPECT_EQ(badge->slotA.moreFromText->text(), "More From");

    auto x = [](const DisplaySlot& s) { return s.parent->anchoredPosition().x; };
    Seconds(2.9);
    EXPECT_EQ(badge->slotB.image->sprite(), list[2].icon.get()) << "each entry stays 3 s";
    Seconds(0.6);
    // About half-way through the 1 s slide: the ease puts both near the middle, B entering from
    // the left while A leaves to the right.
    EXPECT_EQ(badge->slotB.image->sprite(), list[0].icon.get());
    // The tolerance of 12 allows for the slide starting on a frame boundary. The distance between
    // the slots is checked far more tightly on the next line, because they must move as one strip
    // without a gap.
    EXPECT_NEAR(x(badge->slotA), 60, 12);
    EXPECT_NEAR(x(badge->slotB), x(badge->slotA) - 120, 0.01);
    Seconds(0.25);
    // At three quarters of the slide a steady motion would stand at 60 + 0.25 * 120 = 90; the
    // eased one must already be further.
    EXPECT_GT(x(badge->slotA), 60 + 0.25f * 120) << "eased: faster in the middle";
    Seconds(0.5);
    // The slot that came in rests at the centre; the other has left by the width.
    EXPECT_FLOAT_EQ(x(badge->slotB), 0);
    EXPECT_FLOAT_EQ(x(badge->slotA), 120);

    badge->sceneObject()->SetActive(false);
    EXPECT_FALSE(badge->IsCycling());
    badge->sceneObject()->SetActive(true);
    // No frame runs after the badge is switched on, so the reset has to happen during activation
    // itself. Slot B shows it best: it was resting on the first entry a moment ago.
    EXPECT_EQ(badge->slotA.image->sprite(), list[2].icon.get()) << "restarts on the last entry";
    EXPECT_EQ(badge->slotB.image->sprite(), list[2].icon.get());
}

}  // namespace
