// The layered caches: the file layer and its folder, pruning by access time, the converting
// adapter, the weak engine-object layer and the stacks the extensions build.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/caches/base_caches.h"
#include "app/caches/cache_extensions.h"
#include "app/caches/resources_engine_object_read_cache.h"
#include "engine/app/application.h"
#include "engine/content/assets.h"
#include "engine/content/text_asset.h"
#include "engine/render/texture2d.h"
#include "tests/kit/world_test.h"

namespace {

namespace fs = std::filesystem;
using namespace Quillmoth::Caches;
using engine::Ref;
using engine::Texture2D;

// Takes the characters without a terminator, so "four" is exactly 4 bytes. The icon stack test
// relies on this length.
ByteArray Bytes(const std::string& text) {
    return ByteArray(text.begin(), text.end());
}

// Gives each test a data folder of its own. The cache folder inside it is only named, not created,
// because some tests check when the cache creates it.
class CachesTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the path must be a writable string, and
        // it holds the real name only after the call.
        std::string pattern = (fs::temp_directory_path() / "caches-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dataDir_ = pattern;
        engine::Application::SetPersistentDataPath(dataDir_.string());
        folder = dataDir_ / "Icons";
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed clean-up cannot hide the
        // result of the test.
        fs::remove_all(dataDir_, ignored);
    }

    // Writes a file in the cache folder and gives it an access time `seconds` after the epoch.
    void Seed(const std::string& name, long seconds, const std::string& text = "x") {
        fs::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << text;
        // The temporary stream above is closed at the end of its statement, so writing the file
        // can no longer disturb the time set here.
        SetAccessTime(folder / name, seconds);
    }
    // Many mounts update access times lazily, so the tests set them.
    static void SetAccessTime(const fs::path& file, long seconds) {
        // The first entry is the access time, the second the modification time, which UTIME_OMIT
        // leaves as it is.
        struct timespec times[2] = {{seconds, 0}, {0, UTIME_OMIT}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
    }
    std::set<std::string> FilesInFolder() const {
        std::set<std::string> names;
        // A folder that does not exist gives an empty set, so tests can call this before the first
        // write. Subfolders are not listed.
        if (fs::exists(folder))
            for (const auto& e : fs::directory_iterator(folder))
                if (e.is_regular_file()) names.insert(e.path().filename().string());
        return names;
    }
    static std::string ReadText(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Ownership moves to the asset store, and the caller gets a plain pointer that lasts until the
    // object is destroyed. The width serves as a mark to tell textures apart.
    static Texture2D* NewTexture(int width) {
        return static_cast<Texture2D*>(
            engine::AssetStore::Current().Adopt(std::make_unique<Texture2D>(width, 1)));
    }

    fs::path dataDir_;
    fs::path folder;
};

// --- The file layer -------------------------------------------------------------------------

TEST_F(CachesTest, FileLayerCreatesItsFolderOnTheFirstAddOnly) {
    // Two levels are missing, so the first Add has to create the parent folder as well.
    folder = dataDir_ / "Nested" / "Icons";
    auto cache = BaseCaches::FileSystem<std::string>(folder.string());
    // Filled beforehand to show that a miss empties the output instead of leaving old bytes in it.
    ByteArray data = Bytes("stale");
    EXPECT_FALSE(cache->TryGet("a.png", data));
    EXPECT_TRUE(data.empty());
    cache->Prune(0);
    EXPECT_FALSE(fs::exists(folder)) << "reading and pruning never create the folder";

    cache->Add("a.png", Bytes("first"));
    cache->Add("a.png", Bytes("second"));
    ASSERT_TRUE(cache->TryGet("a.png", data));
    EXPECT_EQ(data, Bytes("second"));

    cache->Remove("a.png");
    // Removing a key that is already gone is not an error.
    cache->Remove("a.png");
    EXPECT_FALSE(cache->TryGet("a.png", data));

    // The folder is made once per instance: one that vanished later is a failure of the file
    // system, reported to the caller; a new instance makes it again.
    fs::remove_all(dataDir_ / "Nested");
    EXPECT_THROW(cache->Add("b.png", Bytes("b")), std::exception);
    auto fresh = BaseCaches::FileSystem<std::string>(folder.string());
    fresh->Add("b.png", Bytes("b"));
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"b.png"}));
}

TEST_F(CachesTest, FileLayerUsesTheKeyToPathFunction) {
    auto cache = BaseCaches::FileSystem<int>(
        folder.string(), [](const int& key) { return "icon_" + std::to_string(key); });
    cache->Add(7, Bytes("seven"));
    EXPECT_EQ(ReadText(folder / "icon_7"), "seven");

    // Without a function the key is turned into text, so 42 becomes the file name "42".
    auto byText = BaseCaches::FileSystem<int>(folder.string());
    ByteArray data;
    byText->Add(42, Bytes("answer"));
    EXPECT_EQ(ReadText(folder / "42"), "answer");
    EXPECT_TRUE(byText->TryGet(42, data));
}

TEST_F(CachesTest, FileLayerRefusesPathsThatLeaveItsFolder) {
    // The targets of the bad keys are real files, so a cache that followed such a path would find,
    // overwrite or delete something, and the checks at the end would notice.
    fs::create_directories(folder / "sub");
    std::ofstream(dataDir_ / "outside") << "keep";
    std::ofstream(folder / "sub" / "inner") << "keep";
    // Joining a folder with an absolute path yields the absolute path alone, so prefixing the
    // cache folder is no protection against this kind of key.
    const fs::path absolute = dataDir_ / "absolute";
    std::ofstream(absolute) << "keep";

    auto cache = BaseCaches::FileSystem<std::string>(folder.string());
    // The keys cover the parent folder, an absolute path, the folder itself, an empty name and
    // both separators. The last one has a zero byte inside, hence the explicit length of 3: passed
    // on as a C string it would be cut to "a".
    for (const std::string& key : {std::string("../outside"), absolute.string(), std::string(".."),
                                   std::string("."), std::string(""), std::string("sub/inner"),
                                   std::string("sub\\inner"), std::string("a\0b", 3)}) {
        SCOPED_TRACE(key);
        ByteArray data;
        EXPECT_FALSE(cache->TryGet(key, data));
        // A refused key is ignored without an exception, for writing and removing alike, and is a
        // plain miss for reading.
        cache->Add(key, Bytes("overwritten"));
        cache->Remove(key);
    }
    EXPECT_EQ(ReadText(dataDir_ / "outside"), "keep");
    EXPECT_EQ(ReadText(absolute), "keep");
    EXPECT_EQ(ReadText(folder / "sub" / "inner"), "keep");
    // A backslash is an ordinary character in POSIX file names, so an accepted "sub\inner" would
    // show up here as a file in the folder itself.
    EXPECT_TRUE(FilesInFolder().empty());
    EXPECT_FALSE(fs::exists(folder / "a"));
}

TEST_F(CachesTest, PruneKeepsTheMostRecentlyAccessedFiles) {
    // Listed in no particular order; written by someone else too.
    Seed("c", 300);
    Seed("a", 100);
    Seed("g", 700);
    Seed("e", 500);
    Seed("b", 200);
    Seed("f", 600);
    Seed("d", 400);
    fs::create_directories(folder / "subfolder");

    // The stack is trimmed as soon as it exists, before any read.
    auto stack = CacheExtensions::AddPruneOnWriteLayer(
        BaseCaches::FileSystem<std::string>(folder.string()), 5);
    // Seven files with a maximum of five: the two with the oldest access times, a at 100 and b at
    // 200, are deleted.
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"c", "d", "e", "f", "g"}));
    EXPECT_TRUE(fs::is_directory(folder / "subfolder"));

    // A write prunes again: the new file is accessed now, so the oldest goes.
    stack->Add("h", Bytes("h"));
    // With h there were six files again, and c at 300 was the oldest of them.
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"d", "e", "f", "g", "h"}));

    // A negative maximum acts like zero and deletes every file, but subfolders are left alone.
    stack->Prune(-3);
    EXPECT_TRUE(FilesInFolder().empty());
    EXPECT_TRUE(fs::is_directory(folder / "subfolder"));
}

TEST_F(CachesTest, PruneDeletesFilesOfEqualAgeInListingOrder) {
    for (const char* name : {"p", "q", "r", "s"}) Seed(name, 100);
    // The listing order depends on the file system, so it is read first and the expectation is
    // built from it.
    std::vector<std::string> listed;
    for (const auto& e : fs::directory_iterator(folder))
        listed.push_back(e.path().filename().string());
    BaseCaches::FileSystem<std::string>(folder.string())->Prune(2);
    // Four files of equal age with a maximum of two: the first two listed go and the last two
    // stay.
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{listed[2], listed[3]}));
}

TEST_F(CachesTest, PruneOnWriteWithoutAMaximumOnlyPrunesWhenAsked) {
    for (int i = 0; i < 3; ++i) Seed("f" + std::to_string(i), 100 + i);
    auto stack = CacheExtensions::AddPruneOnWriteLayer(
        BaseCaches::FileSystem<std::string>(folder.string()), 0);
    stack->Add("new", Bytes("n"));
    // Zero given to the layer means no limit on writing, so the three old files and the new one
    // remain. Passed to Prune directly, as below, zero means that nothing is kept.
    EXPECT_EQ(FilesInFolder().size(), 4u);
    stack->Prune(0);
    EXPECT_TRUE(FilesInFolder().empty());
}

// --- The converting adapter -----------------------------------------------------------------

TEST_F(CachesTest, AdapterConvertsOnceAndForgetsTheConversionOfReplacedData) {
    int conversions = 0;
    // The raw bytes stay in the file layer and the converted text is kept in memory. The counter
    // in the conversion shows which of the two served a read.
    auto cache = CacheExtensions::AddInMemoryLayer(
        BaseCaches::FileSystem<std::string>(folder.string()), [&](const ByteArray& raw) {
            ++conversions;
            return std::string(raw.begin(), raw.end());
        });
    std::string text = "stale";
    EXPECT_FALSE(cache->TryGet("k", text));
    EXPECT_EQ(text, "");

    cache->Add("k", Bytes("one"));
    ASSERT_TRUE(cache->TryGet("k", text));
    ASSERT_TRUE(cache->TryGet("k", text));
    EXPECT_EQ(text, "one");
    EXPECT_EQ(conversions, 1);

    // Replacing the bytes must also drop the converted text, otherwise the next read would still
    // return "one".
    cache->Add("k", Bytes("two"));
    ASSERT_TRUE(cache->TryGet("k", text));
    EXPECT_EQ(text, "two");
    EXPECT_EQ(conversions, 2);

    cache->Remove("k");
    EXPECT_FALSE(cache->TryGet("k", text));
    // Removal has to reach both layers. With the file left behind, the next read would convert it
    // and bring the key back.
    EXPECT_FALSE(fs::exists(folder / "k"));
}

TEST_F(CachesTest, ConvertWithoutASecondCacheConvertsOnEveryRead) {
    int conversions = 0;
    auto memory = BaseCaches::InMemory<int, std::string>();
    memory->Add("k", 20);
    // No second cache is given, so there is nowhere to keep a result: 20 becomes 21 anew on each
    // of the two reads.
    auto cache = CacheExtensions::Convert(memory, [&](const int& v) {
        ++conversions;
        return v + 1;
    });
    int value = 0;
    ASSERT_TRUE(cache->TryGet("k", value));
    ASSERT_TRUE(cache->TryGet("k", value));
    EXPECT_EQ(value, 21);
    EXPECT_EQ(conversions, 2);
}

TEST_F(CachesTest, NoOpCacheAlwaysMissesWithTheDefaultValue) {
    NoOpCache<int, int, std::string> cache;
    cache.Add("k", 5);
    int value = 9;
    EXPECT_FALSE(cache.TryGet("k", value));
    // The 9 from before is overwritten by the default value, so a miss leaves no old data in the
    // output.
    EXPECT_EQ(value, 0);
}

// --- The in-memory layers -------------------------------------------------------------------

TEST_F(CachesTest, InMemoryPruneLeavesAtMostTheMaximum) {
    struct Case {
        int entries;
        int maximum;
        std::vector<int> left;
    };
    // With eight entries and a maximum of five, the three added first, 0 to 2, are dropped. Fewer
    // entries than the maximum are untouched, and a negative maximum empties the cache like zero.
    for (const Case& c :
         {Case{3, 5, {0, 1, 2}}, Case{8, 5, {3, 4, 5, 6, 7}}, Case{2, 0, {}}, Case{2, -1, {}}}) {
        SCOPED_TRACE(testing::Message() << c.entries << " entries, maximum " << c.maximum);
        InMemoryCache<int, int> cache;
        for (int i = 0; i < c.entries; ++i) cache.Add(i, i * 10);
        cache.Prune(c.maximum);
        std::vector<int> left;
        for (int i = 0; i < c.entries; ++i) {
            int value = -1;
            if (cache.TryGet(i, value)) left.push_back(i);
        }
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(CachesTest, EngineObjectLayerHoldsObjectsWeakly) {
    InMemoryEngineObjectCache<Texture2D, std::string> cache;
    Texture2D* kept = NewTexture(1);
    Texture2D* destroyed = NewTexture(2);
    Texture2D* dying = NewTexture(3);
    cache.Add("kept", kept);
    cache.Add("destroyed", destroyed);
    cache.Add("dying", dying);

    engine::Object::DestroyImmediate(destroyed);
    // The object still exists during the lookups below, since no frame ends in this test. The
    // cache must treat it as dead from the moment its destruction is requested.
    engine::Object::Destroy(dying);  // takes effect at the end of the frame

    // Starts with a live object, so that the null below can only come from the miss.
    Ref<Texture2D> out = kept;
    EXPECT_FALSE(cache.TryGet("destroyed", out));
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(cache.TryGet("dying", out));
    // Three entries were added; the two failed lookups each removed their own, which leaves
    // "kept".
    EXPECT_EQ(cache.Count(), 1u) << "entries of dead objects are dropped";
    ASSERT_TRUE(cache.TryGet("kept", out));
    EXPECT_EQ(out.get(), kept);
}

TEST_F(CachesTest, IconStackDecodesAgainAfterTheTextureWasFreed) {
    int decodes = 0;
    auto decode = [&](const ByteArray& raw) {
        ++decodes;
        // The width is the number of bytes, so the 4 bytes of "four" decode to a texture 4 wide,
        // and the size shows which data was decoded.
        return NewTexture(static_cast<int>(raw.size()));
    };
    // From the inside out: files hold the bytes, a weak memory layer holds the decoded textures,
    // and the outer layer prunes after writes.
    auto icons = CacheExtensions::AddPruneOnWriteLayer(
        CacheExtensions::AddInMemoryEngineLayer(
            BaseCaches::FileSystem<std::string>(folder.string()), decode),
        5);
    icons->Add("icon", Bytes("four"));

    Ref<Texture2D> first;
    ASSERT_TRUE(icons->TryGet("icon", first));
    Ref<Texture2D> again;
    ASSERT_TRUE(icons->TryGet("icon", again));
    EXPECT_EQ(again, first);
    EXPECT_EQ(decodes, 1);

    Texture2D* old = first.get();
    // The memory layer does not keep the texture alive, so its entry is now dead. The bytes are
    // still in the file, and the next read decodes them a second time.
    engine::Object::DestroyImmediate(old);
    Ref<Texture2D> decoded;
    ASSERT_TRUE(icons->TryGet("icon", decoded));
    EXPECT_EQ(decodes, 2);
    EXPECT_EQ(decoded->width(), 4);
}

TEST_F(CachesTest, AConversionThatYieldsNoObjectIsAMiss) {
    int decodes = 0;
    // The return type is spelled out because a lambda that only returns nullptr would not have a
    // texture pointer as its result type.
    auto icons = CacheExtensions::AddInMemoryEngineLayer(
        BaseCaches::FileSystem<std::string>(folder.string()), [&](const ByteArray&) -> Texture2D* {
            ++decodes;
            return nullptr;
        });
    icons->Add("broken", Bytes("not an image"));
    Ref<Texture2D> out;
    // The file is there, but a read without a usable object must not count as a hit, or callers
    // would go on with a null texture.
    EXPECT_FALSE(icons->TryGet("broken", out));
    EXPECT_FALSE(icons->TryGet("broken", out));
    EXPECT_EQ(decodes, 2) << "nothing is remembered for a failed decode";
}

// --- Read-only caches -----------------------------------------------------------------------

class CountingReadCache final : public IReadCache<int, std::string> {
public:
    bool TryGet(const std::string& key, int& data) override {
        ++reads;
        // Only "known" is a hit. Any other key sets the output to 0, as a miss does in the other
        // caches.
        data = key == "known" ? 7 : 0;
        return key == "known";
    }
    int reads = 0;
};

TEST_F(CachesTest, InMemoryLayerOverAReadCacheReadsThrough) {
    auto main = std::make_shared<CountingReadCache>();
    auto cache = CacheExtensions::AddInMemoryLayer(main);
    int value = 0;
    ASSERT_TRUE(cache->TryGet("known", value));
    ASSERT_TRUE(cache->TryGet("known", value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(cache->TryGet("unknown", value));
    EXPECT_FALSE(cache->TryGet("unknown", value));
    // One read for the first "known", none for the second, and one for each "unknown" make three.
    // Remembering a miss would hide an entry that appears later in the cache below.
    EXPECT_EQ(main->reads, 3) << "hits are remembered, misses are asked again";
}

TEST_F(CachesTest, ResourcesLayerLoadsBuiltInObjectsThroughAWeakMemoryLayer) {
    MountContent("content");
    auto cache = CacheExtensions::AddInMemoryEngineLayer(
        std::make_shared<ResourcesEngineObjectReadCache<engine::TextAsset, std::string>>(
            "Localization"));
    Ref<engine::TextAsset> terms;
    ASSERT_TRUE(cache->TryGet("Terms", terms));
    EXPECT_NE(terms->text().find("\"terms\""), std::string::npos);
    Ref<engine::TextAsset> again;
    ASSERT_TRUE(cache->TryGet("Terms", again));
    // The same object comes back, not a second copy. The reference held in terms keeps it in use
    // between the two reads.
    EXPECT_EQ(again, terms);
    EXPECT_FALSE(cache->TryGet("NoSuchTable", terms));
    EXPECT_EQ(terms, nullptr);

    // Keys become paths through the given function.
    ResourcesEngineObjectReadCache<engine::TextAsset, int> byNumber(
        "Localization", [](const int&) { return std::string("Terms"); });
    // The function ignores the number and always gives "Terms", so a hit for key 1 shows that the
    // path comes from the function and not from the key's text.
    EXPECT_TRUE(byNumber.TryGet(1, terms));
}

}  // namespace
