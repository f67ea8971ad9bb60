/*
 * Both components go through the same two helpers: Start binds the cameras once, and StartCutscene
 * plays the director whenever it is called. A director assigned after Start is therefore not bound
 * here, so SetDirector belongs before it. Neither class subscribes to the director's events; the
 * portal arrival's completion runs when something calls its registered methods.
 */
#include "levels/cutscenes/stand_alone_cutscenes.h"

#include "engine/animation/playable_director.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "levels/cutscenes/cutscene_utils.h"

namespace Game::Levels::Internal::Systems::Cutscenes {

namespace {

// Without a main camera the binding call is still made, with a null brain.
void BindToMainCamera(engine::PlayableDirector* director) {
    engine::Camera* main = engine::Camera::main();
    CutsceneUtils::BindCameraTracks(director,
                                    main ? main->GetComponent<engine::CameraBrain>() : nullptr);
}

// The owner is read only for its name in the error message, which is why the callers pass their
// scene object.
void PlayDirector(engine::PlayableDirector* director, const engine::Object* owner) {
    if (!director) {
        engine::Debug::LogError("[StartCutscene] " + owner->name() + " has no director");
        return;
    }
    director->Play();
}

}  // namespace

void CutsceneLevelFlyOver::Start() {
    BindToMainCamera(_director.get());
}

void CutsceneLevelFlyOver::StartCutscene() {
    PlayDirector(_director.get(), sceneObject());
}

void CutsceneLevelFlyOver::SetDirector(engine::PlayableDirector* director) {
    _director = director;
}

void CutscenePortalArrival::Start() {
    BindToMainCamera(_director.get());
}

void CutscenePortalArrival::StartCutscene() {
    PlayDirector(_director.get(), sceneObject());
}

void CutscenePortalArrival::OnCutscenePlay(engine::PlayableDirector*) {
    engine::Debug::Log("OnCutscenePlay");
}

// The argument is not read; the flag alone decides, and it is true unless content or
// SetDisableOnStop changes it.
void CutscenePortalArrival::OnCutsceneComplete(engine::PlayableDirector*) {
    if (_disableOnStop) sceneObject()->SetActive(false);
}

// A completion entry without parameters, for callers that have no director to pass; it hands on
// the stored one, which may be null since the callee ignores it.
void CutscenePortalArrival::CutsceneComplete() {
    engine::Debug::Log("CutsceneComplete");
    OnCutsceneComplete(_director.get());
}

void CutscenePortalArrival::SetDirector(engine::PlayableDirector* director) {
    _director = director;
}

ENGINE_REGISTER(CutsceneLevelFlyOver, engine::GameBehaviour,
                "Game.Levels.Internal.Systems.Cutscenes.CutsceneLevelFlyOver",
                t.Field("_director", &CutsceneLevelFlyOver::_director);
                t.Method("StartCutscene", &CutsceneLevelFlyOver::StartCutscene))

ENGINE_REGISTER(CutscenePortalArrival, engine::GameBehaviour,
                "Game.Levels.Internal.Systems.Cutscenes.CutscenePortalArrival",
                t.Field("_director", &CutscenePortalArrival::_director);
                t.Field("_disableOnStop", &CutscenePortalArrival::_disableOnStop);
                t.Method("StartCutscene", &CutscenePortalArrival::StartCutscene);
                t.Method("OnCutscenePlay", &CutscenePortalArrival::OnCutscenePlay);
                t.Method("OnCutsceneComplete", &CutscenePortalArrival::OnCutsceneComplete);
                t.Method("CutsceneComplete", &CutscenePortalArrival::CutsceneComplete))

}  // namespace Game::Levels::Internal::Systems::Cutscenes
