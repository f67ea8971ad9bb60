#pragma once
// What the board's play shares: the game mode (coding, the transition, the run), the walking
// hero's per-tile progress, the inaction timer that tries a hint every so often while the child
// builds the program, and the taps on the board that reach its parts and the waiting hero.
#include <memory>

#include "engine/content/field_codec.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Camera;
}
namespace Game::Interaction::Touch {
class ITouchInputService;
class TouchInfo;
}  // namespace Game::Interaction::Touch
namespace Game::Levels::MiniGames {
class IWindowsProvider;
}

namespace Game::Levels::Activities::VorboCoding {

enum class GameMode { Coding = 0, Transition = 1, Run = 2 };

class IDirectionCommandsProvider;
class IGameSettingsProvider;

class IGameModeProvider {
public:
    virtual ~IGameModeProvider() = default;
    virtual GameMode CurrentMode() const = 0;
    engine::Event<GameMode> OnModeUpdated;
};

class IGameModeSetter {
public:
    virtual ~IGameModeSetter() = default;
    // Sets the mode, then tells of it.
    virtual void Update(GameMode mode) = 0;
};

class InGameModeController : public IGameModeProvider, public IGameModeSetter {
    ENGINE_STRUCT(InGameModeController)
public:
    GameMode CurrentMode() const override { return mode_; }
    void Update(GameMode mode) override {
        mode_ = mode;
        OnModeUpdated.Invoke(mode);
    }

private:
    GameMode mode_ = GameMode::Coding;
};

class ICharacterProgressListener {
public:
    virtual ~ICharacterProgressListener() = default;
    engine::Event<> OnMoveSucceed;
    engine::Event<> OnMoveFailed;
};

class ICharacterProgressInvoker {
public:
    virtual ~ICharacterProgressInvoker() = default;
    virtual void MoveToNextTile(bool isFailed) = 0;
};

class CharacterProgressListener : public ICharacterProgressListener,
                                  public ICharacterProgressInvoker {
    ENGINE_STRUCT(CharacterProgressListener)
public:
    void MoveToNextTile(bool isFailed) override {
        (isFailed ? OnMoveFailed : OnMoveSucceed).Invoke();
    }
};

namespace Coding {

// Tries a hint every inaction delay while the child builds the program; `OnFinished` after a
// hint was shown. The editor's palette and finger show it; without them only the event tells.
class PlayerInactionController : public engine::GameBehaviour {
    ENGINE_OBJECT(PlayerInactionController, engine::GameBehaviour)
public:
    engine::Event<> OnFinished;

    void Start() override;
    void OnDestroy() override;
    void RestartTimer();
    void StopTimer();
    // An arrow picked up holds the hints; released, a full new delay starts.
    void OnArrowHeld(bool held);
    bool IsTiming() const { return static_cast<bool>(timer_); }

private:
    void TryHint();
    void ListenToTheEditor();

    std::shared_ptr<IGameModeProvider> modeProvider;
    std::shared_ptr<IDirectionCommandsProvider> commandsProvider;
    std::shared_ptr<MiniGames::IWindowsProvider> windowsProvider;
    std::shared_ptr<IGameSettingsProvider> gameSettings;
    engine::SequencePtr timer_;
    engine::Subscription commandsUpdated_, arrowHeld_;
};

// Taps on the board in coding mode reach the tap listener of the object hit.
class PlayerCodingInput : public engine::GameBehaviour {
    ENGINE_OBJECT(PlayerCodingInput, engine::GameBehaviour)
public:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTap(Game::Interaction::Touch::TouchInfo& touch);

    std::shared_ptr<Game::Interaction::Touch::ITouchInputService> inputService;
    std::shared_ptr<IGameModeProvider> modeProvider;
    int targetMask = ~0;
    float distance = 50;
    engine::Ref<engine::Camera> cam;
    bool subscribed_ = false;
};

}  // namespace Coding
}  // namespace Game::Levels::Activities::VorboCoding

template <>
struct engine::EnumNames<Game::Levels::Activities::VorboCoding::GameMode> {
    static const std::vector<
        std::pair<Game::Levels::Activities::VorboCoding::GameMode, const char*>>&
    Get();
};
