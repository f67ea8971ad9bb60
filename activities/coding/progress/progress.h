#pragma once
// The coding game's progress: the two saved values, the analytics events, the choice of the
// challenge to load with the level counts, the unlocking and advancing after a won challenge,
// and the game's timings. A configuration that names a missing level, or numbers outside its
// lists, is an error naming the level and the challenge: no challenge is picked and no count is
// read past a list.
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/type_info.h"

namespace engine {
class SceneObject;
}

namespace Game::Levels::Activities::VorboCoding {

namespace Coding {
class AssetReferencesHolder;
class DirectionalLightAdjuster;
}  // namespace Coding
using Coding::AssetReferencesHolder;
using Coding::DirectionalLightAdjuster;
struct LevelConfig;
struct PossibleChallenges;
class SelectedInfoHolder;

class VorboCodingSaves {
    ENGINE_STRUCT(VorboCodingSaves)
public:
    static constexpr const char* PREFIX = "VorboCoding_";
    // Straight from and to the preferences store; 1 when absent.
    int LastUnlockedLevelNumber() const;
    void SetLastUnlockedLevelNumber(int number);
    // Stored as 1 or 0; true when above 0, and when absent.
    bool FirstPlayTime() const;
    void SetFirstPlayTime(bool first);
};

class VorboCodingAnalytics {
    ENGINE_STRUCT(VorboCodingAnalytics)
public:
    void LevelStarted();
    void LevelCompleted();
    void GameStarted();
    void GameExit();

private:
    std::shared_ptr<SelectedInfoHolder> infoHolder;
};

class IChallengePrefabProvider {
public:
    virtual ~IChallengePrefabProvider() = default;
    // The challenge template to load; none, after an error, when the configuration has none.
    virtual engine::SceneObject* GetNextChallenge() = 0;
};

class IChallengesAmountProvider {
public:
    virtual ~IChallengesAmountProvider() = default;
    virtual int GetLevelsAmount() = 0;
    // 0, after an error, for a level that does not exist.
    virtual int GetChallengesAmount(int levelIndex) = 0;
    virtual int GetOnboardingChallengesAmount() = 0;
};

class ILevelWindowRequirementsProvider {
public:
    virtual ~ILevelWindowRequirementsProvider() = default;
    virtual bool ForceCharacterScreen(int levelIndex, int challengeIndex, bool isOnboarding) = 0;
};

class ChallengeProvider : public IChallengePrefabProvider,
                          public IChallengesAmountProvider,
                          public ILevelWindowRequirementsProvider {
    ENGINE_STRUCT(ChallengeProvider)
public:
    engine::SceneObject* GetNextChallenge() override;
    int GetLevelsAmount() override;
    int GetChallengesAmount(int levelIndex) override;
    int GetOnboardingChallengesAmount() override;
    bool ForceCharacterScreen(int levelIndex, int challengeIndex, bool isOnboarding) override;

private:
    // The first level with the id; none, with the red line, when there is none.
    const LevelConfig* GetLevel(const std::string& id) const;
    // The id of level index `levelIndex` of the order; empty when outside it.
    std::string LevelIdAt(int levelIndex) const;
    const PossibleChallenges* ChallengeOf(const LevelConfig* level, int challengeIndex,
                                          const std::string& levelId) const;

    engine::Ref<AssetReferencesHolder> assets;
    std::shared_ptr<SelectedInfoHolder> infoHolder;
    std::shared_ptr<VorboCodingSaves> saves;
};

class LevelsUnlocker {
    ENGINE_STRUCT(LevelsUnlocker)
public:
    // Once the onboarding is over, every level is open.
    void TryUnlockAll();
    // After the prize of the current challenge is collected: advances and records the outcome.
    void UpdateCompletedLevelNumber();

private:
    // Whether the level is finished.
    bool TryUpdateChallenge(int challengesAmount, bool isOnboarding);

    std::shared_ptr<SelectedInfoHolder> infoHolder;
    std::shared_ptr<VorboCodingSaves> saves;
    std::shared_ptr<IChallengesAmountProvider> amounts;
    std::shared_ptr<ILevelWindowRequirementsProvider> requirements;
    std::shared_ptr<VorboCodingAnalytics> analytics;
};

class IGameSettingsProvider {
public:
    virtual ~IGameSettingsProvider() = default;
    virtual float ResetCharacterPositionDuration() const = 0;
    virtual float CodingTransitionDuration() const = 0;
    virtual float InactionHintDelay() const = 0;
    virtual float ChallengeCompletedDelay() const = 0;
    virtual float ChallengeFailedDelay() const = 0;
};

class GameSettingsProvider : public IGameSettingsProvider {
    ENGINE_STRUCT(GameSettingsProvider)
public:
    float ResetCharacterPositionDuration() const override;
    float CodingTransitionDuration() const override;
    float InactionHintDelay() const override;
    float ChallengeCompletedDelay() const override;
    float ChallengeFailedDelay() const override;

private:
    engine::Ref<AssetReferencesHolder> assets;
};

}  // namespace Game::Levels::Activities::VorboCoding
