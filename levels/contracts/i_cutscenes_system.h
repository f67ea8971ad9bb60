#pragma once
// The registry of the cutscenes playing now, by configuration id; disposing it stops them all.
#include <string>

#include "core/services/system.h"
#include "levels/contracts/i_cutscene.h"

namespace Game::Levels::Internal::Systems::Cutscenes::Interfaces {

class ICutscenesSystem : public Core::Systems::Interfaces::ISystem {
public:
    // Raises the start event, registers the cutscene and plays it. An id already registered:
    // std::invalid_argument before the start event; that cutscene is not played.
    virtual void Play(ICutscene* cutscene) = 0;
    // Stops the registered cutscene; its end arrives through its end report. An unknown id is
    // an error logged.
    virtual void Stop(const std::string& cutsceneId) = 0;
    virtual void AddOnCutsceneStartEvent(CutsceneDelegate handler) = 0;
    virtual void RemoveOnCutsceneStartEvent(const CutsceneDelegate& handler) = 0;
    virtual void AddOnCutsceneEndEvent(CutsceneDelegate handler) = 0;
    virtual void RemoveOnCutsceneEndEvent(const CutsceneDelegate& handler) = 0;
    virtual void AddOnCutsceneSignalEvent(OnSignalEmmitedDelegate handler) = 0;
    virtual void RemoveOnCutsceneSignalEvent(const OnSignalEmmitedDelegate& handler) = 0;
};

}  // namespace Game::Levels::Internal::Systems::Cutscenes::Interfaces
