#include "activities/coding/coding/challenge.h"

#include <fmt/format.h>

#include "activities/coding/flow/activities.h"
#include "activities/coding/flow/selected_info.h"
#include "activities/coding/progress/configs.h"
#include "activities/coding/progress/progress.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_shortcuts.h"

namespace Game::Levels::Activities::VorboCoding {

using Core::Util::GDebug::GDebug;

void Coding::AssetReferencesHolder::SetActivities(Activities::Selection* selection,
                                                  Activities::Coding* coding) {
    selectionActivity = selection;
    codingActivity = coding;
}

LevelsOrderConfig* Coding::AssetReferencesHolder::LevelsOrder() const {
    return selectionActivity ? selectionActivity->LevelsOrder() : nullptr;
}
BoardElementsConfig* Coding::AssetReferencesHolder::BoardElements() const {
    return selectionActivity ? selectionActivity->BoardElements() : nullptr;
}
UiWindowsConfig* Coding::AssetReferencesHolder::UiWindows() const {
    return selectionActivity ? selectionActivity->UiWindows() : nullptr;
}
GameSettingsConfig* Coding::AssetReferencesHolder::GameSettings() const {
    return selectionActivity ? selectionActivity->GameSettings() : nullptr;
}

void Coding::DirectionalLightAdjuster::RotateTo(const engine::Vector3& angle, float duration) {
    if (rotateTween) rotateTween->Kill();
    rotateTween.reset();
    if (!directionalLight) return;
    if (duration <= 0) {
        directionalLight->transform()->SetEulerAngles(angle);
        return;
    }
    rotateTween = engine::TweenRotate(directionalLight->transform(), angle, duration);
}

void Coding::DirectionalLightAdjuster::SetCodingMode(GameMode mode) {
    RotateTo(mode == GameMode::Coding ? codingModeAngle : runModeAngle, 1.0f);
}

void Coding::DirectionalLightAdjuster::SetSelection() {
    RotateTo(characterSelectionAngle, 0);
}

void Coding::DirectionalLightAdjuster::SetLevelCompleted() {
    RotateTo(levelCompletedAngle, 0);
}

void Coding::DirectionalLightAdjuster::OnDestroy() {
    if (rotateTween) rotateTween->Kill();
    rotateTween.reset();
}

namespace Coding {

void CodingChallengeView::SetBoard(Board* value) {
    board = value;
}

void CodingChallengeView::OnCreated(CharacterView* hero) {
    characterView = hero;
    if (!hero) return;
    hero->transform()->SetParent(transform());
    const engine::Vector3 euler = hero->transform()->eulerAngles();
    hero->transform()->SetEulerAngles({euler.x, 180, euler.z});
    if (initialPosition) hero->transform()->SetPosition(initialPosition->position());
}

namespace Factories {

CodingChallengeView* ChallengeViewFactory::Create() {
    engine::SceneObject* tpl =
        challengePrefabProvider ? challengePrefabProvider->GetNextChallenge() : nullptr;
    if (!tpl || !root || !container) return nullptr;
    engine::SceneObject* made = container->InstantiateTemplate(tpl, root->transform());
    made->transform()->SetPosition(root->transform()->position());
    made->transform()->SetRotation(engine::Quaternion::identity());
    made->transform()->SetParent(root->transform());
    auto* view = made->GetComponent<CodingChallengeView>();
    if (!view) {
        GDebug::LogError("[ChallengeViewFactory] The challenge " + tpl->name() +
                         " has no challenge view");
        engine::Object::Destroy(made);
    }
    return view;
}

CharacterView* CharacterViewFactory::Create() {
    engine::SceneObject* tpl = prefabsProvider ? prefabsProvider->GetCharacter() : nullptr;
    if (!tpl || !container) {
        GDebug::LogError("[CharacterViewFactory] No hero template for the current hero");
        return nullptr;
    }
    auto* hero = container->InstantiateTemplateForComponent<CharacterView>(tpl);
    hero->Init();
    return hero;
}

}  // namespace Factories
}  // namespace Coding

void ChallengeController::PrepareChallenge() {
    if (lightAdjuster) lightAdjuster->SetCodingMode(GameMode::Coding);
    if (auto* view = challengeViewProvider ? challengeViewProvider->Challenge() : nullptr)
        view->OnLoadingCompleted();
}

void ChallengeController::OnExit() {
    if (auto* view = challengeViewProvider ? challengeViewProvider->Challenge() : nullptr)
        view->OnExit();
}

}  // namespace Game::Levels::Activities::VorboCoding

namespace vc = Game::Levels::Activities::VorboCoding;

ENGINE_REGISTER(vc::Coding::AssetReferencesHolder, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.AssetReferencesHolder",
                t.Field("selectionActivity", &vc::Coding::AssetReferencesHolder::selectionActivity);
                t.Field("codingActivity", &vc::Coding::AssetReferencesHolder::codingActivity))
ENGINE_REGISTER(vc::Coding::DirectionalLightAdjuster, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.DirectionalLightAdjuster",
                t.Field("directionalLight",
                        &vc::Coding::DirectionalLightAdjuster::directionalLight);
                t.Field("characterSelectionAngle",
                        &vc::Coding::DirectionalLightAdjuster::characterSelectionAngle);
                t.Field("codingModeAngle", &vc::Coding::DirectionalLightAdjuster::codingModeAngle);
                t.Field("runModeAngle", &vc::Coding::DirectionalLightAdjuster::runModeAngle);
                t.Field("levelCompletedAngle",
                        &vc::Coding::DirectionalLightAdjuster::levelCompletedAngle))
ENGINE_REGISTER(vc::Coding::CodingChallengeView, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.CodingChallengeView",
                t.Field("Board", &vc::Coding::CodingChallengeView::board);
                t.Field("CameraTopView", &vc::Coding::CodingChallengeView::cameraTopView);
                t.Field("CameraDownView", &vc::Coding::CodingChallengeView::cameraDownView);
                t.Field("Hints", &vc::Coding::CodingChallengeView::hints);
                t.Field("BoardSize", &vc::Coding::CodingChallengeView::boardSize);
                t.Field("MinArrowsAmountForHint",
                        &vc::Coding::CodingChallengeView::minArrowsAmountForHint);
                t.Field("LockedArrows", &vc::Coding::CodingChallengeView::lockedArrows);
                t.Field("InteractiveTilesController",
                        &vc::Coding::CodingChallengeView::interactiveTilesController);
                t.Field("BackgroundRoot", &vc::Coding::CodingChallengeView::backgroundRoot);
                t.Field("InitialPosition", &vc::Coding::CodingChallengeView::initialPosition);
                t.Field("particlesController",
                        &vc::Coding::CodingChallengeView::particlesController))
ENGINE_REGISTER(vc::Coding::ChallengeViewRoot, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.ChallengeViewRoot")
ENGINE_REGISTER(vc::Coding::CelebrationParticlesController,
                Game::Levels::MiniGames::CelebrationParticlesController,
                "Game.Levels.Activities.VorboCoding.Coding.CelebrationParticlesController")
ENGINE_REGISTER(vc::Coding::Factories::ChallengeViewFactory, void,
                "Game.Levels.Activities.VorboCoding.Coding.Factories.ChallengeViewFactory",
                t.Inject("challengePrefabProvider",
                         &vc::Coding::Factories::ChallengeViewFactory::challengePrefabProvider);
                t.Inject("root", &vc::Coding::Factories::ChallengeViewFactory::root);
                t.Inject("container", &vc::Coding::Factories::ChallengeViewFactory::container))
ENGINE_REGISTER(vc::Coding::Factories::CharacterViewFactory, void,
                "Game.Levels.Activities.VorboCoding.Coding.Factories.CharacterViewFactory",
                t.Inject("prefabsProvider",
                         &vc::Coding::Factories::CharacterViewFactory::prefabsProvider);
                t.Inject("container", &vc::Coding::Factories::CharacterViewFactory::container))
ENGINE_REGISTER(vc::ChallengeViewHolder, void,
                "Game.Levels.Activities.VorboCoding.ChallengeViewHolder",
                t.Interface<vc::IChallengeViewProvider>();
                t.Interface<vc::IChallengeViewSetter>())
ENGINE_REGISTER(vc::ChallengeController, void,
                "Game.Levels.Activities.VorboCoding.ChallengeController",
                t.Inject("challengeViewProvider", &vc::ChallengeController::challengeViewProvider);
                t.InjectOptional("lightAdjuster", &vc::ChallengeController::lightAdjuster))
ENGINE_REGISTER(vc::Cameras::TargetGroupWithoutCharacters,
                Game::Levels::MiniGames::TargetGroupWithoutCharacters,
                "Game.Levels.Activities.VorboCoding.Cameras.TargetGroupWithoutCharacters")
ENGINE_REGISTER(vc::CodingCameraController, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Cameras.CodingCameraController",
                t.Field("targetGroup", &vc::CodingCameraController::targetGroup))
