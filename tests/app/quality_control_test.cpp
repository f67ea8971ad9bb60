/*
 * Checks how one controller object chooses, adapts and locks a quality level and how it cleans up
 * memory. On creation it takes the level stored in PlayerPrefs, or works one out from the device
 * model and OS version, then applies it to the engine and stores it. After that, frames of a
 * chosen length raise or lower a score until the level moves or is locked. The preferences outlive
 * a controller, so the tests set preferences, device data and scene before Create, and destroy an
 * old controller before making another.
 */
#include "app/quality/quality_control.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/gc.h"
#include "engine/app/quality_settings.h"
#include "engine/app/runtime_initialize.h"
#include "engine/app/system_info.h"
#include "engine/content/config_asset.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/graphics_settings.h"
#include "tests/kit/world_test.h"

namespace {

using engine::LogType;
using engine::PlayerPrefs;
using Quillmoth::Core::QualityControl;
using Level = QualityControl::QualityLevels;

class QualityControlTest : public testkit::WorldTest {
protected:
    QualityControl* Create() {
        QualityControl::Create();
        auto* go = engine::SceneObject::Find("QualityControl");
        return go ? go->GetComponent<QualityControl>() : nullptr;
    }

    // The active scene gets build index 2, where the controller adapts.
    void EnterLevelScene() {
        world.SetBuildScenes({"SCN_00_Bootstrap", "SCN_LoadingScene", "SCN_Level"});
        LoadScene("SCN_Level", [](engine::Scene) {});
    }
};

TEST_F(QualityControlTest, FirstRunPicksTheLevelFromModelAndOsVersion) {
    struct Case {
        const char* model;
        const char* os;
        Level expected;
    };
    // The model is looked at before the version: AFTMM is Low at API 28 and AFTSS is High at API
    // 19, both against the version rule. For Pixel the number decides: 20 is Low, 21 and 22 are
    // Medium, 23 and 33 are High.
    const Case cases[] = {
        {"AFTMM", "Android OS 9 / API-28 (PS7)", Level::Low},
        {"aftt", "Android OS 11 / API-30", Level::Low},
        {"AFTSS", "Android OS 5 / API-19", Level::High},
        {"Amazon KFAUWI", "Android OS 7.1 / API-25 (N)", Level::Low},
        {"Pixel", "Android OS 10 / API-20 (Q)", Level::Low},
        {"Pixel", "Android OS 10 / API-21 (Q)", Level::Medium},
        {"Pixel", "Android OS 10 / API-22 (Q)", Level::Medium},
        {"Pixel", "Android OS 10 / API-23 (Q)", Level::High},
        {"Pixel", "Android OS 13 / API-33", Level::High},
        // No readable version: the middle level, from which the frame rate decides.
        {"Pixel", "Linux 6.1 64bit", Level::Medium},
        {"Pixel", "Android OS / API-x1", Level::Medium},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " / " + c.os);
        // A level stored by the previous case would win over the device data, so the preferences
        // are emptied first.
        PlayerPrefs::DeleteAll();
        engine::SystemInfo::SetDeviceModel(c.model);
        engine::SystemInfo::SetOperatingSystem(c.os);
        auto* qc = Create();
        ASSERT_NE(qc, nullptr);
        EXPECT_EQ(QualityControl::QualityLevel(), c.expected);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), int(c.expected));
        EXPECT_EQ(PlayerPrefs::GetInt("QualityLevel", -1), int(c.expected));
        engine::Object::DestroyImmediate(qc->sceneObject());
    }
    EXPECT_TRUE(
        log.Has(LogType::Log,
                "Quality Control Device information: OS Android OS 13 / API-33 Device Model "
                "Pixel Devie Name headless"));
    EXPECT_TRUE(log.Has(LogType::Log, "Quality Level set to Medium"));
}

TEST_F(QualityControlTest, StoredLevelWinsOverTheDeviceTable) {
    engine::SystemInfo::SetDeviceModel("AFTMM");  // would be Low
    // 7 is above the highest level, so it is brought down to High and the corrected 2 is written
    // back.
    PlayerPrefs::SetInt("QualityLevel", 7);
    Create();
    EXPECT_EQ(QualityControl::QualityLevel(), Level::High);
    EXPECT_EQ(PlayerPrefs::GetInt("QualityLevel"), 2);
    EXPECT_TRUE(log.Has(LogType::Log, "Quality Level set to High"));
}

TEST_F(QualityControlTest, OsVersionReadsUpToThreeCharactersAfterTheFirstDash) {
    // Up to three characters after the first dash are read and must form a number, with spaces
    // around it allowed: "28 " gives 28, " 7 " gives 7 and "123456" is cut to 123. In "2x" the
    // letter spoils the whole reading instead of leaving 2.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"Android OS 9 / API-28 (PPR1.180610.011)", 28},
        {"Android OS 13 / API-33", 33},  // the text ends before three characters
        {"API- 7 ", 7},
        {"API-123456", 123},
        {"API-", std::nullopt},
        {"No dash here", std::nullopt},
        {"API-2x", std::nullopt},
        {"A-1-2", std::nullopt},  // "1-2" is no number
    };
    for (const auto& [os, expected] : cases)
        EXPECT_EQ(QualityControl::OsVersion(os), expected) << os;
}

TEST_F(QualityControlTest, SteadyFrameRateMovesOneLevelThenLocks) {
    EnterLevelScene();
    PlayerPrefs::SetInt("QualityLevel", 1);
    auto* qc = Create();
    // 50 fps at Medium: one point a frame from the first evaluated frame (the smoothed time
    // starts at 0, which reads as very fast).
    int frames = 0;
    while (QualityControl::QualityLevel() == Level::Medium && frames < 200) {
        Frames(1, 0.02f);
        // Frames before the controller has measured a time are not counted, which keeps this count
        // equal to the score.
        if (qc->deltaTime() > 0) ++frames;
        // Compared only while still at Medium, because the score is set back to 0 when the level
        // changes.
        if (QualityControl::QualityLevel() == Level::Medium) {
            ASSERT_EQ(qc->frameScore(), frames);
        }
    }
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(QualityControl::QualityLevel(), Level::High);
    EXPECT_EQ(qc->frameScore(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("QualityLevel"), 2);

    // At High the score stays 0: settled after 600 frames, and locked for later runs.
    Frames(599, 0.02f);
    // The last of the 600 frames makes the difference: 599 leave the level open, and one more
    // locks it and stores the lock.
    EXPECT_FALSE(qc->lockQuality());
    Frames(1, 0.02f);
    EXPECT_TRUE(qc->lockQuality());
    EXPECT_EQ(PlayerPrefs::GetInt("LockQuality"), 1);
}

TEST_F(QualityControlTest, SlowDeviceDropsToLowAndLocksThere) {
    EnterLevelScene();
    PlayerPrefs::SetInt("QualityLevel", 1);
    auto* qc = Create();
    int frames = 0;
    while (QualityControl::QualityLevel() == Level::Medium && frames < 400) {
        Frames(1, 0.05f);
        ++frames;
    }
    // The first frames read fast and push the score up before it falls 60 points.
    EXPECT_GT(frames, 60);
    // A range and not an exact number: the score first rises while the smoothed time climbs from
    // 0, and those points have to be lost before the 60 that lead down to Low.
    EXPECT_LT(frames, 100);
    EXPECT_EQ(QualityControl::QualityLevel(), Level::Low);
    Frames(600, 0.05f);
    EXPECT_TRUE(qc->lockQuality());
    EXPECT_EQ(QualityControl::QualityLevel(), Level::Low);
}

TEST_F(QualityControlTest, NoAdaptationWhileLockedOrInTheFirstTwoBuildScenes) {
    world.SetBuildScenes({"SCN_00_Bootstrap", "SCN_LoadingScene", "SCN_Level"});
    LoadScene("SCN_LoadingScene", [](engine::Scene) {});
    PlayerPrefs::SetInt("QualityLevel", 1);
    auto* qc = Create();
    // A hundred frames at this speed are enough to move from Medium to High, which takes 60 scored
    // frames, so an unchanged level here means that adaptation is off.
    Frames(100, 0.02f);
    // Zero shows that frame time is not even measured in this scene, whose build index is 1.
    EXPECT_EQ(qc->deltaTime(), 0.0f);
    EXPECT_EQ(QualityControl::QualityLevel(), Level::Medium);
    engine::Object::DestroyImmediate(qc->sceneObject());

    LoadScene("SCN_Level", [](engine::Scene) {});
    // Set before Create so that the new controller starts locked. It still measures frame time but
    // keeps its score at 0.
    PlayerPrefs::SetInt("LockQuality", 1);
    qc = Create();
    Frames(100, 0.02f);
    EXPECT_GT(qc->deltaTime(), 0.0f);
    EXPECT_EQ(qc->frameScore(), 0);
    EXPECT_EQ(QualityControl::QualityLevel(), Level::Medium);
}

TEST_F(QualityControlTest, StartLogsPipelinesAndCleansUpMemory) {
    // Half a megabyte, which accounts for the drop from 24.5 MB before the cleanup to 24 MB after
    // it.
    engine::GC::AddGarbage(512 * 1024);
    Create();
    for (const char* line : {"The default render pipeline is the Built-in Render Pipeline",
                             "No override render pipeline exists for the current quality level",
                             "The active render pipeline is the default render pipeline",
                             "The active render pipeline is the Built-in Render Pipeline",
                             " Memory cleanup starting - GC Total memory 24.5 MB"})
        EXPECT_TRUE(log.Has(LogType::Log, line)) << line << "\n" << log.Dump();
    // The cleanup runs across frames, so its closing line must be missing until some have passed.
    EXPECT_FALSE(log.Has(LogType::Log, " Memory cleanup done - GC Total memory 24 MB"));
    Frames(2);
    EXPECT_TRUE(log.Has(LogType::Log, " Memory cleanup done - GC Total memory 24 MB"))
        << log.Dump();

    auto names = engine::RuntimeInitialize::Names(engine::RuntimeInitialize::When::AfterSceneLoad);
    EXPECT_NE(std::find(names.begin(), names.end(), "Quillmoth::Core::QualityControl::Create"),
              names.end());
}

TEST_F(QualityControlTest, PipelineLogNamesTheAssetsInUse) {
    auto* base = engine::ConfigAsset::CreateInstance<engine::RenderPipelineAsset>();
    base->SetName("Mobile Pipeline");
    auto* low = engine::ConfigAsset::CreateInstance<engine::RenderPipelineAsset>();
    low->SetName("Low Pipeline");
    engine::GraphicsSettings::SetDefaultRenderPipeline(base);
    // Index 0 is Low, the level the AFTMM model leads to. The override shows up in the log only if
    // the level is applied before the pipelines are logged.
    engine::GraphicsSettings::SetRenderPipelineForQualityLevel(0, low);
    engine::SystemInfo::SetDeviceModel("AFTMM");
    Create();
    for (const char* line :
         {"The default render pipeline is defined by Mobile Pipeline",
          "The override render pipeline for the current quality level is defined by Low Pipeline",
          "The active render pipeline is the override render pipeline",
          "The active render pipeline is defined by Low Pipeline"})
        EXPECT_TRUE(log.Has(LogType::Log, line)) << line;
}

TEST_F(QualityControlTest, GarbageCollectionRequestsShortenTheCountdown) {
    auto* qc = Create();
    QualityControl::SetTimeToNextGarbage(30.0f);
    QualityControl::ForceGarbageCollection("unloaded unref memory");
    EXPECT_TRUE(log.Has(LogType::Log,
                        "[GarbageCollector Info] ForceGarbageCollection unloaded unref memory"));
    EXPECT_EQ(QualityControl::timeToNextGarbage(), 3.0f);
    // A request lowers the remaining time to 3 seconds at most: 30 became 3, while 2 is already
    // sooner and stays.
    QualityControl::SetTimeToNextGarbage(2.0f);
    QualityControl::ForceGarbageCollection("again");
    EXPECT_EQ(QualityControl::timeToNextGarbage(), 2.0f) << "never lengthened";
    QualityControl::ForceGarbageCollectionImmediate("now");
    EXPECT_TRUE(
        log.Has(LogType::Log, "[GarbageCollector Info] ForceGarbageCollectionImmediate now"));
    EXPECT_EQ(QualityControl::timeToNextGarbage(), 0.0f);

    // The countdown, which the app never starts, collects once it runs out.
    QualityControl::SetTimeToNextGarbage(2.0f);
    // With 2 seconds left, nothing may be collected after 1.5 seconds, and the collection must
    // have begun after 2.5.
    qc->StartCoroutine(qc->GarbageCollectionCountdown());
    Seconds(1.5);
    EXPECT_FALSE(log.Has(LogType::Log, "[GarbageCollector Info] Collecting garbage..."));
    Seconds(1.0);
    EXPECT_TRUE(log.Has(LogType::Log, "[GarbageCollector Info] Collecting garbage..."));
    EXPECT_TRUE(
        log.Matches("^\\[GarbageCollector Info\\] Unloading Unused Assets at time: [0-9.]+$"));
    // Unloading finishes some frames after it begins, and by then the countdown is back at 30.
    Frames(2);
    EXPECT_TRUE(
        log.Matches("^\\[GarbageCollector Info\\] Completed Unloading assets, took: [0-9.e-]+$"))
        << log.Dump();
    EXPECT_EQ(QualityControl::timeToNextGarbage(), 30.0f);

    // Removes the cleanup line logged at startup, which would otherwise satisfy the last check.
    log.Clear();
    qc->DidReceiveMemoryWarning("low memory");
    EXPECT_TRUE(log.Has(LogType::Log, ""));
    EXPECT_EQ(QualityControl::timeToNextGarbage(), 0.0f);
    EXPECT_TRUE(log.Matches("^ Memory cleanup starting"));
}

}  // namespace
