/*
 * Runs a repeating cycle of a random wait, one pass along the path, and hiding again. Awake starts
 * the first wait, Drift turns following on, SetPosition moves and sways the balloon, and OnPathEnd
 * turns following off and schedules the next wait. Drift and OnPathEnd switch doFollowPath and the
 * model's visibility together, so the balloon does not show while it waits.
 */
#include "ui/menu/main_menu_drifting_balloon.h"

#include <cmath>

#include "core/extensions/tamblin_utils.h"
#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"

namespace Tamblin::UI {

namespace {
constexpr float kMinWait = 10;
constexpr float kMaxWait = 20;
constexpr float kSwayDegrees = 20;
constexpr float kSwayRate = 0.75f;
constexpr float kPixelsPerSecond = 100;
}  // namespace

engine::Transform* MainMenuDriftingBalloon::Moved() const {
    return pathFollower ? pathFollower.get() : transform();
}

void MainMenuDriftingBalloon::Awake() {
    mode = Paths::PathFollowMode::Loop;
    doFollowPath = false;
    // Read before any sway is applied. Drift puts it back, so the angle left by one pass does not
    // carry into the next.
    origRot = Moved()->eulerAngles();
    // Measured once: a screen 1920 pixels wide gives 1920 / 100 = 19.2 s for each pass.
    duration = static_cast<float>(engine::Screen::width()) / kPixelsPerSecond;
    if (visibleModel) visibleModel->SetActive(false);
    ScheduleDrift();
}

void MainMenuDriftingBalloon::OnDestroy() {
    doFollowPath = false;
    StopAllCoroutines();
}

void MainMenuDriftingBalloon::ScheduleDrift() {
    StartCoroutine(
        Tamblin::Utils::DoAfter(engine::Random::Range(kMinWait, kMaxWait), [this] { Drift(); }));
}

void MainMenuDriftingBalloon::Drift() {
    Moved()->SetEulerAngles(origRot);
    if (visibleModel) visibleModel->SetActive(true);
    driftTime = engine::Random::value();
    doFollowPath = true;
}

void MainMenuDriftingBalloon::SetPosition(const engine::Vector3& position) {
    Moved()->SetPosition(position);
    // The sway replaces the y angle and keeps x and z. One full swing takes 2 * pi / 0.75, about
    // 8.4 s.
    Moved()->SetEulerAngles({origRot.x, std::sin(driftTime * kSwayRate) * kSwayDegrees, origRot.z});
    driftTime += engine::Time::deltaTime();
}

void MainMenuDriftingBalloon::OnPathEnd() {
    doFollowPath = false;
    if (visibleModel) visibleModel->SetActive(false);
    ScheduleDrift();
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::MainMenuDriftingBalloon, Tamblin::Paths::PathFollowerController,
                "Tamblin.UI.MainMenuDriftingBalloon",
                t.Field("visibleModel", &Tamblin::UI::MainMenuDriftingBalloon::visibleModel))
