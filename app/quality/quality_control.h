#pragma once
// Adaptive graphics quality: picks Low, Medium or High for the device, then follows the frame
// rate, one level up for a device that keeps up and one down for one that struggles, until the
// rate has settled and the choice is locked for good. Level and lock persist in the player
// preferences, so later runs start where this one ended. Made by the after-load start-up hook;
// it overrides the level the start-up sequence chose from the device memory.
#include <optional>
#include <string>
#include <string_view>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Quillmoth::Core {

class QualityControl : public engine::GameBehaviour {
    ENGINE_OBJECT(QualityControl, engine::GameBehaviour)
public:
    // Each value is also the engine quality level that is set.
    enum class QualityLevels { Low = 0, Medium = 1, High = 2 };

    static constexpr int switchThreshold = 60;
    static constexpr int highTargetFPS = 45;
    static constexpr int lowTargetFPS = 25;
    static constexpr int lockInFrameTarget = 600;
    static constexpr float timeBetweenGarbageCollections = 30.0f;

    // The level in force in the current world (High until a controller picks one).
    static QualityLevels QualityLevel();
    // Seconds left before the periodic collection, per world.
    static float timeToNextGarbage();
    static void SetTimeToNextGarbage(float seconds);

    // The after-load hook: a new object "QualityControl" carrying the controller.
    static void Create();
    static bool CanShowParticles() { return QualityLevel() > QualityLevels::Low; }

    void SetLowQuality() { SetQuality(QualityLevels::Low); }
    void SetMediumQuality() { SetQuality(QualityLevels::Medium); }
    void SetHighQuality() { SetQuality(QualityLevels::High); }

    // Shortens the countdown of the garbage-collection routine to at most 3 seconds.
    static void ForceGarbageCollection(const std::string& msg);
    static void ForceGarbageCollectionImmediate(const std::string& msg);
    void DidReceiveMemoryWarning(const std::string& msg);

    // The periodic collection; nothing in the app starts it.
    engine::Routine GarbageCollectionCountdown();

    // The platform level read from the operating-system text: up to three characters after the
    // first "-", blanks around the digits allowed. Nothing when they hold no number.
    static std::optional<int> OsVersion(std::string_view operatingSystem);

    float deltaTime() const { return deltaTime_; }
    int frameScore() const { return frameScore_; }
    int stableFrames() const { return stableFrames_; }
    bool lockQuality() const { return lockQuality_; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Shared;  // the world system
    static Shared& State();

    void PickFirstLevel();
    void SetQuality(QualityLevels level);
    void Adapt();
    static void LogRenderPipelines();
    engine::Routine MemoryCleanup();

    float deltaTime_ = 0.0f;
    int frameScore_ = 0;
    int stableFrames_ = 0;
    bool lockQuality_ = false;
};

}  // namespace Quillmoth::Core
