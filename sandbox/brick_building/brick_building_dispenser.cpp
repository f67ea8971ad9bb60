/*
 * Holds back new bricks once a build area has too many, and prepares each brick that is let out.
 * In the active scene, Update compares the area's count with maxBricks and fades the strip when
 * the answer changes. The elements ask the same question again when a click or a drag-out starts,
 * so the fade is only display and the element's own check is the gate. Awake has to run first,
 * since it links the elements to the strip. A brick then passes through InitializeBrick before the
 * base class carries on with the gesture.
 */
#include "sandbox/brick_building/brick_building_dispenser.h"

#include <algorithm>

#include "core/extensions/tamblin_utils.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "sandbox/ai/ai_agent.h"
#include "sandbox/ai/steering.h"
#include "sandbox/brick_building/brick_building_audio.h"
#include "sandbox/brick_building/brick_building_controller.h"
#include "sandbox/brick_building/build_component.h"
#include "sandbox/brick_building/build_component_tokkel.h"
#include "sandbox/props/base_prop.h"

namespace Tamblin::BrickBuilding {

// --- the strip ---

void BrickBuildingDispenserController::Awake() {
    CloudDispenserController::Awake();
    audioPlayer = dynamic_cast<IBrickBuildingAudioPlayer*>(brickBuildingAudio.get());
    // Elements of another kind are skipped. A brick element that never gets this link hands out
    // without a limit.
    for (const auto& element : UIElements)
        if (auto* brickElement = dynamic_cast<BrickBuildingUIElement*>(element.get()))
            brickElement->SetBrickBuildingController(brickBuildingController.get(), this);
}

int BrickBuildingDispenserController::BrickCount() const {
    // Without a controller the count is 0, so a strip with a limit of 0 or more stays enabled.
    if (!brickBuildingController) return 0;
    return brickBuildingController->AnchoredBrickCount() +
           brickBuildingController->LooseBrickCount();
}

void BrickBuildingDispenserController::Update() {
    if (!IsActiveScene()) return;
    // The limit itself still counts as within: with maxBricks at 300, a count of 300 lets one more
    // brick out and 301 closes the strip.
    if (IsWithinLimit())
        EnableUI();
    else
        DisableUI();
}

void BrickBuildingDispenserController::DisableUI() {
    if (!isUIEnabled) return;
    isUIEnabled = false;
    FadeTo(kDisabledAlpha);
}

void BrickBuildingDispenserController::EnableUI() {
    if (isUIEnabled) return;
    isUIEnabled = true;
    FadeTo(1.0f);
}

void BrickBuildingDispenserController::FadeTo(float alpha) {
    // Two fades at once would pull the same images towards different alphas.
    StopCoroutine(fade_);
    std::vector<engine::Ref<engine::Image>> images;
    for (const auto& element : UIElements)
        if (element && element->Image()) images.emplace_back(element->Image());
    fade_ = StartCoroutine(Utils::DoActionForDuration(kFadeSeconds, [images, alpha](float t) {
        for (const auto& image : images) {
            if (!image) continue;
            engine::Color color = image->color();
            // The step starts from the present alpha, so a fade that cuts off another makes no
            // jump. From 1 towards 0.55, a t of 0.5 gives 0.775 and a following t of 0.75 gives
            // about 0.606; at t 1 the target is met.
            color.a += (alpha - color.a) * std::clamp(t, 0.0f, 1.0f);
            image->SetColor(color);
        }
    }));
}

void BrickBuildingDispenserController::HandleTimeout() {
    CloudDispenserController::HandleTimeout();
    if (audioPlayer) audioPlayer->HandleTimeout();
}

void BrickBuildingDispenserController::HandleTransition(engine::Vector2 start,
                                                        engine::Vector2 target, float duration,
                                                        std::function<void()> callback) {
    CloudDispenserController::HandleTransition(start, target, duration, std::move(callback));
    if (audioPlayer) audioPlayer->HandleTransition();
}

// --- one element ---

void BrickBuildingUIElement::SetBrickBuildingController(
    BrickBuildingController* controller, BrickBuildingDispenserController* dispenser) {
    brickBuildingController = controller;
    brickBuildingDispenserController = dispenser;
}

bool BrickBuildingUIElement::MayHandOut() const {
    return !brickBuildingDispenserController || brickBuildingDispenserController->IsWithinLimit();
}

void BrickBuildingUIElement::DragOut(engine::PointerEventData& data) {
    if (MayHandOut()) CloudDispenserUIElement::DragOut(data);
}

void BrickBuildingUIElement::OnPointerClick(engine::PointerEventData& data) {
    if (MayHandOut()) CloudDispenserUIElement::OnPointerClick(data);
}

void BrickBuildingUIElement::TransferClick(engine::PointerEventData& data,
                                           engine::Transform* item) {
    if (!item) return;
    InitializeBrick(item);
    CloudDispenserUIElement::TransferClick(data, item);
}

void BrickBuildingUIElement::TransferDrag(engine::PointerEventData& data, engine::Transform* item) {
    if (!item) return;
    InitializeBrick(item);
    CloudDispenserUIElement::TransferDrag(data, item);
}

void BrickBuildingUIElement::InitializeBrick(engine::Transform* brick) {
    OnInitializeBrick.Invoke();
    if (!brick) return;
    if (auto* component = brick->GetComponent<BuildComponent>())
        component->SetBuildController(brickBuildingController.get());
    if (auto* prop = brick->GetComponent<Props::BaseProp>())
        brick->SetRotation(prop->DragRotation());
    // This comes after the prop's rotation because it replaces the y angle set there; x and z
    // stay. The figure also starts one unit lower.
    if (brick->GetComponent<BuildComponentTokkel>()) {
        engine::Vector3 euler = brick->eulerAngles();
        euler.y = 180.0f;
        brick->SetEulerAngles(euler);
        brick->SetPosition(brick->position() - engine::Vector3(0, 1, 0));
    }
    if (auto* agent = brick->GetComponent<Character::AI::SteeredAiAgent>()) agent->Bounds = bounds;
}

engine::Transform* BrickBuildingUIElement::SpawnBrick(const engine::Vector3& position) {
    // This path does not ask MayHandOut, so a brick spawned by code comes out even over the limit.
    engine::Transform* brick = SpawnAt(position);
    if (brick) InitializeBrick(brick);
    return brick;
}

ENGINE_REGISTER(BrickBuildingDispenserController, UI::CloudDispenserController,
                "Tamblin.BrickBuilding.BrickBuildingDispenserController",
                using C = BrickBuildingDispenserController;
                t.Field("maxBricks", &C::maxBricks);
                t.Field("brickBuildingController", &C::brickBuildingController);
                t.Field("brickBuildingAudio", &C::brickBuildingAudio))
ENGINE_REGISTER(BrickBuildingUIElement, UI::CloudDispenserUIElement,
                "Tamblin.BrickBuilding.BrickBuildingUIElement",
                t.Field("bounds", &BrickBuildingUIElement::bounds))

}  // namespace Tamblin::BrickBuilding
