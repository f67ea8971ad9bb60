#pragma once
// The test kit: a fresh world per test, frame stepping in simulated time, and a capture of the
// engine log with exact-text and pattern checks.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace testkit {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<engine::LogEntry>& entries() const { return entries_; }
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(engine::LogType type) const;
    // Some message so far equals `text` exactly.
    bool Has(const std::string& text) const;
    bool Has(engine::LogType type, const std::string& text) const;
    // Some message so far matches the pattern (ECMAScript, searched anywhere in the line).
    bool Matches(const std::string& pattern) const;
    int Count(engine::LogType type) const;
    void Clear() { entries_.clear(); }
    std::string Dump() const;  // every line, for failure messages

private:
    int id_;
    std::vector<engine::LogEntry> entries_;
};

// Base fixture: `world` is current for the test's whole life.
class WorldTest : public ::testing::Test {
protected:
    engine::World world;
    LogCapture log;

    static constexpr float kFrame = 1.0f / 60.0f;

    void Frames(int n = 1, float dt = kFrame) { world.RunFrames(n, dt); }
    void Seconds(double s, float dt = kFrame) { world.RunSeconds(s, dt); }
    bool RunUntil(const std::function<bool()>& p, double maxSeconds = 10.0) {
        return world.RunUntil(p, maxSeconds, kFrame);
    }
    // Registers a scene built by `build` and loads it (single mode), stepping until it is loaded.
    engine::Scene LoadScene(const std::string& name, std::function<void(engine::Scene)> build,
                            engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    // Mounts a content folder given relative to the source tree (for fixtures under tests/).
    void MountContent(const std::string& relativeDir);
    // Loads a scene of the mounted content (single mode) and steps until it is loaded; an
    // invalid scene when it failed (the log says why).
    engine::Scene LoadContentScene(const std::string& name,
                                   engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    // A new active root object with one component of type T.
    template <class T>
    T* Spawn(const std::string& name = "Test") {
        return engine::SceneObject::Create(name)->AddComponent<T>();
    }
    // The same on an inactive object: set its fields, then activate it to wake it.
    template <class T>
    T* SpawnInactive(const std::string& name = "Test") {
        auto* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
};

}  // namespace testkit
