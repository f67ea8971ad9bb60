/*
 * Keeps the selection in plain memory behind two interfaces, one to read and one to write, both
 * implemented by SelectedInfoHolder. Windows and flow code can thus share one state without
 * sharing the right to change it. The unlocker advances the numbers and stores a fresh completion
 * info, which the switcher then reads to choose the next screen. Only the onboarding flag comes
 * from the saves.
 */
#pragma once
// The coding game's shared selection: the level and challenge being played, the hero picked,
// and the outcome of the last won challenge.
#include <memory>
#include <utility>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/type_info.h"

namespace Game::Levels::Activities::VorboCoding {

class VorboCodingSaves;

enum class CharacterType { Bunjo = 0, Pibbo = 1, Zinni = 2 };

}  // namespace Game::Levels::Activities::VorboCoding

// Declared next to the enum so that code including this header sees the specialization; the table
// itself is in the source file.
template <>
struct engine::EnumNames<Game::Levels::Activities::VorboCoding::CharacterType> {
    static const std::vector<
        std::pair<Game::Levels::Activities::VorboCoding::CharacterType, const char*>>&
    Get();
};

namespace Game::Levels::Activities::VorboCoding {

// Made by the unlocker after every won challenge; replaced, never edited.
class LevelCompletionInfo {
public:
    LevelCompletionInfo(bool levelIsCompleted, bool forceCharacterSelectionScreen,
                        bool firstTimeUnlocked, bool maxLevelReached)
        : LevelIsCompleted(levelIsCompleted),
          ForceCharacterSelectionScreen(forceCharacterSelectionScreen),
          FirstTimeUnlocked(firstTimeUnlocked),
          MaxLevelReached(maxLevelReached) {}
    // True when the challenge just won was the last of its level or of the onboarding.
    const bool LevelIsCompleted;
    // Taken from the challenge just won, not the next one; it can be true together with
    // LevelIsCompleted.
    const bool ForceCharacterSelectionScreen;
    // True only when this win raised the stored last unlocked level; false during onboarding.
    const bool FirstTimeUnlocked;
    // True when a level was finished and no later one follows in the order; false during
    // onboarding.
    const bool MaxLevelReached;
};

class ISelectedInfoProvider {
public:
    virtual ~ISelectedInfoProvider() = default;
    // Counted from 1, as is the challenge number; the providers subtract 1 to get an index.
    virtual int CurrentLevelNumber() const = 0;
    virtual int CurrentChallengeNumber() const = 0;
    virtual CharacterType CurrentCharacter() const = 0;
    // Null until a first completion info has been set, so callers must test it.
    virtual std::shared_ptr<const LevelCompletionInfo> GetLevelCompletionInfo() const = 0;
    // True while the onboarding level is still to be finished (read from the saves).
    virtual bool FirstPlayTime() const = 0;
};

class ISelectedInfoSetter {
public:
    virtual ~ISelectedInfoSetter() = default;
    // Stores the number as given, with no range check; a number outside the order shows up later
    // as a failed challenge lookup.
    virtual void SetCurrentLevelNumber(int number) = 0;
    virtual void SetCurrentChallengeNumber(int number) = 0;
    virtual void SetCurrentCharacter(CharacterType character) = 0;
    virtual void SetLevelCompletionInfo(std::shared_ptr<const LevelCompletionInfo> info) = 0;
};

class SelectedInfoHolder : public ISelectedInfoProvider, public ISelectedInfoSetter {
    ENGINE_STRUCT(SelectedInfoHolder)
public:
    int CurrentLevelNumber() const override { return currentLevelNumber_; }
    int CurrentChallengeNumber() const override { return currentChallengeNumber_; }
    CharacterType CurrentCharacter() const override { return currentCharacter_; }
    std::shared_ptr<const LevelCompletionInfo> GetLevelCompletionInfo() const override {
        return levelCompletionInfo_;
    }
    bool FirstPlayTime() const override;

    void SetCurrentLevelNumber(int number) override { currentLevelNumber_ = number; }
    void SetCurrentChallengeNumber(int number) override { currentChallengeNumber_ = number; }
    void SetCurrentCharacter(CharacterType character) override { currentCharacter_ = character; }
    void SetLevelCompletionInfo(std::shared_ptr<const LevelCompletionInfo> info) override {
        levelCompletionInfo_ = std::move(info);
    }

private:
    // May be null; FirstPlayTime handles that case.
    std::shared_ptr<VorboCodingSaves> saves;
    // Starts at level 1, challenge 1 in each new holder; these numbers are not written to the
    // saves.
    int currentLevelNumber_ = 1;
    int currentChallengeNumber_ = 1;
    CharacterType currentCharacter_ = CharacterType::Bunjo;
    // Shared and const: a reader that keeps the pointer still sees the old outcome after a
    // replacement.
    std::shared_ptr<const LevelCompletionInfo> levelCompletionInfo_;
};

}  // namespace Game::Levels::Activities::VorboCoding
