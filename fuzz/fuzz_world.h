#pragma once
// What the harnesses that need more than a function share, made at the first input: the one
// world (in the replay test every harness runs in one process, and a process has one current
// world) and a scratch folder, with a file for code that reads only files.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/loop/world.h"

namespace fuzz {

inline engine::World& World() {
    static engine::World* world = new engine::World();  // never destroyed: inputs run to the end
    return *world;
}

// A folder of the process's own in the temporary folder, removed when the process exits.
inline const std::filesystem::path& ScratchFolder() {
    struct Scratch {
        std::filesystem::path folder;
        Scratch() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "tamblin-fuzz-XXXXXX").string();
            if (!mkdtemp(pattern.data())) std::abort();
            folder = pattern;
        }
        ~Scratch() {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    };
    static Scratch scratch;
    return scratch.folder;
}

// A file in the scratch folder holding the bytes given; the same file for every input.
inline const std::filesystem::path& WriteScratch(const std::uint8_t* data, std::size_t size,
                                                 const std::string& extension) {
    static std::filesystem::path file;
    file = ScratchFolder() / ("input" + extension);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fuzz
