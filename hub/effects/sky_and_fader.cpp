/*
 * Feeds a gradient sky material and drives two listeners of the carousel's events. Both listeners
 * subscribe in Awake and keep their handles until OnDestroy. For the sky, a slide's start captures
 * the colours now set and looks up the next ones, progress blends between the two pairs, and
 * completion writes the end pair exactly. The fader shows its image on the scene change, recolours
 * it on progress and hides it on completion. The material setters store each value in the public
 * fields as well as in the material, so the fields tell what was last written.
 */
#include "hub/effects/sky_and_fader.h"

#include <algorithm>

#include "core/extensions/tamblin_utils.h"
#include "engine/camera/camera.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/skybox.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "hub/carousel/transition_system.h"

namespace Tamblin::Materials {

namespace {
// Looked up once, at static initialization; the strings must match the shader's property names
// exactly.
const int kTopColorId = engine::Shader::PropertyToID("_TopColor");
const int kBottomColorId = engine::Shader::PropertyToID("_BottomColor");
const int kTopEndId = engine::Shader::PropertyToID("_EndTop");
const int kBottomStartId = engine::Shader::PropertyToID("_StartBottom");
// Upper end of the clamp on both gradient positions; the lower end is 0.
constexpr float kMaxPosition = 2.0f;
}  // namespace

// The camera and the skybox are looked up on this object only while the material is being made,
// and either may be absent. The setters reach the material through here, so whichever runs first
// creates it.
engine::Material* GradientSkyboxMaterial::SkyMaterial() {
    if (!skyMat_) {
        skyMat_ = engine::Material::Create(std::string(engine::BuiltinShaders::kGradientSkybox));
        if (auto* camera = GetComponent<engine::Camera>())
            camera->SetClearFlags(engine::CameraClearFlags::Skybox);
        if (auto* skybox = GetComponent<engine::Skybox>()) skybox->SetMaterial(skyMat_.get());
    }
    return skyMat_.get();
}

void GradientSkyboxMaterial::WriteAll() {
    SetTopColor(topColor);
    SetBottomColor(bottomColor);
    // The top's end is judged against the stored bottom start, so the top gives way when the two
    // cross: 1.5 and 1.1 become 1.099 and 1.1.
    SetTopColorEndPosition(endAndStartPositions.x);
    SetBottomColorStartPosition(endAndStartPositions.y);
}

void GradientSkyboxMaterial::SetTopColor(const engine::Color& color) {
    topColor = color;
    SkyMaterial()->SetColor(kTopColorId, color);
}

void GradientSkyboxMaterial::SetBottomColor(const engine::Color& color) {
    bottomColor = color;
    SkyMaterial()->SetColor(kBottomColorId, color);
}

void GradientSkyboxMaterial::SetTopColorEndPosition(float value) {
    float end = std::clamp(value, 0.0f, kMaxPosition);
    // At or past the bottom's start the value is pulled back, not refused: with the start at 1.1,
    // a request for 1.5 stores 1.099.
    if (end >= endAndStartPositions.y) end = endAndStartPositions.y - kMinGap;
    endAndStartPositions.x = end;
    SkyMaterial()->SetFloat(kTopEndId, end);
}

void GradientSkyboxMaterial::SetBottomColorStartPosition(float value) {
    float start = std::clamp(value, 0.0f, kMaxPosition);
    // Mirror of the top's rule: with the top's end at 0.9, a request for 0.5 stores 0.901. The
    // top's end is not moved.
    if (start <= endAndStartPositions.x) start = endAndStartPositions.x + kMinGap;
    endAndStartPositions.y = start;
    SkyMaterial()->SetFloat(kBottomStartId, start);
}

void GradientSkyboxMaterial::SetColors(const engine::Color& top, const engine::Color& bottom) {
    SetTopColor(top);
    SetBottomColor(bottom);
}

// Sets both ends as a pair instead of through the single setters, which compare with the old
// partner: going from 0.9 and 1.1 to 1.5 and 1.8, the top setter would stop at 1.099. A bottom
// start not above the top's end is moved just past it, so 1.2 and 1.0 give 1.2 and 1.201.
void GradientSkyboxMaterial::SetPositions(float topEnd, float bottomStart) {
    endAndStartPositions.x = std::clamp(topEnd, 0.0f, kMaxPosition);
    endAndStartPositions.y =
        std::clamp(bottomStart > topEnd ? bottomStart : topEnd + kMinGap, 0.0f, kMaxPosition);
    SkyMaterial()->SetFloat(kTopEndId, endAndStartPositions.x);
    SkyMaterial()->SetFloat(kBottomStartId, endAndStartPositions.y);
}

}  // namespace Tamblin::Materials

namespace Tamblin::Effects {

// Without a carousel nothing is subscribed and the sky keeps its colours. The lambdas hold a raw
// this, which is why the handles live in a member that OnDestroy clears.
void SkyGradientTransitionController::Awake() {
    if (!transitionSystem) return;
    subscriptions_.push_back(transitionSystem->OnTransitionTo.Subscribe(
        [this](int index) { HandleTransitionTo(index); }));
    subscriptions_.push_back(transitionSystem->OnTransitionProgress.Subscribe(
        [this](float proximity) { HandleProgress(proximity); }));
    subscriptions_.push_back(
        transitionSystem->OnSceneChangeCompleted.Subscribe([this] { HandleCompleted(); }));
}

void SkyGradientTransitionController::HandleTransitionTo(int index) {
    if (!skyMaterial) return;
    // Starts from the colours the sky has now, not from the last scene's entry, so a slide begun
    // in the middle of a blend continues without a jump.
    startColorTop_ = skyMaterial->TopColor();
    startColorBottom_ = skyMaterial->BottomColor();
    // An index without an entry leaves the previous end colours in place, which are white until a
    // valid index has come.
    if (index < 0 || index >= static_cast<int>(skyColorsInSceneOrder.size())) return;
    endColorTop_ = skyColorsInSceneOrder[index].topColor;
    endColorBottom_ = skyColorsInSceneOrder[index].bottomColor;
}

void SkyGradientTransitionController::HandleProgress(float proximity) {
    if (!skyMaterial) return;
    // Blends from the captured start colours; reading the material's own colours here would
    // compound the blend, since SetColors overwrites them at each step.
    skyMaterial->SetColors(engine::Color::Lerp(startColorTop_, endColorTop_, proximity),
                           engine::Color::Lerp(startColorBottom_, endColorBottom_, proximity));
}

void SkyGradientTransitionController::HandleCompleted() {
    // Lands on the exact end colours whatever proximity was reported last.
    if (skyMaterial) skyMaterial->SetColors(endColorTop_, endColorBottom_);
}

float TransitionsFader::AlphaAt(float proximity, float midPoint) {
    return proximity < midPoint
               ? Utils::RemapValue(proximity, 0.0f, midPoint, kClearAlpha, kCoveredAlpha)
               : Utils::RemapValue(proximity, midPoint, 1.0f, kCoveredAlpha, kClearAlpha);
}

void TransitionsFader::SetImageEnabled(bool enabled) const {
    if (fadeImage) fadeImage->SetEnabled(enabled);
}

void TransitionsFader::Awake() {
    // Comes before the carousel check, so an image left enabled in the scene is hidden even when
    // no carousel is set.
    SetImageEnabled(false);
    if (!transitionSystem) return;
    subscriptions_.push_back(
        transitionSystem->OnSceneChanged.Subscribe([this] { SetImageEnabled(true); }));
    subscriptions_.push_back(transitionSystem->OnTransitionProgress.Subscribe([this](float p) {
        if (!fadeImage) return;
        engine::Color color = fadeColor;
        // Replaces the alpha on a copy; the alpha set in fadeColor has no effect and the field
        // itself stays unchanged.
        color.a = AlphaAt(p, midPoint);
        fadeImage->SetColor(color);
    }));
    subscriptions_.push_back(
        transitionSystem->OnSceneChangeCompleted.Subscribe([this] { SetImageEnabled(false); }));
}

}  // namespace Tamblin::Effects

// The quoted names are separate from the C++ ones, so renaming a member need not change the name
// it is registered under.
ENGINE_REGISTER(Tamblin::Materials::GradientSkyboxMaterial, engine::GameBehaviour,
                "Tamblin.Materials.GradientSkyboxMaterial",
                t.Field("topColor", &Tamblin::Materials::GradientSkyboxMaterial::topColor);
                t.Field("bottomColor", &Tamblin::Materials::GradientSkyboxMaterial::bottomColor);
                t.Field("endAndStartPositions",
                        &Tamblin::Materials::GradientSkyboxMaterial::endAndStartPositions))
ENGINE_REGISTER(
    Tamblin::Effects::SkyGradientTransitionController::SkyGradient, void,
    "Tamblin.Effects.SkyGradientTransitionController.SkyGradient",
    t.Field("topColor", &Tamblin::Effects::SkyGradientTransitionController::SkyGradient::topColor);
    t.Field("bottomColor",
            &Tamblin::Effects::SkyGradientTransitionController::SkyGradient::bottomColor))
ENGINE_REGISTER(Tamblin::Effects::SkyGradientTransitionController, engine::GameBehaviour,
                "Tamblin.Effects.SkyGradientTransitionController",
                t.Field("transitionSystem",
                        &Tamblin::Effects::SkyGradientTransitionController::transitionSystem);
                t.Field("skyMaterial",
                        &Tamblin::Effects::SkyGradientTransitionController::skyMaterial);
                t.Field("skyColorsInSceneOrder",
                        &Tamblin::Effects::SkyGradientTransitionController::skyColorsInSceneOrder))
ENGINE_REGISTER(Tamblin::Effects::TransitionsFader, engine::GameBehaviour,
                "Tamblin.Effects.TransitionsFader",
                t.Field("fadeImage", &Tamblin::Effects::TransitionsFader::fadeImage);
                t.Field("transitionSystem", &Tamblin::Effects::TransitionsFader::transitionSystem);
                t.Field("fadeColor", &Tamblin::Effects::TransitionsFader::fadeColor);
                t.Field("midPoint", &Tamblin::Effects::TransitionsFader::midPoint))
