#pragma once
// Start-up hooks: plain functions that game code declares at namespace scope and the host runs at
// two points of a run, before the first scene loads and once it has loaded.
//
//     void InitializeGameLoader();
//     ENGINE_RUNTIME_INITIALIZE(BeforeSceneLoad, InitializeGameLoader)
//
// Hooks register from static initialisers, like registered types, so nothing has to list them.
// They run in registration order: the order of declaration within one source file, and across
// the files of one library the order their static initialisers run (the link order; do not
// depend on it). A hook that throws is logged as an exception and the hooks after it still run.
#include <string>
#include <vector>

#include "engine/core/type_info.h"

namespace engine {

class RuntimeInitialize {
public:
    enum class When { BeforeSceneLoad, AfterSceneLoad };
    using Hook = void (*)();

    // Adds `hook` at the end of the hooks of `when`; `name` is for diagnostics. Returns true so
    // it can initialise a static.
    static bool Register(When when, Hook hook, std::string name);

    // Runs every hook of `when`, in registration order, each guarded. Every call runs them all:
    // the host calls each point once per run.
    static void Run(When when);

    // The names of the hooks of `when`, in the order Run calls them.
    static std::vector<std::string> Names(When when);
};

}  // namespace engine

#define ENGINE_RUNTIME_INITIALIZE(Point, Function)                                                 \
    [[maybe_unused]] static const bool ENGINE_CONCAT(engine_runtime_initialize_, __LINE__) =       \
        ::engine::RuntimeInitialize::Register(::engine::RuntimeInitialize::When::Point, &Function, \
                                              #Function);
