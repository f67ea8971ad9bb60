#include "engine/app/runtime_initialize.h"

#include <stdexcept>
#include <utility>

#include "engine/log/log.h"

namespace engine {

namespace {

struct Entry {
    RuntimeInitialize::When when;
    RuntimeInitialize::Hook hook;
    std::string name;
};

// Built on first use: registrations come from static initialisers of other files.
std::vector<Entry>& Hooks() {
    static std::vector<Entry> hooks;
    return hooks;
}

}  // namespace

bool RuntimeInitialize::Register(When when, Hook hook, std::string name) {
    if (hook) Hooks().push_back({when, hook, std::move(name)});
    return true;
}

void RuntimeInitialize::Run(When when) {
    // A copy: a hook may load code that registers more hooks; those wait for the next run.
    std::vector<Entry> hooks = Hooks();
    for (const auto& entry : hooks) {
        if (entry.when != when) continue;
        try {
            entry.hook();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException(std::runtime_error("start-up hook " + entry.name +
                                                   " threw something that is not an exception"));
        }
    }
}

std::vector<std::string> RuntimeInitialize::Names(When when) {
    std::vector<std::string> names;
    for (const auto& entry : Hooks())
        if (entry.when == when) names.push_back(entry.name);
    return names;
}

}  // namespace engine
