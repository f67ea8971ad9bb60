/*
 * Builds a whole gravity cubes game out of objects made in code, so that tests can play it frame
 * by frame. Compose makes the ball and level configs first, then the optional scene-placed view,
 * then the screens, provider, cameras and walking robot, and last the activity that is handed
 * them. What it makes is left in the fixture's fields, where tests read it. The order matters:
 * MakeView puts freeBalls into each view, so that config has to exist before a view is made, and
 * later parts take pointers to earlier ones.
 */
#include "tests/activities/gravity_cubes/gravity_cubes_game.h"

#include "core/di/di_context_provider.h"
#include "engine/animation/timeline_asset.h"
#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera_target_group.h"
#include "engine/camera/composer.h"
#include "engine/camera/transposer.h"
#include "engine/content/config_asset.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "interaction/touch/i_touch_input_service.h"

namespace gravitycubestest {

namespace {
// A null parent is allowed and gives an object at the top of the scene, which is how Compose makes
// the scene-placed view.
engine::SceneObject* Child(engine::Transform* parent, const std::string& name) {
    auto* object = engine::SceneObject::Create(name);
    object->transform()->SetParent(parent, false);
    return object;
}

gcb::Tile* MakeTile(engine::Transform* parent, const std::string& name, float x) {
    auto* tile = Child(parent, name)->AddComponent<gcb::Tile>();
    tile->transform()->SetLocalPosition({x, 0, 0});
    return tile;
}
}  // namespace

// The service is bound by its interface type, so the shared fake is cast first. Compose hands the
// same instance to the tutorial, the cameras and the walking robot, so one touch made by a test is
// heard by each of them.
GravityCubesTest::GravityCubesTest() {
    container.Bind<Game::Interaction::Touch::ITouchInputService>()
        .FromInstance(std::static_pointer_cast<Game::Interaction::Touch::ITouchInputService>(touch))
        .AsSingle();
    // Inactive before anything is put under it, so templates stay out of play and only the copies
    // made from them run.
    templates = engine::SceneObject::Create("Templates");
    templates->SetActive(false);
}

// Counts exact matches of the key over the recorded plays; a key that was never played gives 0.
int GravityCubesTest::PlaysOf(const std::string& key) {
    int n = 0;
    for (const auto& play : engine::AudioMiddleware::plays()) n += play.key == key ? 1 : 0;
    return n;
}

// Modes raised before the call are lost, and a second call would record each later mode twice. The
// callback writes into this fixture, and hooks_ is declared after modes, so the subscriptions are
// destroyed before the list they fill.
void GravityCubesTest::RecordModes() {
    hooks_.push_back(
        Modes()->OnModeUpdated.Subscribe([this](gc::GameMode m) { modes.push_back(m); }));
}

// Serves both for the scene-placed view and for level templates. The parts are wired to each other
// here, and the caller gets the pointers so that it need not search for them by name.
ViewParts GravityCubesTest::MakeView(engine::Transform* parent, const std::string& name) {
    ViewParts parts;
    auto* root = Child(parent, name);
    parts.board = Child(root->transform(), "Board")->AddComponent<gcb::Board>();
    parts.start = MakeTile(parts.board->transform(), "Tile_Start", 0);
    parts.middle = MakeTile(parts.board->transform(), "Tile_Middle", 3);
    parts.destination = MakeTile(parts.board->transform(), "Tile_Destination", 6);
    parts.board->SetTiles({parts.start, parts.middle, parts.destination});
    parts.board->SetInitialPosition(parts.start);
    parts.board->SetDestinationPosition(parts.destination);
    auto* launcherObject = Child(root->transform(), "Launcher");
    launcherObject->transform()->SetLocalPosition({0, 0.5f, 0});
    parts.launcher = launcherObject->AddComponent<gcb::LauncherController>();
    // Both roots hang from the launcher, so a ball or robot parented to them moves along with it
    // when it changes tiles.
    auto* ballRoot = Child(launcherObject->transform(), "BallRoot");
    auto* vorboRoot = Child(launcherObject->transform(), "VorboRoot");
    parts.launcher->SetBallRoot(ballRoot->transform());
    parts.launcher->SetVorboRoot(vorboRoot->transform());
    parts.vorbo = Child(root->transform(), "Vorbos")->AddComponent<gcb::VorboController>();
    auto* model = Child(parts.vorbo->transform(), "Bunjo");
    // Only Bunjo gets a model, and it starts hidden.
    model->SetActive(false);
    parts.vorbo->SetVorbos(
        {{gcb::Vorbo::Bunjo, model->transform(), model->AddComponent<engine::Animator>()}});
    parts.vorbo->SetMovementSpeed({{0, 2, 1}});
    parts.view = root->AddComponent<gcl::LevelView>();
    gcl::LevelView::Parts view;
    view.board = parts.board;
    view.launcher = parts.launcher;
    view.vorbo = parts.vorbo;
    // The view gets the config itself, so a test that empties freeBalls after Compose changes what
    // the view finds when it loads.
    view.freeBalls = freeBalls;
    view.celebractionCanvas = Child(root->transform(), "CelebrationCanvas");
    // Hidden at the start, so a test that finds it active knows that a win has shown it.
    view.celebractionCanvas->SetActive(false);
    parts.view->SetParts(view);
    // The arrows sit under the launcher and so show and hide with it. They are not in ViewParts; a
    // test has to look them up among the view's children.
    Child(launcherObject->transform(), "Arrows")->AddComponent<gcb::DirectionalArrows>();
    return parts;
}

// Each call makes new objects and overwrites the fields without destroying the earlier ones, so a
// test that composes twice destroys the old roots in between.
void GravityCubesTest::Compose(const GameOptions& options) {
    freeBalls = engine::ConfigAsset::CreateInstance<gcb::FreeBallPrefabsConfig>();
    tileBalls = engine::ConfigAsset::CreateInstance<gcb::BoardElementsConfig>();
    // Every kind gets one template in each of the two configs. A kind left out of the options has
    // none in either, which is how tests bring about the missing-template errors.
    for (gc::Bounciness kind : options.kinds) {
        const std::string suffix = std::to_string(static_cast<int>(kind));
        auto* free =
            Child(templates->transform(), "Freeball_" + suffix)->AddComponent<gcb::FreeBall>();
        freeBalls->ballPrefabs.push_back({kind, free});
        auto* tile =
            Child(templates->transform(), "Hopball_" + suffix)->AddComponent<gcb::BallView>();
        tileBalls->ballPrefabs.push_back({kind, tile});
    }
    levels = engine::ConfigAsset::CreateInstance<gcl::GravityCubesLevelConfig>();
    // Indexes count from 0 but names from 1. The default {2, 1} gives Level_1 with
    // Level_1_Challenge_1 and Level_1_Challenge_2, and Level_2 with Level_2_Challenge_1. A count
    // of 0 still adds the level, with an empty challenge list.
    for (std::size_t l = 0; l < options.levels.size(); ++l) {
        gcl::LevelConfig level;
        level.id = "Level_" + std::to_string(l + 1);
        for (int c = 0; c < options.levels[l]; ++c) {
            gcl::Challenge challenge;
            auto name = level.id + "_Challenge_" + std::to_string(c + 1);
            // One variant per challenge, so the view that gets loaded is known in advance and can
            // be checked by name.
            challenge.challenges.push_back(
                MakeView(templates->transform(), name).view->sceneObject());
            level.listOfChallenges.push_back(challenge);
        }
        levels->levels.push_back(level);
        levels->levelsOrderIds.push_back(level.id);
    }
    // The default {0, -1, 0} becomes the pairs {0, 0}, {0, -1} and {0, 0}, found by challenge
    // number.
    for (int d : options.directions) levels->tutorialDirection.push_back({0, d});
    // Without this option the members of scene stay null, so the provider below gets no placed
    // view and makes its views from the level config.
    if (options.hardcodedView) scene = MakeView(nullptr, "LevelView");
    auto* spawnRoot = engine::SceneObject::Create("Levels");

    // Screens, cameras, walking robot and provider share this root and go together when it is
    // destroyed. The scene-placed view and the spawn root lie outside it.
    auto* gameObject = engine::SceneObject::Create("GravityCubes");
    walkingRobot = Child(gameObject->transform(), "WalkingBunjo");
    walker = walkingRobot->AddComponent<gcb::WalkableVorboController>();
    auto* resetPoint = Child(gameObject->transform(), "ResetPoint");
    resetPoint->transform()->SetPosition({-4, 0, -2});
    cookieHand = Child(walkingRobot->transform(), "Hand")->transform();
    levelCollider = Child(gameObject->transform(), "GravityCubes");
    cameraController =
        Child(gameObject->transform(), "Cameras")->AddComponent<gc::Camera::CameraController>();
    // Shown by the win, as the scene has it.
    auto* windowObject = Child(gameObject->transform(), "LevelCompletedWindow");
    windowObject->SetActive(false);
    window = windowObject->AddComponent<gcu::CelebrationController::LevelCompletedWindow>();
    // Without the option intro stays null, and the activity is given no cut scene.
    if (options.introCutScene) {
        intro = Child(gameObject->transform(), "Intro")->AddComponent<engine::PlayableDirector>();
        auto* timeline = engine::ConfigAsset::CreateInstance<engine::TimelineAsset>();
        timeline->duration = 1;
        intro->SetPlayableAsset(timeline);
        intro->SetExtrapolationMode(engine::DirectorWrapMode::None);
    }

    auto* uiObject = Child(gameObject->transform(), "Ui");
    ui = uiObject->AddComponent<gcu::UiController>();
    loading = Child(uiObject->transform(), "Loading");
    loading->SetActive(false);
    tutorial = Child(uiObject->transform(), "Tutorial")->AddComponent<gcu::Tutorial>();
    hand = Child(tutorial->transform(), "Hand")->AddComponent<engine::Animator>();
    tutorial->SetAnimator(hand);
    tutorial->SetTouchInputService(touch);
    leave = Child(uiObject->transform(), "Buttons")->AddComponent<gcu::LeaveGameController>();
    // The buttons have to be set before the camera parts are filled, since those read them back
    // through leave.
    leave->SetButtons(Child(leave->transform(), "Back")->AddComponent<engine::Button>(),
                      Child(leave->transform(), "View")->AddComponent<engine::Button>());
    selection =
        Child(uiObject->transform(), "BallSelection")->AddComponent<gcu::BallSelectionScreen>();
    ui->SetParts(loading, selection, leave);

    provider = Child(gameObject->transform(), "LevelProvider")->AddComponent<gcl::LevelProvider>();
    gcl::LevelProvider::Parts parts;
    // Both modes play the same levels, so a test can switch mode without other data.
    parts.levelConfig = levels;
    parts.levelConfig360 = levels;
    parts.boardElements = tileBalls;
    parts.spawnRoot = spawnRoot->transform();
    parts.hardcodedLevelView = scene.view;
    parts.tutorial = tutorial;
    parts.otherVorbo = walkingRobot;
    parts.vorbo = scene.vorbo;
    parts.levelCollider = levelCollider;
    if (options.container) {
        parts.container =
            Child(gameObject->transform(), "Hub")->AddComponent<Core::Di::DiContextProvider>();
        // Injects the hub from the fixture's container, which holds the touch binding made in the
        // constructor; this is how views made through the hub come to hear the fake touches.
        container.InjectSceneObject(parts.container->sceneObject());
    }
    provider->SetParts(parts);

    // All six cameras get the same offset; they differ only in name and in whether they start
    // active.
    auto camera = [&](const std::string& name, bool active) {
        auto* object = Child(cameraController->transform(), name);
        object->SetActive(active);
        auto* vcam = object->AddComponent<engine::VirtualCamera>();
        object->AddComponent<engine::Transposer>()->m_FollowOffset = {0, 3, -4};
        object->AddComponent<engine::Composer>();
        return vcam;
    };
    mainCam = camera("Main", false);
    longCam = camera("Long", false);
    walkingCam = camera("Walking", false);
    // The one camera active at the start; the controller changes that as the game moves on.
    stagingCam = camera("Staging", true);
    viewCam = camera("View", false);
    goalCam = camera("Goal", false);
    targetGroup = Child(gameObject->transform(), "TargetGroup")
                      ->AddComponent<gc::Camera::TargetGroupWithoutCharacters>();
    targetGroup->SetTargetGroup(
        targetGroup->sceneObject()->AddComponent<engine::CameraTargetGroup>());
    ballProjection = Child(gameObject->transform(), "BallProjection")
                         ->AddComponent<gc::Camera::TransformProjection>();
    gc::Camera::CameraController::Parts cams;
    cams.levelProvider = provider;
    cams.targetGroup = targetGroup;
    cams.ballProjection = ballProjection;
    // Only None and Long have a camera of their own. Short, the distance the tests throw with, has
    // no entry.
    cams.zoomedCameras = {{gc::ThrowDistance::None, mainCam, 0},
                          {gc::ThrowDistance::Long, longCam, 2}};
    cams.walkingCamera = walkingCam;
    cams.stagingCamera = stagingCam;
    cams.viewCamera = viewCam;
    cams.goalCamera = goalCam;
    cams.launcherWeight = 2;
    cams.walkableVorbo = walkingRobot;
    cams.viewButton = leave->ViewButton();
    cams.backButton = leave->BackButton() ? leave->BackButton()->sceneObject() : nullptr;
    cams.tutorial = tutorial;
    cams.inputService = touch;
    cameraController->SetParts(cams);
    gcb::WalkableVorboController::Parts walking;
    walking.inputService = touch;
    walking.resetPos = resetPoint->transform();
    walking.handPos = cookieHand;
    walking.levelProvider = provider;
    walker->SetParts(walking);

    auto* config = engine::ConfigAsset::CreateInstance<gc::Config::GravityCubesActivityConfig>();
    // With the option off only the activity goes without the screens; ui is still built and its
    // objects still run.
    const bool withUi = options.uiController;
    // Comes last because its parts point to everything above. They are set in the callback, where
    // p.activity already exists.
    activity = MakeActivity<gc::GravityCubesActivity>("gravity_cubes", config, [&](auto& p) {
                   gc::GravityCubesActivity::Parts game;
                   game.levelProvider = provider;
                   game.uiController = withUi ? ui : nullptr;
                   game.cameraController = cameraController;
                   game.introCutScene = intro;
                   game.levelCompletedWindow = window;
                   p.activity->SetParts(game);
               }).activity;
}

}  // namespace gravitycubestest
