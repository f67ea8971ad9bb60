// Icons of the cross-promotion campaign against a local server: the order of sources (memory,
// folder, network, built in), the folder's limit, and what a failed or refused download gives.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/image/image_conversion.h"
#include "tests/ui/crosspromo_fixture.h"

namespace {

using namespace crosspromotest;
using Reply = testkit::HttpTestServer::Reply;
namespace fs = std::filesystem;

// The tests tell images apart by width, so each served icon gets a width of its own where it
// matters which one arrived.
std::string Png(int width, int height = 3) {
    engine::Texture2D texture(width, height);
    auto bytes = engine::ImageConversion::EncodeToPNG(texture);
    return {bytes.begin(), bytes.end()};
}

// The bundle id doubles as the name. The small icon gets a different address and checksum, so the
// two sizes can't be mistaken for each other.
ProductPtr MakeProduct(const std::string& bundleId, const std::string& url,
                       const std::string& checksum) {
    return std::make_shared<Quillmoth::Crosspromo::Product>(
        bundleId, bundleId, "", "", Icon(url, checksum), Icon(url + "-small", checksum + "5"),
        false, false, 0);
}

class IconServiceTest : public CrossPromoFixture {
protected:
    fs::path Folder() const { return dataDir / "IconCacheRoot"; }
    // Directory iteration has no defined order, hence the sort. A folder that was never created
    // reads as an empty list.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (fs::is_directory(Folder()))
            for (const auto& e : fs::directory_iterator(Folder()))
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Many mounts update access times lazily, so the test sets them.
    void SetAccessTime(const std::string& file, long seconds) {
        // The first entry is the access time and the second the modification time, which
        // UTIME_OMIT leaves as it was.
        struct timespec times[2] = {{seconds, 0}, {0, UTIME_OMIT}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (Folder() / file).c_str(), times, 0), 0) << file;
    }
    std::shared_ptr<IIconDownloadService> icons() { return builder->BuildIconDownloadService(); }
};

TEST_F(IconServiceTest, RelativeAddressesComeFromTheServiceAndAbsoluteOnesAsTheyAre) {
    // The relative "media/a.png" must arrive here as "/media/a.png"; the widths 7 and 9 show which
    // reply each product received.
    server.Set("/media/a.png", {200, {}, Png(7), "image/png"});
    server.Set("/elsewhere/b.png", {200, {}, Png(9), "image/png"});
    TextureRef a = Await(icons()->GetIconTexture(MakeProduct("app.a", "media/a.png", "aa"), false));
    TextureRef b = Await(
        icons()->GetIconTexture(MakeProduct("app.b", server.Url("/elsewhere/b.png"), "bb"), false));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->width(), 7) << "the texture takes the image's size";
    EXPECT_EQ(b->width(), 9);
    EXPECT_THAT(Files(), ::testing::ElementsAre("aa", "bb")) << "named by checksum";
}

TEST_F(IconServiceTest, AnIconAlreadyDownloadedInThisRunIsThereAtOnceAndShared) {
    server.Set("/i/one.png", {200, {}, Png(5), "image/png"});
    TextureRef first =
        Await(icons()->GetIconTexture(MakeProduct("app.a", "i/one.png", "c1"), false));
    ASSERT_TRUE(first);
    // Bundle id and address both differ and nothing is served at the new address, so only the
    // checksum can connect this request to the first texture.
    auto again = icons()->GetIconTexture(MakeProduct("app.other", "i/elsewhere.png", "c1"), false);
    EXPECT_EQ(again->Texture(), first) << "same checksum: same texture, no step";
    EXPECT_EQ(server.received().size(), 1u);

    // A freed texture is read again from the folder, not downloaded.
    engine::Object::DestroyImmediate(first.get());
    // Texture() is read without Await: the reread from the folder has to be finished when the
    // request is returned.
    TextureRef reread =
        icons()->GetIconTexture(MakeProduct("app.a", "i/one.png", "c1"), false)->Texture();
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->width(), 5);
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(IconServiceTest, TheFolderKeepsTheFiveIconsAccessedLast) {
    // Five icons fit. c5 pushes out c0 (time 1000) and c6 pushes out c1 (time 1001), which leaves
    // c2 to c6 after the loop.
    for (int i = 0; i < 7; ++i) {
        const std::string checksum = "c" + std::to_string(i);
        server.Set("/i/" + checksum, {200, {}, Png(i + 1), "image/png"});
        ASSERT_TRUE(
            Await(icons()->GetIconTexture(MakeProduct("app", "i/" + checksum, checksum), false)));
        // Has to follow the download, since the file doesn't exist before it. The small times also
        // make each stored icon older than the one downloaded next, which carries the current
        // time.
        SetAccessTime(checksum, 1000 + i);
    }
    SetAccessTime("c2", 5000);  // read again most recently of the old ones
    server.Set("/i/c7", {200, {}, Png(8), "image/png"});
    ASSERT_TRUE(Await(icons()->GetIconTexture(MakeProduct("app", "i/c7", "c7"), false)));
    // c2 was moved to 5000, so c3 with 1003 is the oldest when c7 arrives and is the one removed.
    EXPECT_THAT(Files(), ::testing::ElementsAre("c2", "c4", "c5", "c6", "c7"));
}

TEST_F(IconServiceTest, OfflineOnlyTheBuiltInIconIsLookedUp) {
    // Mounts the content that holds the built-in icons; without it every fallback lookup would
    // come back empty.
    MountContent("content");
    server.Set("/i/x.png", {200, {}, Png(5), "image/png"});
    // Puts "ab" among the downloads while still online, so that the null result for the same
    // product below shows that downloads are ignored offline.
    ASSERT_TRUE(Await(icons()->GetIconTexture(MakeProduct("app.x", "i/x.png", "ab"), false)));
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    auto request = icons()->GetIconTexture(
        MakeProduct("com.quillmoth.pibbopuddlepark", "i/p.png", "cd"), true);
    ASSERT_TRUE(request->Texture())
        << "at once, from CrosspromoIcons/com_quillmoth_pibbopuddlepark";
    EXPECT_FALSE(request->MoveNext());
    EXPECT_TRUE(
        log.Has("[Info][CrossPromo][ResourcesEngineObjectReadCache]Loading icon for "
                "com.quillmoth.pibbopuddlepark"));
    EXPECT_FALSE(icons()->GetIconTexture(MakeProduct("app.x", "i/x.png", "ab"), false)->Texture())
        << "the folder of downloads is not consulted offline";
    // The one request is the download made before the network was switched off.
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(IconServiceTest, AFailedOrRefusedDownloadGivesTheBuiltInIconElseNone) {
    MountContent("content");
    server.Set("/i/text.png", {200, {}, "not an image", "image/png"});
    // An image, but over an icon's pixel budget: a warning, and treated as missing.
    server.Set("/i/huge.png", {200, {}, Png(600, 600), "image/png"});
    const std::string builtIn = "com.quillmoth.bunjobakeshop";
    struct Case {
        const char* name;
        std::string url, checksum;
        // Whether the local server should see a request. It is false for the closed port, which is
        // a different address, and for checksums that are rejected before anything is fetched.
        bool requested;
    };
    const Case cases[] = {
        {"404", "i/missing.png", "a1", true},
        {"not an image", "i/text.png", "a2", true},
        {"over the budget", "i/huge.png", "a4", true},
        {"closed port",
         "http://127.0.0.1:" + std::to_string(testkit::HttpTestServer::ClosedPort()) + "/i.png",
         "a3", false},
        {"no checksum", "i/text.png", "", false},
        {"a checksum that is no file name", "i/text.png", "../etc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's list grows across the cases, so each case compares with the count at its
        // own start.
        const auto before = server.received().size();
        TextureRef fallback =
            Await(icons()->GetIconTexture(MakeProduct(builtIn, c.url, c.checksum), false));
        ASSERT_TRUE(fallback);
        EXPECT_EQ(fallback->name(), "com_quillmoth_bunjobakeshop");
        // This product has no built-in icon, so the same failure ends in null here instead of the
        // fallback.
        EXPECT_EQ(Await(icons()->GetIconTexture(MakeProduct("app.none", c.url, c.checksum), false)),
                  nullptr);
        EXPECT_EQ(server.received().size() > before, c.requested);
    }
    EXPECT_TRUE(log.Matches(
        R"(^\[Warning\]\[CrossPromo\]\[IconDownloadService\]Icon of app.none has an unusable checksum)"));
    // 600 x 600 is 360000 pixels, above the 262144 allowed, which equals 512 x 512.
    EXPECT_TRUE(
        log.Matches(R"(\[Warning\].*Image 'CrosspromoIcon' could not be decoded: PNG: 600x600 is )"
                    R"(over the budget of 262144 pixels)"))
        << log.Dump();
    EXPECT_TRUE(Files().empty()) << "nothing that does not decode is kept";
}

TEST_F(IconServiceTest, AtMostTheSettingsIconsDownloadAtOnceAndTheOthersWaitTheirTurn) {
    EXPECT_EQ(builder->maximumIconDownloads, 4);
    // Built directly with a limit of 2, so that five requests are enough to make some of them
    // wait.
    IconDownloadService downloads(nullptr, server.Url(""), builder->BaseLogger(), 2);
    std::vector<TextureRequestPtr> requests;
    for (int i = 0; i < 5; ++i) {
        // Distinct checksums keep the requests from sharing one texture, so all five really need a
        // download.
        const std::string checksum = "d" + std::to_string(i);
        server.Set("/i/" + checksum, {200, {}, Png(i + 1), "image/png"});
        requests.push_back(
            downloads.GetIconTexture(MakeProduct("app", "i/" + checksum, checksum), false));
    }
    int most = 0;
    testkit::StepUntil(world, [&] {
        bool pending = false;
        // MoveNext stands before the "or" on purpose: with pending first, short-circuiting would
        // skip the remaining requests once one was unfinished, and they would not advance in that
        // frame.
        for (auto& request : requests)
            if (!request->Texture()) pending = request->MoveNext() || pending;
        most = std::max(most, downloads.runningDownloads());
        return !pending;
    });
    // Equality checks both sides: the limit is never exceeded, and two downloads do run side by
    // side.
    EXPECT_EQ(most, 2);
    EXPECT_EQ(downloads.runningDownloads(), 0);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(requests[i]->Texture()) << i;
        EXPECT_EQ(requests[i]->Texture()->width(), i + 1);
    }
    // A request dropped while it downloads gives its turn back.
    auto dropped = downloads.GetIconTexture(MakeProduct("app", "i/d0", "e0"), false);
    // The address was served before, but checksum "e0" is new, so this step starts a real download
    // and takes a turn.
    EXPECT_TRUE(dropped->MoveNext());
    EXPECT_EQ(downloads.runningDownloads(), 1);
    // Releases the test's only handle in mid-download. If the turn stayed taken, views closed
    // early would use up the limit and later icons would wait for good.
    dropped.reset();
    EXPECT_EQ(downloads.runningDownloads(), 0);
}

TEST_F(IconServiceTest, WithoutAServiceAddressOnlyAbsoluteAddressesAreFetched) {
    // Changed before the first icons() call in this test, so the service is built without an
    // address.
    builder->serviceUrl = "";
    server.Set("/i/abs.png", {200, {}, Png(6), "image/png"});
    // The server does have this image, yet a relative address has nothing to be joined to, so no
    // request is sent. The second product uses another checksum and therefore needs its own
    // download.
    EXPECT_EQ(Await(icons()->GetIconTexture(MakeProduct("app.r", "i/abs.png", "f1"), false)),
              nullptr);
    TextureRef absolute =
        Await(icons()->GetIconTexture(MakeProduct("app.a", server.Url("/i/abs.png"), "f2"), false));
    ASSERT_TRUE(absolute);
    EXPECT_EQ(server.received().size(), 1u);
    // A service without an address is a permitted setup and must not produce warnings.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

// A plain file takes the folder's path, so the folder can't be created and the write fails. The
// inner braces close the stream before the service runs.
TEST_F(IconServiceTest, AFailedCacheWriteIsLoggedAndTheIconStillShows) {
    { std::ofstream(Folder()) << "a file where the folder should be"; }
    server.Set("/i/ok.png", {200, {}, Png(4), "image/png"});
    TextureRef icon = Await(icons()->GetIconTexture(MakeProduct("app.a", "i/ok.png", "e1"), false));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), 4);
    EXPECT_TRUE(log.Matches(
        R"(^\[Error\]\[CrossPromo\]\[IconDownloadService\]Writing the icon cache failed)"))
        << log.Dump();
}

}  // namespace
