// GZip streams and zip archives: round trips, damaged input, and archives whose entry names try
// to leave the target folder.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/compression/gzip.h"
#include "engine/compression/zip_archive.h"

namespace {

namespace fs = std::filesystem;
using engine::CompressionError;
using engine::GZip;
using engine::ZipArchive;
using Bytes = std::vector<std::uint8_t>;

// The fixed seed gives the same bytes on every run. Random bytes hardly compress, so the packed
// form stays about as long as the input.
Bytes Random(std::size_t n) {
    std::mt19937 rng(7);
    Bytes b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    return b;
}

// Binary mode keeps the bytes as stored. A file that cannot be opened reads as an empty string, so
// a missing result shows up as a failed comparison.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CompressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the six X characters in place, so it needs a writable
        // string. The member dir is set only once the folder exists.
        std::string pattern = (fs::temp_directory_path() / "compression-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a test reads it.
        std::ofstream(p, std::ios::binary) << text;
    }
    fs::path dir;
};

TEST(GZipTest, RoundTripsAndWritesTheGzipWrapper) {
    const std::string text(10000, 'a');
    // Nothing at all, one letter repeated 10,000 times, and 307,200 bytes that do not shrink.
    for (const Bytes& data : {Bytes{}, Bytes(text.begin(), text.end()), Random(300 * 1024)}) {
        Bytes packed = GZip::Compress(data);
        // A gzip member has a 10-byte header and an 8-byte trailer, so even empty input packs to
        // 18 bytes or more. ASSERT guards the indexing below.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        EXPECT_EQ(GZip::Decompress(packed), data);
    }
}

TEST(GZipTest, ReadsConcatenatedMembersAndRefusesDamagedData) {
    Bytes a = GZip::Compress(Bytes{'a', 'b'});
    Bytes b = GZip::Compress(Bytes{'c'});
    Bytes both = a;
    both.insert(both.end(), b.begin(), b.end());
    EXPECT_EQ(GZip::Decompress(both), (Bytes{'a', 'b', 'c'}));

    // The trailer ends in a 4-byte length. Cutting just that leaves all the compressed data in
    // place, yet the stream must still be refused.
    Bytes cut(a.begin(), a.end() - 4);
    EXPECT_THROW(GZip::Decompress(cut), CompressionError);
    EXPECT_THROW(GZip::Decompress(Bytes{}), CompressionError);
    EXPECT_THROW(GZip::Decompress(Bytes{'n', 'o', 't', ' ', 'g', 'z'}), CompressionError);
}

TEST_F(CompressionTest, FilesRoundTripAndTruncateAnOlderDestination) {
    Write(dir / "in.txt", std::string(200000, 'x') + "end");
    Write(dir / "out.gz", std::string(500000, 'z'));  // longer than the new stream
    GZip::CompressFile((dir / "in.txt").string(), (dir / "out.gz").string());
    GZip::DecompressFile((dir / "out.gz").string(), (dir / "back.txt").string());
    EXPECT_EQ(ReadText(dir / "back.txt"), ReadText(dir / "in.txt"));
    EXPECT_THROW(GZip::CompressFile((dir / "missing").string(), (dir / "o.gz").string()),
                 CompressionError);
}

TEST_F(CompressionTest, FolderArchiveKeepsTreeAndEmptyFolders) {
    Write(dir / "src/a.txt", "alpha");
    Write(dir / "src/sub/b.txt", "beta");
    fs::create_directories(dir / "src/empty");
    const std::string archive = (dir / "out.zip").string();
    ZipArchive::CreateFromDirectory((dir / "src").string(), archive);
    // Names are relative to the source folder, folders end in a slash, and the order is part of
    // the check.
    EXPECT_EQ(ZipArchive::EntryNames(archive),
              (std::vector<std::string>{"a.txt", "empty/", "sub/", "sub/b.txt"}));

    ZipArchive::ExtractToDirectory(archive, (dir / "dst").string());
    EXPECT_EQ(ReadText(dir / "dst/a.txt"), "alpha");
    EXPECT_EQ(ReadText(dir / "dst/sub/b.txt"), "beta");
    EXPECT_TRUE(fs::is_directory(dir / "dst/empty"));
}

TEST_F(CompressionTest, ExtractRefusesEntriesThatLeaveTheFolder) {
    // A direct climb, a climb hidden behind a step down, and an absolute path.
    for (const char* evil : {"../escaped.txt", "sub/../../escaped.txt", "/escaped.txt"}) {
        const std::string archive = (dir / "evil.zip").string();
        int code = 0;
        zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_NE(z, nullptr);
        static const char body[] = "pwned";
        // The last argument 0 tells libzip not to free the buffer. It reads the buffer in
        // zip_close, so body must live until then.
        zip_source_t* fine = zip_source_buffer(z, body, 5, 0);
        ASSERT_GE(zip_file_add(z, "fine.txt", fine, 0), 0);
        zip_source_t* bad = zip_source_buffer(z, body, 5, 0);
        ASSERT_GE(zip_file_add(z, evil, bad, 0), 0) << evil;
        ASSERT_EQ(zip_close(z), 0);

        fs::remove_all(dir / "out");
        EXPECT_THROW(ZipArchive::ExtractToDirectory(archive, (dir / "out" / "inner").string()),
                     CompressionError)
            << evil;
        // Nothing at all is written, not even the harmless entry before it.
        EXPECT_FALSE(fs::exists(dir / "out" / "inner" / "fine.txt")) << evil;
        EXPECT_FALSE(fs::exists(dir / "out" / "escaped.txt")) << evil;
        EXPECT_FALSE(fs::exists(dir / "escaped.txt")) << evil;
    }
}

}  // namespace
