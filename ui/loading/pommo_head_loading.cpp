/*
 * Shows one random face and moves the head with two independent routines, one for position and one
 * for rotation. Start records the rest pose before either routine writes to the head, and each
 * round is computed from that pose, so errors do not add up from round to round.
 */
#include "ui/loading/pommo_head_loading.h"

#include <numbers>

#include "core/extensions/tamblin_enumerable_extensions.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::UI {

void PommoHeadLoading::Start() {
    if (headPivot) {
        auto anchored = headPivot->anchoredPosition();
        basePosition = {anchored.x, anchored.y, 0};
        baseRotation = headPivot->localEulerAngles();
    }
    for (auto& face : loadingFaces)
        if (face) face->sceneObject()->SetActive(false);
    // The empty ref is the fallback for an empty list; then no face is shown.
    if (auto face = Tamblin::IEnumerableExtensions::RandomElement(loadingFaces,
                                                                  engine::Ref<engine::Image>()))
        face->sceneObject()->SetActive(true);
    if (floating.running()) StopCoroutine(floating);
    if (rotating.running()) StopCoroutine(rotating);
    floating = StartCoroutine(FloatLoop());
    rotating = StartCoroutine(RotateLoop());
}

// False without a pivot, which ends both loops before their first round.
bool PommoHeadLoading::HeadActive() const {
    return headPivot && headPivot->sceneObject()->activeInHierarchy();
}

engine::Routine PommoHeadLoading::FloatLoop() {
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    while (HeadActive()) {
        // Between -16 and -14, so the sine's positive first half moves the head down. At -15 it is
        // 15 units below rest at u = 0.25 and 15 above at u = 0.75.
        amplitude = engine::Random::Range(-1.0f, 1.0f) - 15.0f;
        co_await Tamblin::Utils::DoActionForDuration(kFloatRound, [this](float u) {
            // Tested at each step, because HeadActive is asked only between rounds and the pivot
            // may go away during one.
            if (headPivot)
                headPivot->SetAnchoredPosition(
                    {basePosition.x, basePosition.y + amplitude * engine::Mathf::Sin(kTwoPi * u)});
        });
        // Sets the exact rest position, so a new amplitude starts without a jump.
        if (headPivot) headPivot->SetAnchoredPosition({basePosition.x, basePosition.y});
        co_await engine::NextFrame{};
    }
}

engine::Routine PommoHeadLoading::RotateLoop() {
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    while (HeadActive()) {
        co_await Tamblin::Utils::DoActionForDuration(kRotateRound, [this](float u) {
            // The sine itself is the angle in degrees, added to the recorded z, so the rocking
            // stays within one degree of rest.
            if (headPivot)
                headPivot->SetLocalEulerAngles(
                    baseRotation + engine::Vector3(0, 0, engine::Mathf::Sin(kTwoPi * u)));
        });
        if (headPivot) headPivot->SetLocalEulerAngles(baseRotation);
        co_await engine::NextFrame{};
    }
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::PommoHeadLoading, engine::GameBehaviour, "Tamblin.UI.PommoHeadLoading",
                t.Field("headPivot", &Tamblin::UI::PommoHeadLoading::headPivot);
                t.Field("loadingFaces", &Tamblin::UI::PommoHeadLoading::loadingFaces))
