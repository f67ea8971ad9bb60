// The jigsaw menu in the shipped scene: collections, the grid and its new badges, the difficulty
// screen waiting for the chosen picture, Home; and a panel of its own for the collection-view
// counts, failed loads, the scroll arrows and the grid's cell size.
#include <gmock/gmock.h>

#include "activities/music_jigsaw_tictactoe/jigsaw/menu/dynamic_grid.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/menu/jigsaw_scroll_view.h"
#include "engine/content/config_asset.h"
#include "engine/content/resources.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_rect.h"
#include "tests/activities/music_jigsaw_tictactoe/jigsaw/jigsaw_scene.h"
#include "tests/kit/screen_canvas.h"

using namespace jigsawtest;
using ::testing::ElementsAre;

namespace {

constexpr const char* kMenu = "Canvas/LevelUI";

// Adds nothing; it keeps the tests on the shipped scene apart by name from those on a panel built
// below.
class JigsawMenuTest : public JigsawSceneTest {};

TEST_F(JigsawMenuTest, EachCollectionFillsTheGridAfreshScrolledToTheLeft) {
    LoadJigsaw();
    EXPECT_TRUE(Find(std::string(kMenu) + "/Collections")->activeSelf());
    EXPECT_FALSE(panel->difficultySelectionScreen->activeSelf());
    EXPECT_FALSE(panel->JigsawGame->activeSelf());
    // Nothing is filled in until a collection is chosen.
    EXPECT_TRUE(Cells().empty());

    Press(std::string(kMenu) + "/Collections/Collection1");
    // The puzzles load over several frames, so the cells are not there right after the press.
    Frames(5);
    EXPECT_THAT(CellIds(), ElementsAre("jigsaw_cat", "jigsaw_dog", "jigsaw_fox"));
    EXPECT_EQ(Settings().puzzleCollection()->ID(), "animals");
    for (auto* cell : Cells()) EXPECT_TRUE(cell->thumbnail->sceneObject()->activeSelf());

    auto* scroll = Find(std::string(kMenu) + "/ScrollView")->GetComponent<engine::ScrollRect>();
    // Put at the right end first, or the return to 0 below would prove nothing.
    scroll->SetHorizontalNormalizedPosition(1);
    Press(std::string(kMenu) + "/Collections/Collection2");
    Frames(1);
    Frames(1);  // the old cells are gone, the position is back at the left end
    // Between the two collections the grid is empty: the old cells go first, and the new ones
    // appear only when their puzzles have loaded.
    EXPECT_TRUE(Cells().empty());
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    Frames(3);
    EXPECT_THAT(CellIds(), ElementsAre("jigsaw_rocket"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(JigsawMenuTest, TheNewBadgeStaysUntilThePuzzleIsChosenAndThenForGood) {
    LoadJigsaw();
    Press(std::string(kMenu) + "/Collections/Collection1");
    Frames(5);
    // Read anew on each call, because a refilled grid has different cell objects.
    auto badges = [&] {
        std::vector<bool> out;
        for (auto* cell : Cells()) out.push_back(cell->newContentBadge->activeSelf());
        return out;
    };
    // Of the three animals only the fox starts with a badge.
    EXPECT_THAT(badges(), ElementsAre(false, false, true));
    const std::string key = "JigsawCollection_jigsaw_fox_Selected";
    EXPECT_EQ(jg::CollectionItemView::SelectedPreferenceKey("jigsaw_fox"), key);
    // Showing the badge must not write the preference; only choosing the puzzle does.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key));

    Cells()[2]->Button->onClick().Invoke();
    // Checked without stepping a frame: the choice stores the preference and hides the badge at
    // once.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key), 1);
    EXPECT_THAT(badges(), ElementsAre(false, false, false));
    EXPECT_TRUE(panel->difficultySelectionScreen->activeSelf());

    // A fresh grid of the same collection: the preference keeps the badge off.
    Press(std::string(kMenu) + "/Difficulty/Close");
    // The grid is rebuilt from the content, in which the fox still counts as new, so only the
    // stored preference can keep its badge hidden.
    Press(std::string(kMenu) + "/Collections/Collection1");
    Frames(5);
    EXPECT_THAT(badges(), ElementsAre(false, false, false));
}

TEST_F(JigsawMenuTest, ADifficultyTappedBeforeThePictureArrivedWaitsForIt) {
    LoadJigsaw();
    Press(std::string(kMenu) + "/Collections/Collection1");
    Frames(5);
    // The first choice is given its frames, so the settings hold a finished picture that could
    // wrongly be used for the next puzzle.
    Cells()[0]->Button->onClick().Invoke();
    Frames(2);
    engine::Sprite* cat = Settings().ThumbnailInEditor.get();
    ASSERT_NE(cat, nullptr);

    // Another puzzle and at once a difficulty: nothing starts until the fox has arrived.
    Cells()[2]->Button->onClick().Invoke();
    // No frame passes between the choice and this press, so the fox's picture is still loading.
    Press(std::string(kMenu) + "/Difficulty/Twelve");
    EXPECT_TRUE(panel->LevelUI->activeSelf());
    EXPECT_TRUE(analytics->events.empty());
    // The settings keep the old picture until the new one is there, which is why the start must
    // wait rather than take what it finds.
    EXPECT_EQ(Settings().ThumbnailInEditor.get(), cat);
    Frames(2);
    EXPECT_FALSE(panel->LevelUI->activeSelf());
    EXPECT_TRUE(panel->JigsawGame->activeSelf());
    EXPECT_NE(Settings().ThumbnailInEditor.get(), cat);
    EXPECT_EQ(Settings().puzzleContentData()->ID(), "jigsaw_fox");
    // The tapped difficulty was kept while waiting: 12 pieces become 4 across and 3 down.
    EXPECT_EQ(Settings().difficulty, 12);
    EXPECT_EQ(Settings().rows, 4);
    EXPECT_EQ(Settings().cols, 3);
    // Logged once, when the board really starts, not when the difficulty was tapped.
    EXPECT_THAT(analytics->events, ElementsAre("jigsaw12piece_start"));
    // Counted from 0, so the fox is the third of three.
    EXPECT_EQ(Settings().GetCurrentIndex(), 2);
    EXPECT_EQ(Settings().GetPuzzleCollectionLength(), 3);
    // The cat's picture is no longer the choice and no board uses it.
    auto* catPuzzle = dynamic_cast<jg::ContentData*>(Settings().GetFirstPuzzle()->Asset());
    // The cat's image handle has been released; holding on to each picture looked at would keep
    // them all in memory.
    EXPECT_FALSE(catPuzzle->PuzzleImage().IsValid());

    // Then 6 pieces in the same run.
    panel->LevelUI->SetActive(true);
    // The fox's picture is already there, so this start needs no frames.
    panel->ShowPuzzle(6);
    EXPECT_EQ(Settings().rows, 3);
    EXPECT_EQ(Settings().cols, 2);
    EXPECT_THAT(analytics->events, ElementsAre("jigsaw12piece_start", "jigsaw6piece_start"));
}

TEST_F(JigsawMenuTest, HomeLoadsTheMainMenuThroughTheLoadingScene) {
    LoadJigsaw();
    Press(std::string(kMenu) + "/Home");
    // The word "animated" stands for the loading animation having been asked for.
    EXPECT_THAT(loader->loads, ElementsAre("SCN_MainMenu animated"));
}

// A panel built here, on the shipped catalogue and cell template.
class JigsawPanelTest : public JigsawSceneTest {
protected:
    // Makes a menu with the given number of collection views. Without a catalogue it takes the
    // shipped one, which has two collections.
    void Build(int views, jg::JigsawCollections* catalogue = nullptr) {
        canvas = testkit::ScreenCanvas();
        auto* menu = testkit::CentredRect("LevelUI", canvas->transform(), {960, 540}, {1920, 1080});
        // Kept inactive until the fields are filled, so that the panel's start-up code does not
        // run on empty references.
        menu->sceneObject()->SetActive(false);
        panel = menu->sceneObject()->AddComponent<jg::JigsawCollectionSelectionPanel>();
        panel->content =
            catalogue
                ? catalogue
                : engine::Resources::Load<jg::JigsawCollections>("Levels/Jigsaw/JigsawCollections");
        panel->collectionItemViewPrefab =
            engine::Resources::Load<jg::CollectionItemView>("Levels/Jigsaw/CollectionItemView");
        auto* area = testkit::CentredRect("Collections", menu, {960, 800});
        panel->collectionsArea = area->sceneObject();
        for (int i = 0; i < views; ++i) {
            auto* view = testkit::CentredRect("View" + std::to_string(i), area, {960, 800});
            view->sceneObject()->AddComponent<engine::Image>();
            auto* v = view->sceneObject()->AddComponent<jg::CollectionView>();
            // The button shares its object with an image, which is where a test looks for the
            // collection's picture.
            v->Button = view->sceneObject()->AddComponent<engine::Button>();
            panel->collections.push_back(v);
        }
        auto* scroll = testkit::CentredRect("Scroll", menu, {960, 300}, {1000, 400});
        scroll->sceneObject()->AddComponent<engine::ScrollRect>();
        panel->contentArea = testkit::CentredRect("Content", scroll, {960, 300}, {1000, 400});
        panel->difficultySelectionScreen =
            testkit::CentredRect("Difficulty", menu, {960, 540})->sceneObject();
        game = engine::SceneObject::Create("Game");
        panel->JigsawGame = game;
        panel->LevelUI = menu->sceneObject();
        // From here the panel starts up with everything in place, and the frames after it cover
        // the load that a single view begins by itself.
        menu->sceneObject()->SetActive(true);
        Frames(5);
    }
    engine::Canvas* canvas = nullptr;
    engine::SceneObject* game = nullptr;
};

TEST_F(JigsawPanelTest, ASingleCollectionViewSkipsTheChoice) {
    Build(1);
    // With one view there is nothing to choose, so the panel opens the first collection unasked,
    // even though the catalogue has two.
    EXPECT_FALSE(panel->collectionsArea->activeSelf());
    EXPECT_FALSE(panel->difficultySelectionScreen->activeSelf());
    EXPECT_FALSE(game->activeSelf());
    EXPECT_THAT(CellIds(), ElementsAre("jigsaw_cat", "jigsaw_dog", "jigsaw_fox"));
}

TEST_F(JigsawPanelTest, ViewsBeyondTheCollectionsAreHiddenWithAWarning) {
    Build(3);
    EXPECT_TRUE(panel->collectionsArea->activeSelf());
    EXPECT_TRUE(panel->collections[1]->sceneObject()->activeSelf());
    // Views and collections are matched by index: views 0 and 1 get a collection and view 2 is
    // left over.
    EXPECT_FALSE(panel->collections[2]->sceneObject()->activeSelf());
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "Jigsaw menu: 3 collection views for 2 collections; the extra views are "
                        "hidden"))
        << log.Dump();
    EXPECT_EQ(panel->collections[1]->Content()->ID(), "vehicles");
    EXPECT_NE(panel->collections[1]->Button->GetComponent<engine::Image>()->sprite(), nullptr);
    // The warning does not harm the views that remain; the second still opens its own collection.
    panel->collections[1]->Button->onClick().Invoke();
    Frames(5);
    EXPECT_THAT(CellIds(), ElementsAre("jigsaw_rocket"));
}

TEST_F(JigsawPanelTest, AFailedPuzzleOrPictureIsNamedAndTheMenuStaysUsable) {
    auto* broken = engine::ConfigAsset::CreateInstance<jg::JigsawCollectionContentData>();
    broken->id = "broken";
    // One puzzle that loads and one that does not: a single failure must reject the whole
    // collection rather than show half of it.
    broken->assets = {engine::AssetReference("Jigsaw/Puzzles/Cat"),
                      engine::AssetReference("Jigsaw/Puzzles/Missing")};
    auto* lostPicture = engine::ConfigAsset::CreateInstance<jg::ContentData>();
    lostPicture->id = "jigsaw_lost";
    lostPicture->puzzleImage = engine::AssetReferenceSprite("Jigsaw/Puzzles/Lost/Picture");
    auto* catalogue = engine::ConfigAsset::CreateInstance<jg::JigsawCollections>();
    // A good collection comes first, so that the grid has three cells to lose when the broken one
    // fails.
    catalogue->Collection = {engine::Resources::Load<jg::JigsawCollectionContentData>(
                                 "Levels/Jigsaw/Collections/Animals/Collection_Animals"),
                             broken};
    Build(2, catalogue);
    panel->collections[0]->Button->onClick().Invoke();
    Frames(5);
    ASSERT_EQ(Cells().size(), 3u);

    panel->collections[1]->Button->onClick().Invoke();
    Frames(5);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error,
                "Jigsaw collection broken: the puzzle Jigsaw/Puzzles/Missing failed to load"))
        << log.Dump();
    EXPECT_EQ(Cells().size(), 3u);  // the grid as it was

    // Chosen through the settings directly, as no cell in the grid stands for this puzzle.
    Settings().ChoosePuzzle(lostPicture);
    panel->ShowDifficultySelectionScreen();
    // Asked for while the picture is still loading, so the failure arrives with a start waiting on
    // it.
    panel->ShowPuzzle(6);
    Frames(3);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "Jigsaw puzzle jigsaw_lost: its picture failed to load"))
        << log.Dump();
    // The waiting start is dropped: the menu stays, the difficulty screen closes, and no start
    // event is logged for a board that never appeared.
    EXPECT_TRUE(panel->LevelUI->activeSelf());
    EXPECT_FALSE(game->activeSelf());
    EXPECT_FALSE(panel->difficultySelectionScreen->activeSelf());
    EXPECT_TRUE(analytics->events.empty());

    // Another puzzle still plays.
    Cells()[0]->SetUpJigsawImage();
    panel->ShowPuzzle(6);
    Frames(3);
    EXPECT_TRUE(game->activeSelf());
    // Exactly one event, so the failed start was not made up for later.
    EXPECT_THAT(analytics->events, ElementsAre("jigsaw6piece_start"));
}

TEST_F(JigsawPanelTest, AHeldArrowStepsUntilItHasPassedAnEnd) {
    // A canvas of its own; Build is not called, so panel stays null and the cell helpers must not
    // be used here.
    auto* canvas = testkit::ScreenCanvas();
    auto* view = testkit::CentredRect("Scroll", canvas->transform(), {960, 540}, {500, 200});
    // Twice as wide as the view, so there is something to scroll.
    auto* content = testkit::CentredRect("Content", view, {960, 540}, {1000, 200});
    auto* scrollRect = view->sceneObject()->AddComponent<engine::ScrollRect>();
    scrollRect->SetContent(content);
    scrollRect->SetHorizontal(true);
    scrollRect->SetVertical(false);
    // Unrestricted, so the position is the arrows' alone (no elastic pull back).
    scrollRect->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    auto* scroller = view->sceneObject()->AddComponent<jg::JigsawScrollView>();
    scroller->scrollRect = scrollRect;
    scroller->contentArea = content;
    scroller->leftArrowButton = Spawn<jg::JigsawScrollButton>("Left");
    scroller->rightArrowButton = Spawn<jg::JigsawScrollButton>("Right");
    Frames(1);
    // Less than one step from the left end, so the first step goes past it.
    scrollRect->SetHorizontalNormalizedPosition(0.02f);
    engine::PointerEventData press;
    scroller->leftArrowButton->OnPointerDown(press);
    Frames(1);
    // A held arrow moves 0.05 a frame, and a step is not cut short at the end: 0.02 - 0.05 =
    // -0.03.
    EXPECT_NEAR(scrollRect->horizontalNormalizedPosition(), 0.02f - 0.05f, 1e-4);
    Frames(3);  // below 0: no further step
    EXPECT_NEAR(scrollRect->horizontalNormalizedPosition(), 0.02f - 0.05f, 1e-4);
    // The left arrow is let go first, so that only the right one moves the position from here.
    scroller->leftArrowButton->OnPointerUp(press);
    scroller->rightArrowButton->OnPointerDown(press);
    Frames(2);
    // Two frames are two steps from -0.03: first 0.02, then 0.07.
    EXPECT_NEAR(scrollRect->horizontalNormalizedPosition(), 0.02f + 0.05f, 1e-4);
}

TEST_F(JigsawPanelTest, TheGridSizesItsCellsFromItsHeight) {
    auto* canvas = testkit::ScreenCanvas();
    auto* rect = testkit::CentredRect("Grid", canvas->transform(), {960, 540}, {1000, 630});
    // Spawned inactive so that its references and spacing are set before it first works out a
    // size.
    auto* grid = SpawnInactive<jg::DynamicGrid>("Sizer");
    grid->gridLayoutGroup = rect->sceneObject()->AddComponent<engine::GridLayoutGroup>();
    grid->gridRectTransform = rect;
    // Only the vertical 30 enters the cell size; the 10 across is passed on to the layout
    // unchanged, as the last check shows.
    grid->baseSpacing = {10, 30};
    grid->sceneObject()->SetActive(true);
    Frames(1);
    // (630 - 30 x 3) / 3 = 180 high, 1.2 times as wide.
    EXPECT_FLOAT_EQ(grid->gridLayoutGroup->cellSize().y, 180);
    // The width follows from the height, 180 x 1.2 = 216, and not from the 1000 the grid has
    // across.
    EXPECT_FLOAT_EQ(grid->gridLayoutGroup->cellSize().x, 216);
    EXPECT_EQ(grid->gridLayoutGroup->spacing(), engine::Vector2(10, 30));
}

}  // namespace
