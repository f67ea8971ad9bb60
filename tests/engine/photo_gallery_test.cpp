// The photo-gallery stand-in: permission from the host, PNG files in an album folder of the data
// folder, completions on a later frame, and names that must stay inside the album.
#include "engine/gallery/photo_gallery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/app/application.h"
#include "engine/image/image_conversion.h"
#include "engine/render/texture2d.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// Keeps what the callback reported. The fixture holds it in an optional, so that no answer yet
// differs from an answer of failure.
struct Answer {
    bool success = false;
    std::string path;
};

class PhotoGalleryTest : public testkit::WorldTest {
protected:
    std::filesystem::path data = testkit::TestTempPath("gallery_");
    Texture2D image{6, 4};
    std::optional<Answer> answer;

    void SetUp() override {
        // Clears what an earlier run may have left behind, since the tests count the files under
        // this folder.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Application::SetPersistentDataPath(data.string());
        // One red pixel off the centre line marks the image: with 4 rows, a flipped file would
        // have it in row 2 and not in row 1.
        image.SetPixel(1, 1, Color(1, 0, 0, 1));
        image.Apply();
    }
    void TearDown() override { std::filesystem::remove_all(data); }

    GalleryPermission Save(std::string_view album, std::string_view name) {
        // Dropping the previous answer means that a value seen later comes from a callback run
        // after this call. The callback captures the fixture, so it has to run while the test is
        // alive.
        answer.reset();
        return PhotoGallery::SaveImageToGallery(&image, album, name,
                                                [this](bool ok, const std::string& path) {
                                                    answer = {ok, path};
                                                });
    }
    // Counts files and not folders, so an album folder with nothing in it still gives 0.
    std::size_t FilesUnderData() const {
        std::size_t n = 0;
        for (auto& e : std::filesystem::recursive_directory_iterator(data))
            n += e.is_regular_file() ? 1 : 0;
        return n;
    }
};

TEST_F(PhotoGalleryTest, AGrantedSaveWritesAPngIntoTheAlbumAndAnswersOnALaterFrame) {
    EXPECT_EQ(Save("Quillmoth", "page_01.png"), GalleryPermission::Granted);
    EXPECT_FALSE(answer) << "never inside the call";
    Frames(1);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->success);
    const auto expected = data / "Gallery" / "Quillmoth" / "page_01.png";
    EXPECT_EQ(std::filesystem::path(answer->path), expected);
    std::ifstream in(expected, std::ios::binary);
    // The default iterator made by `{}` marks the end of the stream, so the whole file is read;
    // binary mode keeps its bytes unchanged.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto decoded = ImageConversion::DecodeImage(bytes, "saved");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 6);
    EXPECT_EQ(decoded->GetPixel(1, 1).r, 1.0f);
    ASSERT_EQ(PhotoGalleryHost::savedFiles().size(), 1u);
    EXPECT_EQ(PhotoGalleryHost::savedFiles()[0].fileName, "page_01.png");

    // The same name again replaces the file; a failing device answers no.
    Save("Quillmoth", "page_01.png");
    PhotoGalleryHost::SetWritesFail(true);
    // Two saves are now waiting and share one `answer`, so the checks below see the failed one,
    // which answers last. The count of 1 shows that the repeated name replaced its file and that
    // the failed save left none.
    Save("Quillmoth", "other.png");
    Frames(1);
    EXPECT_FALSE(answer->success);
    EXPECT_TRUE(answer->path.empty());
    EXPECT_EQ(FilesUnderData(), 1u);
}

TEST_F(PhotoGalleryTest, WithoutPermissionNothingIsWrittenOrAnsweredAndAskingTakesTheHostsAnswer) {
    for (auto state : {GalleryPermission::Denied, GalleryPermission::ShouldAsk}) {
        PhotoGalleryHost::SetWritePermission(state);
        EXPECT_EQ(Save("Quillmoth", "page.png"), state);
        Frames(2);
        EXPECT_FALSE(answer);
    }
    EXPECT_EQ(FilesUnderData(), 0u);

    PhotoGalleryHost::SetRequestAnswer(GalleryPermission::Denied);
    EXPECT_EQ(
        PhotoGallery::RequestPermission(GalleryPermissionType::Write, GalleryMediaType::Image),
        GalleryPermission::Denied);
    // Put back to ShouldAsk, so that the Granted read by CheckPermission afterwards can only come
    // from the request.
    PhotoGalleryHost::SetWritePermission(GalleryPermission::ShouldAsk);
    PhotoGalleryHost::SetRequestAnswer(GalleryPermission::Granted);
    EXPECT_EQ(
        PhotoGallery::RequestPermission(GalleryPermissionType::Write, GalleryMediaType::Image),
        GalleryPermission::Granted);
    EXPECT_EQ(PhotoGallery::CheckPermission(GalleryPermissionType::Write, GalleryMediaType::Image),
              GalleryPermission::Granted);
    // Only the two requests count; the refused saves above did not ask the host by themselves.
    EXPECT_EQ(PhotoGalleryHost::permissionRequests(), 2);
    EXPECT_EQ(GalleryPermissionName(GalleryPermission::ShouldAsk), "ShouldAsk");
}

TEST_F(PhotoGalleryTest, NamesThatLeaveTheAlbumAreRefusedAsFailedSaves) {
    struct Case {
        const char* album;
        const char* name;
    };
    for (const Case& c :
         {Case{"Quillmoth", "../escape.png"}, Case{"Quillmoth", "a/b.png"},
          Case{"Quillmoth", "a\\b.png"}, Case{"Quillmoth", ".."}, Case{"Quillmoth", ""},
          Case{"..", "page.png"}, Case{"a/b", "page.png"}, Case{"", "page.png"}}) {
        // A bad name is not a matter of permission: the call still returns Granted, and the
        // refusal comes through the callback a frame later.
        EXPECT_EQ(Save(c.album, c.name), GalleryPermission::Granted);
        Frames(1);
        ASSERT_TRUE(answer) << c.album << " " << c.name;
        EXPECT_FALSE(answer->success) << c.album << " " << c.name;
    }
    EXPECT_EQ(FilesUnderData(), 0u);
    EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "escape.png"));
}

}  // namespace
