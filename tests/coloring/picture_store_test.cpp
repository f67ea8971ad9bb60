// The picture store: three files and a record per picture, the saved-pictures list in the
// preferences (newest first, the limits with old files deleted), Get and Latest, and what it does
// with bad input: stored records that do not parse or whose picture id is not a uuid, ids that
// would split the list, and saves whose files did not all write.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include "coloring/stores/coloring_info_holder.h"
#include "coloring/stores/local_coloring_gallery.h"
#include "engine/app/application.h"
#include "engine/prefs/player_prefs.h"
#include "tests/coloring/painting_fixture.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

using namespace Tamblin::Activities::VorboCrayonFactory::Data;
using QXV::Data::StickerImageType;
using Tamblin::Activities::VorboCrayonFactory::ColoringInfoHolder;
using Tamblin::Activities::VorboCrayonFactory::SubmenuInitialScreen;
namespace fs = std::filesystem;

namespace {

// The tests read and write this preference behind the store's back, so it must be the key the
// store uses. It holds records of page id, uuid and category, joined by ';' inside a record and by
// ':' between records.
constexpr const char* kSaves = "tamblin.coloring.pages.saves";

// A picture id of the store's own form, numbered.
std::string Id(int n) {
    // Pads the number to twelve digits: Id(7) ends in 000000000007, which keeps the text at a
    // uuid's length.
    return fmt::format("00000000-0000-4000-8000-{:012}", n);
}

// Gives each test an empty folder of its own as the application's data path. The tests check the
// store from outside, through the raw preference and the files on disk.
class PictureStoreTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        folder = testkit::TestTempPath("picture_store_");
        fs::remove_all(folder);
        engine::Application::SetPersistentDataPath(folder.string());
    }
    void TearDown() override { fs::remove_all(folder); }

    // A new texture for each call, and small, because most tests only care whether a file was
    // written.
    static std::shared_ptr<engine::Texture2D> Image(int side = 4) {
        return std::shared_ptr<engine::Texture2D>(
            painting_test::SolidTexture(side, side, engine::Color::red()).release());
    }
    static GallerySaveRequest Request(const std::string& id, const std::string& category) {
        return GallerySaveRequest(id, category, Image(), Image(), Image());
    }
    static std::string Saves() { return engine::PlayerPrefs::GetString(kSaves); }
    // True only if all three files are there. A false result can still mean that one or two
    // remain, so tests for a removal look at a file or at the count instead.
    static bool HasFiles(const std::string& uuid) {
        for (auto type : {StickerImageType::UserColor, StickerImageType::UserComposite,
                          StickerImageType::UserUI_512})
            if (!fs::exists(LocalColoringGallery::GetFullUserImagePath(uuid, type))) return false;
        return true;
    }
    // Counts each entry in the folder, whoever put it there. The folder may not exist before the
    // first save, and listing a missing one would throw.
    std::size_t FileCount() const {
        auto dir = folder / "Data" / "UserStickers";
        if (!fs::exists(dir)) return 0;
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir), fs::directory_iterator{}));
    }

    fs::path folder;
};

TEST_F(PictureStoreTest, SavesListNewestFirstAndGetAndLatestReadTheList) {
    LocalColoringGallery store;
    ASSERT_TRUE(store.Save(Request("robot_01", "robots")).Current());
    // A reference to the live list, so the same indexes give other pictures after each further
    // save.
    const auto& items = store.controller().SavedColoringItems();
    ASSERT_EQ(items.size(), 1u);
    std::string first = items[0].uuid;
    EXPECT_THAT(first, ::testing::MatchesRegex(
                           "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(Saves(), "robot_01;" + first + ";robots");
    for (const char* type : {"UserColor", "UserComposite", "UserUI_512"})
        EXPECT_TRUE(fs::exists(folder / "Data" / "UserStickers" / (first + "_" + type + ".jpg")))
            << type;
    // A save that succeeds makes the gallery the screen to open on.
    EXPECT_EQ(ColoringInfoHolder::initialScreen(), SubmenuInitialScreen::Gallery);

    ASSERT_TRUE(store.Save(Request("truck_02", "vehicles")).Current());
    ASSERT_TRUE(store.Save(Request("robot_01", "robots")).Current());
    // After three saves the newest is at index 0 and the very first has moved to index 2.
    std::string second = items[1].uuid, third = items[0].uuid;
    // Saving the same page twice keeps both pictures. The records are told apart by uuid, not by
    // page id.
    EXPECT_EQ(Saves(), "robot_01;" + third + ";robots:truck_02;" + second + ";vehicles:robot_01;" +
                           first + ";robots");

    // The number is a cap on the newest pictures: 0 gives none, 2 gives two, and 100 gives the
    // three there are.
    EXPECT_TRUE(store.Get(0).Current().empty());
    auto all = store.Get(100).Current();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].Id, "truck_02");
    EXPECT_EQ(all[1].Category, "vehicles");
    EXPECT_EQ(all[1].UserCompositeData, "file://" + LocalColoringGallery::GetFullUserImagePath(
                                                        second, StickerImageType::UserComposite));
    EXPECT_EQ(GalleryItem::PathOf(all[1].UserUIData),
              LocalColoringGallery::GetFullUserImagePath(second, StickerImageType::UserUI_512));
    EXPECT_EQ(GalleryItem::PathOf(all[1].UserColorData),
              LocalColoringGallery::GetFullUserImagePath(second, StickerImageType::UserColor));
    EXPECT_EQ(store.Get(2).Current().size(), 2u);

    // The page has two pictures, and the newer one is the answer.
    auto latest = store.Latest("robot_01", "robots").Current();
    EXPECT_EQ(latest.UserColorData, "file://" + LocalColoringGallery::GetFullUserImagePath(
                                                    third, StickerImageType::UserColor));
    // One pair has an unknown id, the other a category that differs only in case. Neither matches,
    // and the answer is an item with empty fields, not an error.
    for (auto [id, category] : {std::pair{"robot_02", "robots"}, std::pair{"robot_01", "Robots"}}) {
        auto none = store.Latest(id, category).Current();
        EXPECT_EQ(none.Id, "");
        EXPECT_EQ(none.Category, "");
        EXPECT_EQ(none.UserCompositeData, "");
        EXPECT_EQ(none.UserUIData, "");
        EXPECT_EQ(none.UserColorData, "");
    }

    // A new store reads the same list back, in order.
    LocalColoringGallery reloaded;
    ASSERT_EQ(reloaded.controller().SavedColoringItems().size(), 3u);
    EXPECT_EQ(reloaded.controller().SavedColoringItems()[0].uuid, third);
    EXPECT_EQ(reloaded.controller().SavedColoringItems()[2].uuid, first);
}

TEST_F(PictureStoreTest, TheTwentyFirstPictureTakesTheOldestWithItsFiles) {
    // Run once with a page for each picture and once with a single page, as the limit of twenty
    // counts pictures in all, however they are spread over pages.
    for (bool samePage : {false, true}) {
        fs::remove_all(folder);
        // The folder and the list go together, so the second pass starts from nothing.
        engine::PlayerPrefs::DeleteKey(kSaves);
        LocalColoringGallery store;
        std::vector<std::string> uuids;
        for (int i = 0; i < 21; ++i) {
            std::string id = samePage ? "robot_01" : "page_" + std::to_string(i);
            ASSERT_TRUE(store.Save(Request(id, "robots")).Current());
            // The newest picture is at the front, so index 0 right after a save is the one just
            // made.
            uuids.push_back(store.controller().SavedColoringItems()[0].uuid);
        }
        const auto& items = store.controller().SavedColoringItems();
        ASSERT_EQ(items.size(), 20u) << samePage;
        EXPECT_EQ(items.front().uuid, uuids.back());
        // Twenty-one saves push out uuids[0], which leaves uuids[1] as the oldest.
        EXPECT_EQ(items.back().uuid, uuids[1]);
        EXPECT_FALSE(store.controller().GetByUuid(uuids[0]));
        EXPECT_FALSE(fs::exists(
            LocalColoringGallery::GetFullUserImagePath(uuids[0], StickerImageType::UserColor)));
        // 20 pictures × 3 files, so the evicted picture left none behind.
        EXPECT_EQ(FileCount(), 60u);
        EXPECT_TRUE(HasFiles(uuids[1]));
        // A new store reads the preference again, which shows that the stored list was shortened
        // too and not just the one in memory.
        EXPECT_EQ(LocalColoringGallery().controller().SavedColoringItems().size(), 20u);
    }
}

TEST_F(PictureStoreTest, AnEvictedPicturesFilesGoOnlyOnceTheListWithoutItIsStored) {
    // The preference file is put in this folder, so the folder must exist first.
    fs::create_directories(folder);
    auto prefs = engine::PrefsStore::OpenFile(folder / "prefs.sqlite");
    ASSERT_TRUE(prefs->persistent());
    engine::PlayerPrefs::SetStore(prefs.get());
    LocalColoringGallery store;
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(store.Save(Request("page", "robots")).Current());
    // A copy, because the item leaves the list during the next save.
    const std::string oldest = store.controller().SavedColoringItems().back().uuid;
    // What a run killed inside the next save would find of the oldest picture.
    std::optional<bool> filesWhileWriting;
    // Runs as a preference row is written and looks at the files at that moment. If the files went
    // first, a run that ended here would leave a stored list naming a picture with nothing on
    // disk.
    engine::PrefsStore::SetRowWrittenHookForTests(
        [&](int) { filesWhileWriting = HasFiles(oldest); });
    ASSERT_TRUE(store.Save(Request("page", "robots")).Current());
    // The hook belongs to the class and refers to this test's locals, so it must not outlive them.
    engine::PrefsStore::SetRowWrittenHookForTests({});
    // An empty optional does not equal true, so this also fails if the hook never ran.
    EXPECT_EQ(filesWhileWriting, true) << "the stored list still names the oldest picture";
    EXPECT_FALSE(fs::exists(
        LocalColoringGallery::GetFullUserImagePath(oldest, StickerImageType::UserColor)));
    EXPECT_EQ(Saves().find(oldest), std::string::npos);
    // Detached while prefs still exists, so the preferences are not left pointing at a closed
    // store.
    engine::PlayerPrefs::SetStore(nullptr);
}

TEST_F(PictureStoreTest, StoredRecordsThatDoNotParseAreSkippedAndTheRestLoad) {
    struct Case {
        std::string stored;
        std::vector<std::string> uuids;
        int warnings;
    };
    // Splits at ':' into six pieces. Three have three fields and load, the last of them with an
    // empty page id and category. The empty piece is passed over in silence. 'broken' has one
    // field and 'x;y;z;w' has four, which makes the two warnings.
    const std::string stored =
        fmt::format("a;{0};c:broken:b;{1};c::x;y;z;w:;{2};", Id(1), Id(2), Id(3));
    for (const Case& c :
         {Case{"", {}, 0}, Case{"::", {}, 0}, Case{stored, {Id(1), Id(2), Id(3)}, 2}}) {
        log.Clear();
        // Written before the store is made, since the store reads the list as it is constructed.
        engine::PlayerPrefs::SetString(kSaves, c.stored);
        LocalColoringGallery store;
        std::vector<std::string> uuids;
        for (const auto& item : store.controller().SavedColoringItems()) uuids.push_back(item.uuid);
        EXPECT_EQ(uuids, c.uuids) << c.stored;
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.warnings) << log.Dump();
    }
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "LocalColoringGallery: skipped the saved picture record 'broken': Input "
                        "string is not in the correct format."))
        << log.Dump();
    // A missing preference is an empty list too.
    engine::PlayerPrefs::DeleteKey(kSaves);
    EXPECT_TRUE(LocalColoringGallery().controller().SavedColoringItems().empty());
}

TEST_F(PictureStoreTest, ARecordWhoseIdIsNotOfItsFormIsDroppedAndNoFileOutsideIsTouched) {
    // Files a record's id could name if it went into a path as it stands.
    const fs::path outside = folder / "x";
    // Pictures are stored two folders down, in Data/UserStickers, so the id '../../x/v' would lead
    // to x/v_UserColor.jpg, one of the files written here.
    fs::create_directories(outside);
    for (const char* type : {"UserColor", "UserComposite", "UserUI_512"})
        std::ofstream(outside / (std::string("v_") + type + ".jpg")) << "kept";
    // Nineteen good records, then the oldest, whose files a save past the limit deletes.
    std::string stored;
    for (int i = 0; i < 19; ++i) stored += fmt::format("p;{0};c:", Id(i));
    // In turn: a path that climbs out, a good uuid with a path after it, a text of the right
    // length but the wrong shape, a uuid with a line break after it, and nothing. The whole text
    // has to match, not just its start or its length.
    const std::string bad[] = {"../../x/v", Id(1) + "/../../../x/v", Id(1).substr(1) + "/",
                               "0F8E2A34-1B2C-4D5E-8F90-123456789ABC\n", ""};
    for (const std::string& id : bad) {
        SCOPED_TRACE(id);
        log.Clear();
        // The stored text ends in ':', so the bad record becomes the twentieth and oldest, the
        // first to be evicted if it were let in.
        engine::PlayerPrefs::SetString(kSaves, stored + "p;" + id + ";c");
        LocalColoringGallery store;
        EXPECT_EQ(store.controller().SavedColoringItems().size(), 19u);
        EXPECT_TRUE(log.Has(engine::LogType::Warning,
                            "LocalColoringGallery: skipped the saved "
                            "picture record 'p;" +
                                id + ";c': The picture id is not a uuid."))
            << log.Dump();
        // 19 loaded and 2 saved make 21, so the limit is passed and an eviction, with its file
        // deletion, really takes place.
        ASSERT_TRUE(store.Save(Request("robot_01", "robots")).Current());
        ASSERT_TRUE(store.Save(Request("robot_02", "robots")).Current());
        EXPECT_EQ(store.controller().SavedColoringItems().size(), 20u);
        const auto items = store.Get(100).Current();
        for (const auto& item : items)
            EXPECT_EQ(fs::path(GalleryItem::PathOf(item.UserColorData)).parent_path(),
                      folder / "Data" / "UserStickers");
    }
    // The three files are still there after an eviction in each of the five rounds.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator{}), 3);
    // Either case is the form.
    engine::PlayerPrefs::SetString(kSaves, "p;0F8E2A34-1B2C-4D5E-8F90-123456789ABC;c");
    // Capital letters are accepted. This is the uuid that was refused above, without its line
    // break.
    EXPECT_EQ(LocalColoringGallery().controller().SavedColoringItems().size(), 1u);
}

TEST_F(PictureStoreTest, AStoredListOfAnySizeLoadsAtMostTheLimitWithABoundedLog) {
    std::string stored;
    for (int i = 0; i < 25; ++i) stored += fmt::format("p;{0};c:", Id(i));
    // Put in front, so the broken records come before each good one. They must not use up the
    // limit of twenty.
    for (int i = 0; i < 1000; ++i) stored.insert(0, "broken:");
    engine::PlayerPrefs::SetString(kSaves, stored);
    LocalColoringGallery store;
    const auto& items = store.controller().SavedColoringItems();
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items.front().uuid, Id(0));
    // Records are stored newest first, so of the 25 good ones the first twenty stay and Id(20) to
    // Id(24) go.
    EXPECT_EQ(items.back().uuid, Id(19));
    // Five broken records are reported one by one, one line covers the other 995, and one tells of
    // the dropped older records: 5 + 1 + 1 = 7.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 7) << log.Dump();
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "LocalColoringGallery: skipped 995 more saved picture records of "
                        "'tamblin.coloring.pages.saves'"));
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "LocalColoringGallery: 'tamblin.coloring.pages.saves' holds more than 20 "
                        "saved picture records; the older ones were dropped"));
}

TEST_F(PictureStoreTest, AtStartPictureFilesNoRecordNamesAndOlderThanTheLastSaveGo) {
    std::string kept;
    {
        // This store ends with the block, so the one made further down acts as the next start of
        // the application.
        LocalColoringGallery store;
        ASSERT_TRUE(store.Save(Request("robot_01", "robots")).Current());
        kept = store.controller().SavedColoringItems().front().uuid;
    }
    const fs::path dir = folder / "Data" / "UserStickers";
    // The time of the last save, taken from the picture's own file. Files older than this that no
    // record names are the ones to go.
    const auto saved = fs::last_write_time(
        LocalColoringGallery::GetFullUserImagePath(kept, StickerImageType::UserColor));
    auto write = [&](const fs::path& path, fs::file_time_type time) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "jpeg";
        // Set after the writing, which would otherwise move the time to now.
        fs::last_write_time(path, time);
        return path;
    };
    // An hour either way, far more than a coarse file clock could blur.
    const auto before = saved - std::chrono::hours(1), after = saved + std::chrono::hours(1);
    // What a kill between writing the files and listing the picture leaves.
    const fs::path orphans[] = {write(dir / "0a1b_UserColor.jpg", before),
                                write(dir / "0a1b_UserComposite.jpg", before),
                                write(dir / "0a1b_UserUI_512.jpg", before)};
    // Newer than the last write (a save may be under way), not of the store's form, or not in
    // its folder: left alone.
    const fs::path others[] = {write(dir / "ffff_UserColor.jpg", after),
                               write(dir / "notes.txt", before),
                               write(dir / "_UserColor.jpg", before),
                               write(folder / "Data" / "elsewhere_UserColor.jpg", before)};
    // A folder whose name has the form of a picture file. Only files may be removed.
    fs::create_directories(dir / "sub_UserColor.jpg");

    // The clean-up happens while the store is being made; no other call is needed.
    LocalColoringGallery store;
    for (const auto& path : orphans) EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& path : others) EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::is_directory(dir / "sub_UserColor.jpg"));
    EXPECT_TRUE(HasFiles(kept));
    EXPECT_TRUE(
        log.Has("LocalColoringGallery: removed 3 picture files that no saved picture names"))
        << log.Dump();

    // With no record there is no last write to go by: nothing is removed.
    engine::PlayerPrefs::SetString(kSaves, "");
    // The kept picture is no longer named by any record, yet its files survive both the
    // construction and this explicit call.
    EXPECT_EQ(LocalColoringGallery().RemoveOrphanFiles(), 0);
    EXPECT_TRUE(HasFiles(kept));
}

TEST_F(PictureStoreTest, AnIdOrCategoryThatWouldSplitTheListIsRefused) {
    LocalColoringGallery store;
    ASSERT_TRUE(store.Save(Request("robot_01", "robots")).Current());
    const std::string before = Saves();
    // Each separator is tried in each field. Stored as it stands, 'robot:01' would be read back as
    // a record 'robot' and another that begins with '01'.
    for (auto [id, category] :
         {std::pair{"robot:01", "robots"}, std::pair{"robot;01", "robots"},
          std::pair{"robot_01", "ro:bots"}, std::pair{"robot_01", "ro;bots"}}) {
        log.Clear();
        EXPECT_FALSE(store.Save(Request(id, category)).Current()) << id << " " << category;
        EXPECT_TRUE(
            log.Matches("LocalColoringGallery::Save - the page id '.*' or category '.*' "
                        "holds ':' or ';'"))
            << log.Dump();
    }
    // The refusal comes before anything is written: the list is as it was and only the first
    // picture's three files exist.
    EXPECT_EQ(Saves(), before);
    EXPECT_EQ(store.controller().SavedColoringItems().size(), 1u);
    EXPECT_EQ(FileCount(), 3u);
}

TEST_F(PictureStoreTest, ASaveWhoseFilesDidNotAllWriteKeepsNothingOfItself) {
    // A full list whose oldest picture a listed save would push out.
    std::string stored;
    // No ':' at the end, so the text is just what the store would write and can be compared whole
    // later. Id(0) is the newest and Id(19) the oldest.
    for (int i = 0; i < 20; ++i) {
        if (i) stored += ':';
        stored += "page_" + std::to_string(i) + ";" + Id(i) + ";robots";
    }
    engine::PlayerPrefs::SetString(kSaves, stored);
    LocalColoringGallery store;
    // Only the oldest picture gets a file, so a single count at the end shows both that it was not
    // evicted and that the failed save left nothing.
    ASSERT_TRUE(
        LocalColoringGallery::TrySaveUserImage(Image().get(), Id(19), StickerImageType::UserColor));

    // The UI picture is missing, so its file cannot be written while the other two can.
    GallerySaveRequest broken("robot_01", "robots", Image(), nullptr, Image());
    EXPECT_FALSE(store.Save(broken).Current());
    EXPECT_TRUE(
        log.Matches("PaintingStateManager::TrySaveUserImage - An exception of type '.*' "
                    "occured trying to save image '.*UserUI_512\\.jpg' to disk\\."))
        << log.Dump();
    EXPECT_EQ(Saves(), stored);
    EXPECT_EQ(store.controller().SavedColoringItems().size(), 20u);
    EXPECT_EQ(FileCount(), 1u);  // the oldest picture's file, and none of the failed save's
    // Still the default screen: only a save that succeeds switches to the gallery.
    EXPECT_EQ(ColoringInfoHolder::initialScreen(), SubmenuInitialScreen::PackSelection);
}

TEST_F(PictureStoreTest, PictureFilesReadBackAsTexturesAndSprites) {
    LocalColoringGallery store;
    // Sides 8, 4 and 16 for composite, UI and colour, so a width read back tells which file was
    // opened.
    GallerySaveRequest request("robot_01", "robots", Image(8), Image(4), Image(16));
    ASSERT_TRUE(store.Save(request).Current());
    std::string uuid = store.controller().SavedColoringItems()[0].uuid;

    engine::Texture2D* color =
        LocalColoringGallery::TryLoadUserTexture(uuid, StickerImageType::UserColor, false);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->width(), 16);
    EXPECT_TRUE(color->isReadable());
    // Not compared with exactly 1, as JPEG may shift the red a little.
    EXPECT_GT(color->GetPixel(3, 3).r, 0.9f);
    engine::Sprite* ui = LocalColoringGallery::SavedColoringItemsController::LoadUserSprite(
        uuid, StickerImageType::UserUI_512);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->rect().width, 4);
    // A uuid with no files gives null, which the caller has to check for.
    EXPECT_EQ(
        LocalColoringGallery::TryLoadUserTexture("no-such-uuid", StickerImageType::UserColor, true),
        nullptr);
}

}  // namespace
