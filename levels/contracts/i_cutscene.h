#pragma once
// A cutscene as the registry sees it: its configuration, play and stop, and the two reports it
// gives, its end (with its configuration) and each signal its timeline emits.
#include <string>

#include "core/events/delegate.h"

namespace Game::Levels::Internal::Systems::Cutscenes::Interfaces {

class ICutsceneConfig {
public:
    virtual ~ICutsceneConfig() = default;
    // Unique per level: the registry's key.
    virtual std::string Id() const = 0;
    // Lock the level interaction system while it plays.
    virtual bool LockInput() const = 0;
};

using CutsceneDelegate = Quillmoth::Core::Delegate<ICutsceneConfig*>;
using OnSignalEmmitedDelegate = Quillmoth::Core::Delegate<ICutsceneConfig*, const std::string&>;

class ICutscene {
public:
    virtual ~ICutscene() = default;
    virtual ICutsceneConfig* Config() const = 0;
    virtual void AddOnCutsceneEndEvent(CutsceneDelegate handler) = 0;
    virtual void RemoveOnCutsceneEndEvent(const CutsceneDelegate& handler) = 0;
    virtual void AddOnSignalEmmitedEvent(OnSignalEmmitedDelegate handler) = 0;
    virtual void RemoveOnSignalEmmitedEvent(const OnSignalEmmitedDelegate& handler) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace Game::Levels::Internal::Systems::Cutscenes::Interfaces
