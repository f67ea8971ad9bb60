/*
 * Declares how the coding game's objects are found and made in the dependency container. Plain
 * classes are bound first, then the components that exist in the scene, then the factories for
 * things created during play. Bindings are only declarations here, so a class may depend on one
 * bound further down. An empty scene reference is logged and skipped, and the rest of the
 * installation goes on. What a class receives is decided by its own registration, not in this
 * function.
 */
#include "activities/coding/flow/vorbo_coding_game_installer.h"

#include "activities/coding/audio/audio_manager.h"
#include "activities/coding/coding/board.h"
#include "activities/coding/coding/challenge.h"
#include "activities/coding/coding/play.h"
#include "activities/coding/coding/program.h"
#include "activities/coding/flow/activities.h"
#include "activities/coding/flow/activities_switcher.h"
#include "activities/coding/flow/selected_info.h"
#include "activities/coding/progress/progress.h"
#include "activities/coding/ui/windows.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/factory.h"

namespace Game::Levels::Activities::VorboCoding {

namespace {
// A scene reference the content left empty: an error naming it, and no binding.
template <class T>
bool Present(const engine::Ref<T>& ref, const char* field) {
    // Tests the reference itself, so an object that has been destroyed also counts as not set.
    if (ref) return true;
    Core::Util::GDebug::GDebug::LogError(
        std::string("[VorboCodingGameInstaller] No scene reference set for ") + field);
    return false;
}
}  // namespace

// Has to be called before InstallBindings, which reads these members. It overwrites all seven, so
// a field left out of `refs` becomes null.
void VorboCodingGameInstaller::SetSceneReferences(const SceneReferences& refs) {
    challengeViewRoot = refs.challengeViewRoot;
    assetReferencesHolder = refs.assetReferencesHolder;
    cameraController = refs.cameraController;
    coroutineProvider = refs.coroutineProvider;
    uiController = refs.uiController;
    lightAdjuster = refs.lightAdjuster;
    audioManager = refs.audioManager;
}

void VorboCodingGameInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    c.Bind<VorboCodingAnalytics>().AsSingle();
    c.Bind<ChallengeController>().AsSingle();
    c.Bind<BoardLoader>().AsSingle();
    c.Bind<LevelsUnlocker>().AsSingle();
    // Bound through its interfaces, with IInitializable the one registered. NonLazy creates it
    // without another class asking for it, which the flow needs in order to start.
    c.BindInterfacesTo<ActivitiesSwitcher>().AsSingle().NonLazy();
    c.BindInterfacesTo<GameSettingsProvider>().AsSingle();
    // One class stands behind three interfaces here: the template lookup, the level and challenge
    // counts, and the forced hero screen rule.
    c.BindInterfacesTo<ChallengeProvider>().AsSingle();
    // Bound as itself too, so a user can inject the concrete holder or just its reading or writing
    // side, and all of them share one selection.
    c.BindInterfacesAndSelfTo<SelectedInfoHolder>().AsSingle();
    c.BindInterfacesTo<ChallengeViewHolder>().AsSingle();
    c.BindInterfacesTo<Coding::BoardElementsPrefabsProvider>().AsSingle();
    c.BindInterfacesTo<Ui::WindowPrefabProvider>().AsSingle();
    c.BindInterfacesAndSelfTo<InGameModeController>().AsSingle();
    c.BindInterfacesAndSelfTo<DirectionCommandsHolder>().AsSingle();
    c.BindInterfacesTo<CharacterProgressListener>().AsSingle();
    c.BindInterfacesTo<PathProvider>().AsSingle();
    // Holds no progress of its own; the values live in the player preferences.
    c.Bind<VorboCodingSaves>().AsSingle();
    // From here on the instances come from the scene, so the container hands out existing
    // components and does not create them. The name passed to Present is only for the error
    // message and should match the field.
    if (Present(challengeViewRoot, "challengeViewRoot"))
        c.Bind<Coding::ChallengeViewRoot>().FromInstance(challengeViewRoot).AsSingle();
    if (Present(assetReferencesHolder, "assetReferencesHolder"))
        c.Bind<Coding::AssetReferencesHolder>()
            .FromInstance(assetReferencesHolder)
            .AsSingle()
            .NonLazy();
    if (Present(cameraController, "cameraController"))
        c.Bind<CodingCameraController>().FromInstance(cameraController).AsSingle();
    // Without this binding the switcher gets no start event, and so never opens level selection by
    // itself.
    if (Present(coroutineProvider, "coroutineProvider"))
        c.Bind<CoroutineProvider>().FromInstance(coroutineProvider).AsSingle();
    if (Present(lightAdjuster, "lightAdjuster"))
        c.Bind<Coding::DirectionalLightAdjuster>().FromInstance(lightAdjuster).AsSingle();
    // Bound by interfaces only: asking for the concrete UiController does not find this binding.
    if (Present(uiController, "uiController"))
        c.BindInterfacesTo<Ui::UiController>().FromInstance(uiController).AsSingle();
    // One component under two contracts: the game's own class and the general mini-game audio
    // interface. Both sit under one check, so they are present or absent together.
    if (Present(audioManager, "audioManager")) {
        c.Bind<Audio::AudioManager>().FromInstance(audioManager).AsSingle().NonLazy();
        c.Bind<MiniGames::IMiniGameAudio>().FromInstance(audioManager.get()).AsSingle();
    }
    // Each line pairs the factory type that users inject with the class that does the creating.
    // BoardLoader uses the first two, for the challenge view and the hero.
    engine::BindFactory<Coding::CodingChallengeView::Factory,
                        Coding::Factories::ChallengeViewFactory>(c);
    engine::BindFactory<Coding::CharacterView::Factory, Coding::Factories::CharacterViewFactory>(c);
    engine::BindFactory<Coding::TileInteractiveComponent::Factory,
                        Coding::TileInteractiveComponentFactory>(c);
    engine::BindFactory<MiniGames::UiWindowFactory, MiniGames::WindowFactory>(c);
}

}  // namespace Game::Levels::Activities::VorboCoding

namespace vc = Game::Levels::Activities::VorboCoding;

// The keys are the names under which content sets the scene references; they also match the names
// reported by Present.
ENGINE_REGISTER(vc::VorboCodingGameInstaller, engine::ComponentInstaller,
                "Game.Levels.Activities.VorboCoding.VorboCodingGameInstaller",
                t.Field("challengeViewRoot", &vc::VorboCodingGameInstaller::challengeViewRoot);
                t.Field("assetReferencesHolder",
                        &vc::VorboCodingGameInstaller::assetReferencesHolder);
                t.Field("cameraController", &vc::VorboCodingGameInstaller::cameraController);
                t.Field("coroutineProvider", &vc::VorboCodingGameInstaller::coroutineProvider);
                t.Field("uiController", &vc::VorboCodingGameInstaller::uiController);
                t.Field("lightAdjuster", &vc::VorboCodingGameInstaller::lightAdjuster);
                t.Field("audioManager", &vc::VorboCodingGameInstaller::audioManager))
