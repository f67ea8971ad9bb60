// Every file of every fuzz corpus (the seeds and the reproducers of faults found) fed to its
// harness as libFuzzer would, in the normal build: what fuzzing once found stays mended. The
// harnesses are compiled in with their entry points renamed to TamblinFuzz_<name>.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using FuzzEntry = int (*)(const std::uint8_t*, std::size_t);

#define TAMBLIN_FUZZ_TARGET(name) \
    extern "C" int TamblinFuzz_##name(const std::uint8_t*, std::size_t);
#include "fuzz_targets.inc"
#undef TAMBLIN_FUZZ_TARGET

namespace {

struct Harness {
    const char* name;
    FuzzEntry entry;
};

const Harness kHarnesses[] = {
#define TAMBLIN_FUZZ_TARGET(name) {#name, TamblinFuzz_##name},
#include "fuzz_targets.inc"
#undef TAMBLIN_FUZZ_TARGET
};

const fs::path kCorpus = TAMBLIN_FUZZ_CORPUS;

class FuzzReplay : public ::testing::TestWithParam<Harness> {};

std::string NameOf(const ::testing::TestParamInfo<Harness>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(FuzzReplay, EveryCorpusFileRunsCleanly) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kCorpus / GetParam().name))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no seeds in " << (kCorpus / GetParam().name);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        EXPECT_EQ(
            GetParam().entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Harnesses, FuzzReplay, ::testing::ValuesIn(kHarnesses), NameOf);

// A corpus folder without a harness would be replayed by nothing.
TEST(FuzzCorpus, EveryFolderBelongsToAHarness) {
    for (const auto& entry : fs::directory_iterator(kCorpus)) {
        std::string name = entry.path().filename().string();
        EXPECT_TRUE(std::any_of(std::begin(kHarnesses), std::end(kHarnesses),
                                [&](const Harness& h) { return name == h.name; }))
            << name;
    }
}
