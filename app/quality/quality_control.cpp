/*
 * Chooses a graphics quality level at start, adapts it to the measured frame rate, and handles
 * memory cleanup. Awake takes the stored level or guesses one from the device; afterwards Update
 * smooths the frame time and Adapt turns it into a score that moves the level one step at a time.
 * Once the score has rested at zero long enough, the level is locked and the lock is stored. The
 * level and the garbage timer belong to the current world, so the static functions and the
 * component see the same values.
 */
#include "app/quality/quality_control.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/gc.h"
#include "engine/app/quality_settings.h"
#include "engine/app/runtime_initialize.h"
#include "engine/app/system_info.h"
#include "engine/content/resources.h"
#include "engine/core/ascii.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/loop/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/graphics_settings.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace Quillmoth::Core {

namespace {

constexpr std::string_view kQualityLevelKey = "QualityLevel";
constexpr std::string_view kLockQualityKey = "LockQuality";

// Divides as double before narrowing to float: 157286400 bytes give 150.
float Megabytes(long long bytes) {
    return float(double(bytes) / 1048576.0);
}

}  // namespace

// Held as a system of the world, so another world has its own level and timer, starting from these
// defaults.
struct QualityControl::Shared {
    explicit Shared(engine::World&) {}
    QualityLevels level = QualityLevels::High;
    float timeToNextGarbage = timeBetweenGarbageCollections;
};

QualityControl::Shared& QualityControl::State() {
    return engine::World::Current().GetSystem<Shared>();
}

QualityControl::QualityLevels QualityControl::QualityLevel() {
    return State().level;
}
float QualityControl::timeToNextGarbage() {
    return State().timeToNextGarbage;
}
void QualityControl::SetTimeToNextGarbage(float seconds) {
    State().timeToNextGarbage = seconds;
}

void QualityControl::Create() {
    engine::SceneObject::Create("QualityControl")->AddComponent<QualityControl>();
}

void QualityControl::ForceGarbageCollection(const std::string& msg) {
    engine::Debug::Log("[GarbageCollector Info] ForceGarbageCollection " + msg);
    // Only ever shortens the wait: 50 seconds become 3, while 2 stay 2.
    if (State().timeToNextGarbage > 3.0f) State().timeToNextGarbage = 3.0f;
}

void QualityControl::ForceGarbageCollectionImmediate(const std::string& msg) {
    engine::Debug::Log("[GarbageCollector Info] ForceGarbageCollectionImmediate " + msg);
    // Zero does not collect by itself: GarbageCollectionCountdown acts on it at its next
    // one-second tick.
    State().timeToNextGarbage = 0.0f;
}

void QualityControl::DidReceiveMemoryWarning(const std::string&) {
    engine::Debug::Log("");
    State().timeToNextGarbage = 0.0f;
    StartCoroutine(MemoryCleanup());
}

// Reads the number after the first dash: "Android OS 9 / API-28 (X)" gives "28 ", trimmed to 28. A
// text without a dash gives no version.
std::optional<int> QualityControl::OsVersion(std::string_view operatingSystem) {
    auto dash = operatingSystem.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    // Up to three characters: a text that ends sooner is read as far as it goes.
    auto digits = operatingSystem.substr(dash + 1, 3);
    return engine::Ascii::ParseInt<int>(engine::Ascii::Trim(digits));
}

void QualityControl::Awake() {
    LogRenderPipelines();
    PickFirstLevel();
    engine::Object::DontDestroyOnLoad(sceneObject());
    StartCoroutine(MemoryCleanup());
}

void QualityControl::PickFirstLevel() {
    State().level = QualityLevels::High;
    lockQuality_ = engine::PlayerPrefs::GetInt(kLockQualityKey, 0) > 0;
    const auto& os = engine::SystemInfo::operatingSystem();
    const auto& model = engine::SystemInfo::deviceModel();
    engine::Debug::Log("Quality Control Device information: OS " + os + " Device Model " + model +
                       " Devie Name " + engine::SystemInfo::deviceName());

    // SetQuality writes this key, so a level chosen in an earlier run wins over the device checks
    // below. A stored value other than 0 or 1 leads to High.
    if (engine::PlayerPrefs::HasKey(kQualityLevelKey)) {
        int stored = engine::PlayerPrefs::GetInt(kQualityLevelKey);
        State().level = static_cast<QualityLevels>(stored);
        if (stored == 1)
            SetMediumQuality();
        else if (stored == 0)
            SetLowQuality();
        else
            SetHighQuality();
        return;
    }

    auto version = OsVersion(os);
    auto lowered = engine::Ascii::ToLower(model);
    // The longer model codes must be tested before the plain "aft", which they all contain;
    // otherwise these devices would get High.
    if (lowered.find("aftt") != std::string::npos || lowered.find("aftrs") != std::string::npos ||
        lowered.find("aftm") != std::string::npos)
        SetLowQuality();
    else if (lowered.find("aft") != std::string::npos)
        SetHighQuality();
    else if (model == "Amazon KFAUWI")
        SetLowQuality();
    // An unreadable version says nothing about the device: start in the middle and let the
    // frame rate decide.
    else if (!version)
        SetMediumQuality();
    else if (*version <= 20)
        SetLowQuality();
    else if (*version >= 23)
        SetHighQuality();
    else
        SetMediumQuality();
}

// The numeric value of the level serves as name index, stored preference and engine quality index
// at once, so Low, Medium and High must stay 0, 1 and 2 in all three places.
void QualityControl::SetQuality(QualityLevels level) {
    static constexpr const char* kNames[] = {"Low", "Medium", "High"};
    int index = static_cast<int>(level);
    engine::Debug::Log(fmt::format("Quality Level set to {0}", kNames[index]));
    // A new level starts with a clean score, so frames measured under the old one don't push it
    // further.
    frameScore_ = 0;
    State().level = level;
    engine::PlayerPrefs::SetInt(kQualityLevelKey, index);
    engine::QualitySettings::SetQualityLevel(index, true);
    LogRenderPipelines();
}

void QualityControl::Update() {
    // The first two scenes of the build are left out, so their frame times affect neither the
    // average nor the score.
    if (engine::SceneManager::GetActiveScene().buildIndex() < 2) return;
    // Moves a tenth of the way to the new frame time, so one slow frame counts little: from 0.020
    // a frame of 0.030 gives 0.021, or about 48 fps instead of 33.
    deltaTime_ += (engine::Time::deltaTime() - deltaTime_) * 0.1f;
    Adapt();
}

void QualityControl::Adapt() {
    if (lockQuality_) return;
    float fps = 1.0f / deltaTime_;
    int score;
    // The score rises or falls only while there is a level left to move to. In the other cases it
    // drifts back by one per frame, 5 to 4 or -5 to -4, and ends at 0. High at a high frame rate
    // and Low at a low one therefore count as stable.
    if (fps >= float(highTargetFPS) && QualityLevel() < QualityLevels::High)
        score = frameScore_ + 1;
    else if (fps <= float(lowTargetFPS) && QualityLevel() > QualityLevels::Low)
        score = frameScore_ - 1;
    else if (frameScore_ >= -1 && frameScore_ <= 1)
        score = 0;
    else
        score = frameScore_ > 0 ? frameScore_ - 1 : frameScore_ + 1;

    frameScore_ = score;
    if (score != 0) {
        stableFrames_ = 0;
    } else {
        // Counts successive frames with a zero score, as a nonzero one restarts the count. On
        // reaching lockInFrameTarget the lock is saved, and PickFirstLevel reads it back in later
        // runs, which then skip adapting.
        ++stableFrames_;
        if (stableFrames_ < lockInFrameTarget) return;
        lockQuality_ = true;
        engine::PlayerPrefs::SetInt(kLockQualityKey, 1);
    }
    // Clamped before the switch below, so that the reset to 0 in SetQuality is not overwritten.
    frameScore_ = std::clamp(score, -100, 100);

    if (score >= switchThreshold) {
        if (QualityLevel() == QualityLevels::Medium)
            SetHighQuality();
        else if (QualityLevel() == QualityLevels::Low)
            SetMediumQuality();
    } else if (score <= -switchThreshold) {
        // Goes down one level at a time: from High to Medium, and to Low only after the score has
        // fallen to the threshold again.
        if (QualityLevel() == QualityLevels::Medium)
            SetLowQuality();
        else if (QualityLevel() == QualityLevels::High)
            SetMediumQuality();
    }
}

// A null pipeline stands for the built-in one. SetQuality logs this again after a switch, because
// the override depends on the quality level.
void QualityControl::LogRenderPipelines() {
    auto* defaultPipeline = engine::GraphicsSettings::defaultRenderPipeline();
    auto* overridePipeline = engine::GraphicsSettings::overrideRenderPipeline();
    auto* activePipeline = engine::GraphicsSettings::currentRenderPipeline();
    if (defaultPipeline)
        engine::Debug::Log("The default render pipeline is defined by " + defaultPipeline->name());
    else
        engine::Debug::Log("The default render pipeline is the Built-in Render Pipeline");
    if (overridePipeline)
        engine::Debug::Log(
            "The override render pipeline for the current quality level is defined by " +
            overridePipeline->name());
    else
        engine::Debug::Log("No override render pipeline exists for the current quality level");
    if (defaultPipeline && overridePipeline)
        engine::Debug::Log("The active render pipeline is the override render pipeline");
    else
        engine::Debug::Log("The active render pipeline is the default render pipeline");
    if (activePipeline)
        engine::Debug::Log("The active render pipeline is defined by " + activePipeline->name());
    else
        engine::Debug::Log("The active render pipeline is the Built-in Render Pipeline");
}

engine::Routine QualityControl::MemoryCleanup() {
    engine::Debug::Log(fmt::format(" Memory cleanup starting - GC Total memory {0} MB",
                                   Megabytes(engine::GC::GetTotalMemory(false))));
    // Named: the compiler destroys non-trivial temporaries of a co_await operand twice.
    auto unload = engine::Resources::UnloadUnusedAssetsAsync();
    // The collection waits until unloading has finished, so the second figure shows the effect of
    // both.
    co_await unload;
    engine::GC::Collect();
    engine::Debug::Log(fmt::format(" Memory cleanup done - GC Total memory {0} MB",
                                   Megabytes(engine::GC::GetTotalMemory(false))));
}

engine::Routine QualityControl::GarbageCollectionCountdown() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        // Subtracts first and tests afterwards, so a timer set to 0 collects on this tick and one
        // set to 3 on the third.
        State().timeToNextGarbage -= 1.0f;
        if (State().timeToNextGarbage > 0.0f) continue;
        engine::Debug::Log("[GarbageCollector Info] Collecting garbage...");
        float started = engine::Time::realtimeSinceStartup();
        engine::Debug::Log(
            fmt::format("[GarbageCollector Info] Unloading Unused Assets at time: {0}", started));
        auto unload = engine::Resources::UnloadUnusedAssetsAsync();
        co_await unload;
        engine::Debug::Log(
            fmt::format("[GarbageCollector Info] Completed Unloading assets, took: {0}",
                        engine::Time::realtimeSinceStartup() - started));
        // Restarted only after the unload, so the time spent unloading does not shorten the next
        // interval.
        State().timeToNextGarbage = timeBetweenGarbageCollections;
    }
}

}  // namespace Quillmoth::Core

// Registers Create to run after scene load, so no scene has to contain the object itself.
ENGINE_RUNTIME_INITIALIZE(AfterSceneLoad, Quillmoth::Core::QualityControl::Create)

ENGINE_REGISTER(Quillmoth::Core::QualityControl, engine::GameBehaviour,
                "Quillmoth.Core.QualityControl")
