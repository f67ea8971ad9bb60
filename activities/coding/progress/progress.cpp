/*
 * Decides which challenge comes next, what a win changes, and what is remembered between sessions.
 * ChallengeProvider turns the holder's numbers, counted from 1, into entries of the level order
 * and its challenges. LevelsUnlocker advances those numbers after a win and leaves a
 * LevelCompletionInfo for the flow to read. The onboarding level stands outside the order: while
 * the saved first-play flag is set, lookups, analytics ids and completion take a separate branch.
 * The saves keep just that flag and the last unlocked level; missing settings fall back to fixed
 * values.
 */
#include "activities/coding/progress/progress.h"

#include <fmt/format.h>

#include "activities/coding/coding/challenge.h"
#include "activities/coding/flow/selected_info.h"
#include "activities/coding/progress/configs.h"
#include "app/analytics/analytics_service.h"
#include "core/services/service_container.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "engine/scene/scene_manager.h"

namespace Game::Levels::Activities::VorboCoding {

using Core::Util::GDebug::GDebug;

namespace {
// These strings are the keys of stored progress. Changing one makes existing players start again
// from the default value.
const std::string kLastUnlocked = std::string(VorboCodingSaves::PREFIX) + "LastUnlockedLevelNumber";
const std::string kFirstPlayTime = std::string(VorboCodingSaves::PREFIX) + "FirstPlayTime";

// Looked up for each event, and possibly null, so the callers test the result before sending.
Tamblin::Analytics::AnalyticsService* Analytics() {
    return Quillmoth::Core::ServiceContainer::GetService<Tamblin::Analytics::AnalyticsService>();
}
}  // namespace

int VorboCodingSaves::LastUnlockedLevelNumber() const {
    // Level 1 is open when nothing has been stored.
    return engine::PlayerPrefs::GetInt(kLastUnlocked, 1);
}
void VorboCodingSaves::SetLastUnlockedLevelNumber(int number) {
    engine::PlayerPrefs::SetInt(kLastUnlocked, number);
}
bool VorboCodingSaves::FirstPlayTime() const {
    // An absent key reads as 1, so a new player starts in the onboarding.
    return engine::PlayerPrefs::GetInt(kFirstPlayTime, 1) > 0;
}
void VorboCodingSaves::SetFirstPlayTime(bool first) {
    engine::PlayerPrefs::SetInt(kFirstPlayTime, first ? 1 : 0);
}

// The id depends on the onboarding flag at the time of the call: level 3 gives "GCoding_L3_start",
// while during onboarding the level number is not used.
void VorboCodingAnalytics::LevelStarted() {
    if (!infoHolder) return;
    const std::string id = infoHolder->FirstPlayTime()
                               ? std::string("GCoding_Onboarding_start")
                               : fmt::format("GCoding_L{}_start", infoHolder->CurrentLevelNumber());
    if (auto* analytics = Analytics()) analytics->Send(id);
}

// Must be called before the first-play flag is cleared or the level number moves on, since both
// shape the id.
void VorboCodingAnalytics::LevelCompleted() {
    if (!infoHolder) return;
    const std::string id =
        infoHolder->FirstPlayTime()
            ? std::string("GCoding_Onboarding_complete")
            : fmt::format("GCoding_L{}_complete", infoHolder->CurrentLevelNumber());
    if (auto* analytics = Analytics()) analytics->Send(id);
}

void VorboCodingAnalytics::GameStarted() {
    if (auto* analytics = Analytics())
        analytics->LogScreenView("stem_coding_minigame",
                                 engine::SceneManager::GetActiveScene().name());
}

void VorboCodingAnalytics::GameExit() {
    if (auto* analytics = Analytics())
        analytics->LogScreenView("playpack_Coding", engine::SceneManager::GetActiveScene().name());
}

// Searches from the front, so the first of two levels with the same id wins. Missing assets end in
// the same error as an unknown id. The result points into the config's vector and must not outlive
// it or a change to that list.
const LevelConfig* ChallengeProvider::GetLevel(const std::string& id) const {
    if (LevelsOrderConfig* order = assets ? assets->LevelsOrder() : nullptr)
        for (const auto& level : order->levels)
            if (level.id == id) return &level;
    GDebug::LogError("<color=red>Level " + id + " does not exist</color>");
    return nullptr;
}

// Takes an index from 0 and gives an empty id when it is out of range or there is no order. It
// logs nothing; the callers choose the message.
std::string ChallengeProvider::LevelIdAt(int levelIndex) const {
    LevelsOrderConfig* order = assets ? assets->LevelsOrder() : nullptr;
    if (!order || levelIndex < 0 || levelIndex >= static_cast<int>(order->levelsOrderIds.size()))
        return {};
    return order->levelsOrderIds[static_cast<std::size_t>(levelIndex)];
}

// Accepts a null level, so a failed GetLevel can be passed straight in. `levelId` is only for the
// message, which shows the challenge counted from 1: index 2 is reported as challenge 3.
const PossibleChallenges* ChallengeProvider::ChallengeOf(const LevelConfig* level,
                                                         int challengeIndex,
                                                         const std::string& levelId) const {
    if (level && challengeIndex >= 0 &&
        challengeIndex < static_cast<int>(level->listOfPossibleChallenges.size()))
        return &level->listOfPossibleChallenges[static_cast<std::size_t>(challengeIndex)];
    GDebug::LogError(fmt::format("[ChallengeProvider] Level {} has no challenge {}",
                                 levelId.empty() ? "(none)" : levelId, challengeIndex + 1));
    return nullptr;
}

// Goes from number to id to level to challenge to template, and gives null as soon as a step
// fails. Despite the name it does not advance anything: it serves the challenge the holder points
// at, and LevelsUnlocker does the moving.
engine::SceneObject* ChallengeProvider::GetNextChallenge() {
    LevelsOrderConfig* order = assets ? assets->LevelsOrder() : nullptr;
    if (!order || !infoHolder) return nullptr;
    const bool onboarding = saves ? saves->FirstPlayTime() : infoHolder->FirstPlayTime();
    // With level number 2 and no onboarding, LevelIdAt(1) gives the second id of the order.
    std::string id =
        onboarding ? order->onboardingLevelId : LevelIdAt(infoHolder->CurrentLevelNumber() - 1);
    if (id.empty()) {
        GDebug::LogError(fmt::format("[ChallengeProvider] No level {} in the order (challenge {})",
                                     infoHolder->CurrentLevelNumber(),
                                     infoHolder->CurrentChallengeNumber()));
        return nullptr;
    }
    const PossibleChallenges* challenge =
        ChallengeOf(GetLevel(id), infoHolder->CurrentChallengeNumber() - 1, id);
    if (!challenge) return nullptr;
    const auto& variants = challenge->challenges;
    if (variants.empty()) {
        GDebug::LogError(fmt::format("[ChallengeProvider] Level {} challenge {} has no template",
                                     id, infoHolder->CurrentChallengeNumber()));
        return nullptr;
    }
    // A single variant is returned without drawing a random number.
    if (variants.size() < 2) return variants.front().get();
    // A new pick on every load: a retried challenge may show another variant.
    const int pick = engine::Random::Range(0, static_cast<int>(variants.size()));
    return variants[static_cast<std::size_t>(pick)].get();
}

int ChallengeProvider::GetLevelsAmount() {
    LevelsOrderConfig* order = assets ? assets->LevelsOrder() : nullptr;
    // Counts the ids in the order, not the level list, so the onboarding level is not included
    // unless it is listed there.
    return order ? static_cast<int>(order->levelsOrderIds.size()) : 0;
}

// Gives 0 for an unknown level, which TryUpdateChallenge then treats as nothing to advance or
// complete.
int ChallengeProvider::GetChallengesAmount(int levelIndex) {
    const std::string id = LevelIdAt(levelIndex);
    if (id.empty()) {
        GDebug::LogError(
            fmt::format("[ChallengeProvider] No level {} in the order", levelIndex + 1));
        return 0;
    }
    const LevelConfig* level = GetLevel(id);
    return level ? static_cast<int>(level->listOfPossibleChallenges.size()) : 0;
}

int ChallengeProvider::GetOnboardingChallengesAmount() {
    LevelsOrderConfig* order = assets ? assets->LevelsOrder() : nullptr;
    if (!order) return 0;
    const LevelConfig* level = GetLevel(order->onboardingLevelId);
    return level ? static_cast<int>(level->listOfPossibleChallenges.size()) : 0;
}

// `levelIndex` is ignored during onboarding, which is why the unlocker can pass -1. A failed
// lookup means no forced screen.
bool ChallengeProvider::ForceCharacterScreen(int levelIndex, int challengeIndex,
                                             bool isOnboarding) {
    LevelsOrderConfig* order = assets ? assets->LevelsOrder() : nullptr;
    if (!order) return false;
    const std::string id = isOnboarding ? order->onboardingLevelId : LevelIdAt(levelIndex);
    const PossibleChallenges* challenge =
        ChallengeOf(id.empty() ? nullptr : GetLevel(id), challengeIndex, id);
    return challenge && challenge->afterCompletionShowCharacterSelectionScreen;
}

// Stores the number of levels as the last unlocked one, opening the whole order once onboarding is
// done. During onboarding it changes nothing, so it takes effect at the first call after the flag
// is cleared.
void LevelsUnlocker::TryUnlockAll() {
    if (!saves || !amounts || saves->FirstPlayTime()) return;
    saves->SetLastUnlockedLevelNumber(amounts->GetLevelsAmount());
}

// Moves to the next challenge, or closes the level and returns true. With 3 challenges, a win on 1
// moves to 2 and a win on 3 resets to 1 and gives true. It uses infoHolder and saves unchecked, so
// the caller must have tested them.
bool LevelsUnlocker::TryUpdateChallenge(int challengesAmount, bool isOnboarding) {
    const int c = infoHolder->CurrentChallengeNumber();
    if (c < challengesAmount) {
        infoHolder->SetCurrentChallengeNumber(c + 1);
        return false;
    }
    // A number above the amount is left alone and does not count as finished; an amount of 0 with
    // challenge 1 ends here.
    if (c != challengesAmount) return false;
    // Sent before the flag is cleared below; otherwise the end of the onboarding would be reported
    // under a numbered level's id.
    if (analytics) analytics->LevelCompleted();
    infoHolder->SetCurrentChallengeNumber(1);
    if (isOnboarding) saves->SetFirstPlayTime(false);
    return true;
}

// Records one won challenge: advances the numbers, updates the unlocked level and publishes the
// outcome. If a dependency is missing it does nothing, and the earlier completion info stays in
// place.
void LevelsUnlocker::UpdateCompletedLevelNumber() {
    if (!infoHolder || !saves || !amounts || !requirements) return;
    if (saves->FirstPlayTime()) {
        // Read before TryUpdateChallenge changes the number. After the last of 3 challenges the
        // index is 2 here but would be 0 afterwards, and the flag of the wrong challenge would be
        // used.
        const bool force =
            requirements->ForceCharacterScreen(-1, infoHolder->CurrentChallengeNumber() - 1, true);
        const bool finished = TryUpdateChallenge(amounts->GetOnboardingChallengesAmount(), true);
        // Finishing the onboarding does not move the level number, so play goes on at the level
        // the holder already has.
        infoHolder->SetLevelCompletionInfo(
            std::make_shared<LevelCompletionInfo>(finished, force, false, false));
        return;
    }
    const int levels = amounts->GetLevelsAmount();
    const int levelIndex = infoHolder->CurrentLevelNumber() - 1;
    const int count = amounts->GetChallengesAmount(levelIndex);
    // As above, this has to use the challenge number from before the update.
    const bool force = requirements->ForceCharacterScreen(
        levelIndex, infoHolder->CurrentChallengeNumber() - 1, false);
    const bool finished = TryUpdateChallenge(count, false);
    bool firstTimeUnlocked = false;
    bool maxLevelReached = false;
    if (finished) {
        // Assumed true until a following level is found, so it stays true after the last level,
        // whose number is then kept.
        maxLevelReached = true;
        if (infoHolder->CurrentLevelNumber() < levels) {
            infoHolder->SetCurrentLevelNumber(infoHolder->CurrentLevelNumber() + 1);
            maxLevelReached = false;
            const int unlocked = saves->LastUnlockedLevelNumber();
            // The level number has already moved on, hence the -1. Finishing level 2 of 5 with 2
            // unlocked gives 2 == 3 - 1, so 3 is stored and the unlock is new. Replaying level 2
            // with 5 unlocked changes nothing.
            if (unlocked == infoHolder->CurrentLevelNumber() - 1) {
                saves->SetLastUnlockedLevelNumber(unlocked + 1);
                firstTimeUnlocked = true;
            }
        }
    }
    // Published last, when the numbers and saves already describe the next challenge.
    infoHolder->SetLevelCompletionInfo(
        std::make_shared<LevelCompletionInfo>(finished, force, firstTimeUnlocked, maxLevelReached));
}

namespace {
GameSettingsConfig* Settings(AssetReferencesHolder* assets) {
    return assets ? assets->GameSettings() : nullptr;
}
}  // namespace

// The asset is read on each call, so a changed setting takes effect at once. The fallback here and
// in the getters below repeats the initial value in GameSettingsConfig; change both together.
float GameSettingsProvider::ResetCharacterPositionDuration() const {
    auto* s = Settings(assets.get());
    return s ? s->resetCharacterPositionDuration : 1.0f;
}
float GameSettingsProvider::CodingTransitionDuration() const {
    auto* s = Settings(assets.get());
    return s ? s->codingTransitionDuration : 1.0f;
}
float GameSettingsProvider::InactionHintDelay() const {
    auto* s = Settings(assets.get());
    return s ? s->inactionHintDelay : 8.0f;
}
float GameSettingsProvider::ChallengeCompletedDelay() const {
    auto* s = Settings(assets.get());
    return s ? s->challengeCompletedDelay : 1.75f;
}
float GameSettingsProvider::ChallengeFailedDelay() const {
    auto* s = Settings(assets.get());
    return s ? s->challengeFailedDelay : 1.75f;
}

}  // namespace Game::Levels::Activities::VorboCoding

namespace vc = Game::Levels::Activities::VorboCoding;

// The Inject lines define what each class can rely on. LevelsUnlocker asks for counts and screen
// requirements through two interfaces, and ChallengeProvider registers both, so the two answers
// come from the same level order.
ENGINE_REGISTER(vc::VorboCodingSaves, void, "Game.Levels.Activities.VorboCoding.VorboCodingSaves")
ENGINE_REGISTER(vc::VorboCodingAnalytics, void,
                "Game.Levels.Activities.VorboCoding.VorboCodingAnalytics",
                t.Inject("infoHolder", &vc::VorboCodingAnalytics::infoHolder))
ENGINE_REGISTER(vc::ChallengeProvider, void, "Game.Levels.Activities.VorboCoding.ChallengeProvider",
                t.Interface<vc::IChallengePrefabProvider>();
                t.Interface<vc::IChallengesAmountProvider>();
                t.Interface<vc::ILevelWindowRequirementsProvider>();
                t.Inject("assets", &vc::ChallengeProvider::assets);
                t.Inject("infoHolder", &vc::ChallengeProvider::infoHolder);
                t.Inject("saves", &vc::ChallengeProvider::saves))
ENGINE_REGISTER(vc::LevelsUnlocker, void, "Game.Levels.Activities.VorboCoding.LevelsUnlocker",
                t.Inject("infoHolder", &vc::LevelsUnlocker::infoHolder);
                t.Inject("saves", &vc::LevelsUnlocker::saves);
                t.Inject("amounts", &vc::LevelsUnlocker::amounts);
                t.Inject("requirements", &vc::LevelsUnlocker::requirements);
                t.Inject("analytics", &vc::LevelsUnlocker::analytics))
ENGINE_REGISTER(vc::GameSettingsProvider, void,
                "Game.Levels.Activities.VorboCoding.GameSettingsProvider",
                t.Interface<vc::IGameSettingsProvider>();
                t.Inject("assets", &vc::GameSettingsProvider::assets))
