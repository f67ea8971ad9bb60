#pragma once
// Two timelines that content starts on its own, outside the registry: the level fly-over and
// the portal arrival. When their scene starts they bind their timeline's camera tracks to the
// brain on the engine's main camera; StartCutscene plays the director. The portal arrival's
// other three operations are entry points for the timeline's signals.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class PlayableDirector;
}

namespace Game::Levels::Internal::Systems::Cutscenes {

class CutsceneLevelFlyOver : public engine::GameBehaviour {
    ENGINE_OBJECT(CutsceneLevelFlyOver, engine::GameBehaviour)
public:
    void Start() override;
    void StartCutscene();

    void SetDirector(engine::PlayableDirector* director);

private:
    engine::Ref<engine::PlayableDirector> _director;
};

class CutscenePortalArrival : public engine::GameBehaviour {
    ENGINE_OBJECT(CutscenePortalArrival, engine::GameBehaviour)
public:
    void Start() override;
    void StartCutscene();
    // Writes "OnCutscenePlay".
    void OnCutscenePlay(engine::PlayableDirector* director);
    // Deactivates the object when _disableOnStop is set.
    void OnCutsceneComplete(engine::PlayableDirector* director);
    // Writes "CutsceneComplete", then as OnCutsceneComplete.
    void CutsceneComplete();

    void SetDirector(engine::PlayableDirector* director);
    void SetDisableOnStop(bool value) { _disableOnStop = value; }

private:
    engine::Ref<engine::PlayableDirector> _director;
    bool _disableOnStop = true;
};

}  // namespace Game::Levels::Internal::Systems::Cutscenes
