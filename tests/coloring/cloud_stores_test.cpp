// The cloud stores over an in-memory records repository: picture numbers and the metadata list,
// conflicts settled with the incoming value and the store's change applied again, crayon rings,
// and what a missing record or a failed pull or push ends with.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <limits>

#include "coloring/stores/remote_coloring_gallery.h"
#include "coloring/stores/remote_custom_crayon_repository.h"
#include "coloring/stores/remote_gallery_metadata.h"
#include "engine/render/texture2d.h"
#include "tests/coloring/memory_records.h"
#include "tests/kit/world_test.h"

using namespace Tamblin::Activities::VorboCrayonFactory::Data;
using engine::Color;
using testkit::MemoryRecord;
using testkit::MemoryRecords;
using Text = MemoryRecord<std::string>;
using Quillmoth::CloudSave::CloudSaveError;

namespace {

// Base of both store fixtures. The stores under test and the test body hold the same in-memory
// repository, so a test can queue outcomes on a record beforehand and read afterwards what the
// store pushed to it.
class CloudStoresTest : public testkit::WorldTest {
protected:
    std::shared_ptr<MemoryRecords> records = std::make_shared<MemoryRecords>();

    // Runs the world until the store's answer is done, with a limit of 5.0. The check is an EXPECT
    // because a function that returns a value can't use ASSERT, so after a timeout Current() is
    // still read and the failure is already recorded.
    template <class T>
    T Await(SingleValueEnumerator<T> answer) {
        EXPECT_TRUE(RunUntil([&] { return answer.IsDone(); }, 5.0));
        return answer.Current();
    }
};

class GalleryTest : public CloudStoresTest {
protected:
    // Base members are constructed first, so the repository exists here. The metadata record and
    // the picture records are added after the gallery is built, which means these tests need the
    // gallery to find its records when it is called, not when it is constructed.
    RemoteColoringGallery gallery{records};
    std::shared_ptr<Text> metadata = records->Add<std::string>("ColoringGalleryMetadata");

    void SetUp() override {
        // Adds three records for each number 0 to 19, 60 in all. These are the numbers the gallery
        // hands out, so a save that strayed outside them would meet a missing record.
        for (int n = 0; n < 20; ++n)
            for (const char* kind : {"ui_", "composite_", "color_"})
                records->Add<std::string>(kind + std::to_string(n));
    }
    // Each call to image() makes a new texture, so the three pictures of a request never share
    // one.
    static GallerySaveRequest Request(const std::string& id, const std::string& category = "cat") {
        auto image = [] { return std::make_shared<engine::Texture2D>(4, 4); };
        return GallerySaveRequest(id, category, image(), image(), image());
    }
    RemoteGalleryMetadata Stored() const {
        return RemoteGalleryMetadata::FromJson(metadata->cloud.value_or(""));
    }
    // The key must name a record that was added before. A record without a cloud value reads as an
    // empty string here, so the two cases look the same to a test.
    std::string Cloud(const std::string& key) const {
        return records->Find<std::string>(key)->cloud.value_or("");
    }
};

class CrayonsTest : public CloudStoresTest {
protected:
    RemoteCustomCrayonRepository crayons{records};
    // The crayon store's key is "CrayonColor_" followed by the page id, so this record serves the
    // page "p" used below.
    std::shared_ptr<Text> page = records->Add<std::string>("CrayonColor_p");

    // Divides by 255 so that each whole number lands exactly on one 8-bit step and survives being
    // stored as hex: Grey(200) is written as C8C8C8FF and reads back equal.
    static Color Grey(int i) { return Color(i / 255.0f, i / 255.0f, i / 255.0f, 1.0f); }
};

class Waiter : public engine::GameBehaviour {
public:
    // Kept apart from the answer, since an answer of false alone would not tell a refused save
    // from a routine that never went on.
    bool resumed = false;
    bool answer = false;
    // Through the store's interface, as the screens wait on whichever store is registered.
    engine::Routine Wait(IColoringGallery& gallery, GallerySaveRequest request) {
        // The request is taken by value and the pending answer is a local, so both live in the
        // coroutine's frame while it is suspended. The gallery is a reference and must outlive the
        // routine.
        auto pending = gallery.Save(request);
        answer = co_await pending;
        resumed = true;
    }
};

}  // namespace

TEST_F(GalleryTest, PictureNumbersCountUpAndWrapAfterTwentySaves) {
    EXPECT_TRUE(Await(gallery.Save(Request("page_0"))));
    RemoteGalleryMetadata first = Stored();
    // nextId holds the last number handed out, not the coming one: it is 0 after the first save
    // used number 0.
    EXPECT_EQ(first.nextId, 0);
    ASSERT_EQ(first.entries.size(), 1u);
    EXPECT_EQ(first.entries[0],
              (RemoteGalleryMetadataEntry{"page_0", "cat", "color_0", "ui_0", "composite_0"}));
    EXPECT_THAT(metadata->cloud.value(), ::testing::StartsWith(R"({"entries":[{"id":"page_0",)"));
    EXPECT_THAT(Cloud("ui_0"), ::testing::StartsWith("file://"));

    // Twenty more saves: page_19 takes number 19 and page_20 wraps to 0. That makes 21 entries, so
    // page_0 is dropped, and it is page_0's records that page_20 overwrites. Entry k is now
    // page_(k+1), hence entry 18 with ui_19.
    for (int i = 1; i < 21; ++i) Await(gallery.Save(Request("page_" + std::to_string(i))));
    RemoteGalleryMetadata full = Stored();
    EXPECT_EQ(full.nextId, 0);
    ASSERT_EQ(full.entries.size(), 20u);
    EXPECT_EQ(full.entries.front().id, "page_1");  // the oldest went
    EXPECT_EQ(full.entries.back().id, "page_20");
    EXPECT_EQ(full.entries.back().uiId, "ui_0");
    EXPECT_EQ(full.entries[18].uiId, "ui_19");

    std::vector<GalleryItem> items = Await(gallery.Get(3));
    ASSERT_EQ(items.size(), 3u);  // the three oldest, newest of them first
    EXPECT_EQ(items[0].Id, "page_3");
    EXPECT_EQ(items[2].Id, "page_1");
    EXPECT_EQ(items[2].UserUIData, Cloud("ui_1"));
    EXPECT_EQ(items[2].UserCompositeData, Cloud("composite_1"));
    EXPECT_EQ(items[2].UserColorData, Cloud("color_1"));
    EXPECT_TRUE(Await(gallery.Get(0)).empty());
    // Asking for more than is stored gives what there is, here 20.
    EXPECT_EQ(Await(gallery.Get(100)).size(), 20u);
}

TEST(GalleryMetadataTest, StoredNumbersOutsideTheGalleryAreDroppedWithAWarning) {
    testkit::LogCapture log;
    // The largest integer as the last number handed out used to overflow into the next one.
    for (const char* stored :
         {"2147483647", "-2147483648", "20", "-2", "18446744073709551615", "9223372036854775807"}) {
        SCOPED_TRACE(stored);
        // Without this, a warning left by an earlier value would satisfy the match below.
        log.Clear();
        RemoteGalleryMetadata read = RemoteGalleryMetadata::FromJson(
            std::string(R"({"entries":[],"nextId":)") + stored + "}");
        // A dropped number falls back to -1, the state before any save, so counting starts again
        // at 0.
        EXPECT_EQ(read.nextId, -1);
        EXPECT_EQ(read.FollowingId(), 0);
        EXPECT_TRUE(log.Matches("'ColoringGalleryMetadata' holds nextId -?[0-9]+, outside -1..19"))
            << log.Dump();
    }
    // Set directly, this value skips the check in FromJson, so FollowingId has to cope with it
    // alone and must not add 1 to the largest int.
    RemoteGalleryMetadata unchecked;
    unchecked.nextId = std::numeric_limits<int>::max();
    EXPECT_EQ(unchecked.FollowingId(), 0);
    EXPECT_EQ(RemoteGalleryMetadata::FromJson(R"({"nextId":19})").FollowingId(), 0);
    EXPECT_EQ(RemoteGalleryMetadata::FromJson(R"({"nextId":4})").FollowingId(), 5);
    // A fraction is not treated like a number out of range: it throws instead of being dropped
    // with a warning.
    EXPECT_THROW(RemoteGalleryMetadata::FromJson(R"({"nextId":1.5})"), std::invalid_argument);

    // More entries than the gallery holds: the newest 20 stay.
    std::string many = R"({"entries":[)";
    // Doubled braces are fmt's escape for a literal brace, so the first entry is {"id":"p0"}. With
    // p0 to p24 stored, 25 - 20 = 5 go, and p5 becomes the front.
    for (int i = 0; i < 25; ++i) many += (i ? "," : "") + fmt::format(R"({{"id":"p{0}"}})", i);
    log.Clear();
    RemoteGalleryMetadata trimmed = RemoteGalleryMetadata::FromJson(many + "]}");
    ASSERT_EQ(trimmed.entries.size(), 20u);
    EXPECT_EQ(trimmed.entries.front().id, "p5");
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "RemoteGalleryMetadata: 'ColoringGalleryMetadata' holds 25 entries, more "
                        "than 20; the 5 oldest dropped"))
        << log.Dump();
}

TEST_F(GalleryTest, TheTemporaryPictureFilesGoOnceTheirPushesEnd) {
    // A queued outcome is used up by one push. The other two pictures have none queued and go
    // through, yet the save as a whole must answer false.
    records->Find<std::string>("color_0")->pushOutcomes.push_back(CloudSaveError(5, "offline"));
    EXPECT_FALSE(Await(gallery.Save(Request("page"))));
    EXPECT_TRUE(
        log.Has(engine::LogType::Error,
                "RemoteColoringGallery: pushing of the record 'color_0' failed: offline (5)"));
    EXPECT_TRUE(Stored().entries.empty());  // not listed
    for (const char* key : {"ui_0", "composite_0", "color_0"}) {
        auto record = records->Find<std::string>(key);
        // One push each: a plain failure is not tried again, unlike a conflict. The failed push is
        // listed here as well, which lets its file be checked too.
        ASSERT_EQ(record->pushed.size(), 1u) << key;
        std::string uri = record->pushed[0];
        ASSERT_THAT(uri, ::testing::StartsWith("file://"));
        EXPECT_FALSE(std::filesystem::exists(uri.substr(7))) << key;
    }
}

TEST_F(GalleryTest, ConflictsTakeTheIncomingValueAndApplyTheChangeOnceMore) {
    RemoteGalleryMetadata theirs;
    theirs.nextId = 6;
    theirs.entries.push_back({"elsewhere", "cat", "color_6", "ui_6", "composite_6"});
    // The reservation meets their metadata: the number is counted on from theirs.
    metadata->pushOutcomes.push_back(Text::Incoming{theirs.ToJson()});
    // The picture's push meets a conflict: the picture is saved again.
    records->Find<std::string>("ui_7")->pushOutcomes.push_back(Text::Incoming{"file:///theirs"});
    ASSERT_TRUE(Await(gallery.Save(Request("mine"))));
    EXPECT_EQ(records->Find<std::string>("ui_7")->pushed.size(), 2u);
    EXPECT_NE(Cloud("ui_7"), "file:///theirs");

    // Listing the entry meets a conflict too: it lands in their metadata exactly once.
    RemoteGalleryMetadata later = Stored();
    later.entries.push_back({"third", "cat", "color_8", "ui_8", "composite_8"});
    later.nextId = 8;
    // Metadata pushes use these outcomes in order. The stored last number is 7, so reserving gives
    // 8, and the second outcome lets the repeated reservation pass so that the third one meets the
    // listing push. The push after that has nothing queued and goes through.
    metadata->pushOutcomes.push_back(Text::Incoming{Stored().ToJson()});  // reserving
    metadata->pushOutcomes.push_back(Text::Through{});                    // reserving again
    metadata->pushOutcomes.push_back(Text::Incoming{later.ToJson()});     // listing
    ASSERT_TRUE(Await(gallery.Save(Request("again"))));
    RemoteGalleryMetadata stored = Stored();
    EXPECT_EQ(stored.nextId, 8);
    std::vector<std::string> ids;
    for (const auto& e : stored.entries) ids.push_back(e.id);
    EXPECT_THAT(ids, ::testing::ElementsAre("elsewhere", "mine", "third", "again"));
}

// The three saves get numbers 0, 1 and 2. Page and category must both match, so number 1 in "b" is
// passed over and the newer of 0 and 2 is given.
TEST_F(GalleryTest, LatestGivesThePagesNewestPictureOrTheNoPictureItem) {
    Await(gallery.Save(Request("page", "a")));
    Await(gallery.Save(Request("page", "b")));
    Await(gallery.Save(Request("page", "a")));
    GalleryItem latest = Await(gallery.Latest("page", "a"));
    EXPECT_EQ(latest.Id, "page");
    EXPECT_EQ(latest.UserUIData, Cloud("ui_2"));
    GalleryItem none = Await(gallery.Latest("page", "c"));
    EXPECT_EQ(none.Id, "");
    EXPECT_EQ(none.Category, "");
    EXPECT_EQ(none.UserCompositeData, "");
}

TEST_F(GalleryTest, MissingRecordsAndFailedPullsEndWithNothingAndAnErrorLine) {
    // With one picture stored, an empty list below can come from the failed pull and not from an
    // empty gallery.
    Await(gallery.Save(Request("page")));
    log.Clear();
    metadata->pullOutcomes.push_back(CloudSaveError(3, "no network"));
    EXPECT_TRUE(Await(gallery.Get(5)).empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "RemoteColoringGallery: pulling of the record 'ColoringGalleryMetadata' "
                        "failed: no network (3)"));

    // One of the picture's three records failing is enough to lose the whole item: no half-filled
    // picture is handed out.
    records->Find<std::string>("color_0")->pullOutcomes.push_back(CloudSaveError(4, "gone"));
    EXPECT_EQ(Await(gallery.Latest("page", "cat")).Id, "");
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "RemoteColoringGallery: pulling of the record 'color_0' failed: gone (4)"));
    EXPECT_EQ(Await(gallery.Get(5)).size(), 1u);  // the next pull goes through again

    // The metadata record exists here but no picture records do, so the save gets past the
    // reservation and fails at the pictures.
    auto sparseRecords = std::make_shared<MemoryRecords>();
    sparseRecords->Add<std::string>("ColoringGalleryMetadata");
    RemoteColoringGallery sparse{sparseRecords};
    EXPECT_FALSE(Await(sparse.Save(Request("page"))));
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "RemoteColoringGallery: there is no record 'ui_0'"));
}

TEST_F(GalleryTest, ARoutineWaitsOnTheAnswerThroughTheInterface) {
    auto* waiter = Spawn<Waiter>();
    waiter->StartCoroutine(waiter->Wait(gallery, Request("page")));
    EXPECT_TRUE(RunUntil([&] { return waiter->resumed; }, 5.0));
    EXPECT_TRUE(waiter->answer);
    EXPECT_EQ(Stored().entries.size(), 1u);
}

TEST_F(GalleryTest, WithoutAMetadataRecordTheWaitingRoutineFails) {
    RemoteColoringGallery bare{std::make_shared<MemoryRecords>()};
    auto* waiter = Spawn<Waiter>();
    waiter->StartCoroutine(waiter->Wait(bare, Request("page")));
    // A fixed number of frames, because the flag is expected to stay false and waiting for it
    // would run into the time limit.
    Frames(3);
    EXPECT_FALSE(waiter->resumed);
    EXPECT_TRUE(log.Matches("Could not get metadata record"));
}

TEST_F(CrayonsTest, ColoursFillTheArrayThenOverwriteFromTheNextSlot) {
    EXPECT_TRUE(Await(crayons.Save(Color(1, 0, 0, 1), "p")));
    EXPECT_EQ(page->cloud, R"({"colors":["FF0000FF"],"nextSlot":0})");
    // These 29 bring the array to its 30 places, with Grey(i) at position i. The next colour finds
    // it full, overwrites slot 0 and moves nextSlot to 1, leaving Grey(1) where it was.
    for (int i = 1; i < 30; ++i) Await(crayons.Save(Grey(i), "p"));
    Await(crayons.Save(Grey(200), "p"));
    auto data = RemoteCustomCrayonRepository::CrayonData::FromJson(*page->cloud);
    ASSERT_EQ(data.colors.size(), 30u);
    EXPECT_EQ(data.colors[0], "C8C8C8FF");
    EXPECT_EQ(data.nextSlot, 1);
    std::vector<Color> colors = Await(crayons.Get("p"));
    ASSERT_EQ(colors.size(), 30u);
    EXPECT_EQ(colors[0], Grey(200));
    EXPECT_EQ(colors[1], Grey(1));
    EXPECT_TRUE(Await(crayons.Get("never")).empty());  // no record: empty, with an error line
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "RemoteCustomCrayonRepository: there is no record 'CrayonColor_never'"));
}

TEST_F(CrayonsTest, AConflictingPushAddsTheColourToTheIncomingData) {
    // The green stored first does not survive: the incoming data replaces it and the red is added
    // to that. The unreadable entry does not reach the result of Get, so two colours come back.
    page->cloud = R"({"colors":["00FF00FF"],"nextSlot":0})";
    page->pushOutcomes.push_back(
        Text::Incoming{R"({"colors":["0000FFFF","not a colour"],"nextSlot":0})"});
    EXPECT_TRUE(Await(crayons.Save(Color(1, 0, 0, 1), "p")));
    EXPECT_EQ(page->pushed.size(), 2u);
    EXPECT_THAT(Await(crayons.Get("p")),
                ::testing::ElementsAre(Color(0, 0, 1, 1), Color(1, 0, 0, 1)));
}

TEST_F(CrayonsTest, AFailedPullOrPushOrAMissingRecordAnswersNo) {
    page->pullOutcomes.push_back(CloudSaveError(1, "offline"));
    EXPECT_FALSE(Await(crayons.Save(Color(1, 0, 0, 1), "p")));
    // A failed pull must stop the save before any push, or a list built without the stored colours
    // would replace them in the cloud.
    EXPECT_TRUE(page->pushed.empty());
    page->pushOutcomes.push_back(CloudSaveError(2, "quota"));
    EXPECT_FALSE(Await(crayons.Save(Color(1, 0, 0, 1), "p")));
    EXPECT_FALSE(Await(crayons.Save(Color(1, 0, 0, 1), "missing")));
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "RemoteCustomCrayonRepository: pushing of the record 'CrayonColor_p' "
                        "failed: quota (2)"));
    // Stored text that does not parse makes the save answer false; the exception does not escape
    // to the caller.
    page->cloud = "not json";
    EXPECT_FALSE(Await(crayons.Save(Color(1, 0, 0, 1), "p")));
}
