/*
 * Records engine log entries for a test to query and loads scenes by stepping a simulated world.
 * LogCapture appends each entry its listener receives, and its queries scan that list from the
 * start. Both scene loaders begin an asynchronous load, then run frames until it is done or five
 * simulated seconds have passed.
 */
#include "tests/kit/world_test.h"

#include <filesystem>

#include "engine/content/content_library.h"

namespace testkit {

LogCapture::LogCapture() {
    // The listener holds `this`, so it has to be removed before the object goes away; the deleted
    // copy operations keep one id from being removed twice.
    id_ = engine::Debug::AddListener([this](const engine::LogEntry& e) { entries_.push_back(e); });
}
LogCapture::~LogCapture() {
    engine::Debug::RemoveListener(id_);
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.message);
    return out;
}

std::vector<std::string> LogCapture::Messages(engine::LogType type) const {
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (e.type == type) out.push_back(e.message);
    return out;
}

bool LogCapture::Has(const std::string& text) const {
    for (auto& e : entries_)
        if (e.message == text) return true;
    return false;
}

bool LogCapture::Has(engine::LogType type, const std::string& text) const {
    // Type and text must match on the same entry.
    for (auto& e : entries_)
        if (e.type == type && e.message == text) return true;
    return false;
}

bool LogCapture::Matches(const std::string& pattern) const {
    // An ill-formed pattern throws std::regex_error here, before any entry is looked at.
    std::regex re(pattern);
    for (auto& e : entries_)
        if (std::regex_search(e.message, re)) return true;
    return false;
}

int LogCapture::Count(engine::LogType type) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.type == type) n++;
    return n;
}

std::string LogCapture::Dump() const {
    std::string s;
    for (auto& e : entries_)
        s += "[" + std::string(engine::LogTypeName(e.type)) + "] " + e.message + "\n";
    return s;
}

engine::Scene WorldTest::LoadScene(const std::string& name,
                                   std::function<void(engine::Scene)> build,
                                   engine::LoadSceneMode mode) {
    // Registered before the load, which finds the scene by this name.
    world.RegisterScene(name, std::move(build));
    auto op = world.LoadSceneAsync(name, mode);
    if (!op) return {};
    world.RunUntil([&] { return op->isDone(); }, 5.0, kFrame);
    return op->scene();
}

void WorldTest::MountContent(const std::string& relativeDir) {
    engine::Content::Mount(std::filesystem::path(TAMBLIN_SOURCE_DIR) / relativeDir);
}

engine::Scene WorldTest::LoadContentScene(const std::string& name, engine::LoadSceneMode mode) {
    auto op = world.LoadSceneAsync(name, mode);
    if (!op) return {};
    world.RunUntil([&] { return op->isDone(); }, 5.0, kFrame);
    // A load that does not report success gives a default-constructed scene.
    return op->succeeded() ? op->scene() : engine::Scene();
}

}  // namespace testkit
