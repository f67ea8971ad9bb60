/*
 * Wraps immediate-mode drawing into steps that must come in a fixed order: StartDraw, BeginQuads,
 * any number of Quad calls, EndQuads, EndDraw. CopyTexture runs the whole sequence for one
 * full-canvas quad. A batch that cannot be drawn is remembered in a per-thread flag, so callers go
 * through the same calls either way. The touch helpers at the end are independent of the drawing.
 */
#include "coloring/painting/painting_helpers.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/system_info.h"
#include "engine/log/log.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/ui/event_system.h"

namespace QXV::Painting {

bool PaintingConstants::IsOpenGL() {
    using engine::GraphicsDeviceType;
    GraphicsDeviceType type = engine::SystemInfo::graphicsDeviceType();
    return type == GraphicsDeviceType::OpenGLES2 || type == GraphicsDeviceType::OpenGLES3 ||
           type == GraphicsDeviceType::OpenGLCore;
}

std::shared_ptr<engine::RenderTexture> PaintingHelpers::CreateRenderTexture(int width, int height) {
    engine::RenderTextureDescriptor description(width, height, engine::RenderTextureFormat::ARGB32,
                                                0);
    description.sRGB = true;
    description.useMipMap = false;
    description.msaaSamples = 1;
    auto texture = std::make_shared<engine::RenderTexture>(description);
    texture->Create();
    return texture;
}

void PaintingHelpers::StartDraw(engine::RenderTexture* target) {
    if (target) target->MarkRestoreExpected();
    engine::RenderTexture::SetActive(target);
    engine::GL::PushMatrix();
    bool upwards = PaintingConstants::IsOpenGL();
    // The flip lets callers use the same canvas coordinates on every device. A corner at y 0.25
    // lands at clip y -0.5 on OpenGL and at 0.5 elsewhere.
    engine::GL::LoadProjectionMatrix(
        engine::Matrix4x4::Ortho(0, 1, upwards ? 0.0f : 1.0f, upwards ? 1.0f : 0.0f, -1, 1));
}

void PaintingHelpers::EndDraw() {
    engine::GL::PopMatrix();
    // The target becomes null, not whatever was active before StartDraw.
    engine::RenderTexture::SetActive(nullptr);
}

namespace {
// Set between BeginQuads and EndQuads when there is no material: its quads are dropped.
thread_local bool t_dropQuads = false;
}  // namespace

void PaintingHelpers::BeginQuads(engine::Material* material, const engine::Color& vertexColor) {
    // SetPass is skipped for a null material, and it has to come before Begin, since the pass
    // cannot change inside a batch.
    t_dropQuads = !material || !material->SetPass(0);
    if (t_dropQuads) return;
    engine::GL::Begin(engine::GL::QUADS);
    engine::GL::Color(vertexColor);
}

void PaintingHelpers::Quad(const std::array<QuadCorner, 4>& corners) {
    if (t_dropQuads) return;
    for (const QuadCorner& c : corners) {
        // Both coordinates must be set before Vertex3, which emits the vertex with the values
        // current at that moment.
        engine::GL::MultiTexCoord2(0, c.uv0.x, c.uv0.y);
        engine::GL::MultiTexCoord2(1, c.uv1.x, c.uv1.y);
        engine::GL::Vertex3(c.position.x, c.position.y, 0);
    }
}

void PaintingHelpers::EndQuads() {
    // End may only answer a Begin that really happened, and a dropped batch never made one.
    if (!t_dropQuads) engine::GL::End();
    t_dropQuads = false;
}

void PaintingHelpers::FullCanvasQuad(engine::Material* material, const engine::Color& vertexColor) {
    BeginQuads(material, vertexColor);
    // Over the whole canvas the position and both texture coordinates coincide, so each corner is
    // given three times.
    const engine::Vector2 tl{0, 1}, tr{1, 1}, br{1, 0}, bl{0, 0};
    Quad({QuadCorner{tl, tl, tl}, QuadCorner{tr, tr, tr}, QuadCorner{br, br, br},
          QuadCorner{bl, bl, bl}});
    EndQuads();
}

void PaintingHelpers::CopyTexture(engine::Texture* source, engine::RenderTexture* target,
                                  engine::Material* copyMaterial) {
    if (!target || !copyMaterial) return;
    StartDraw(target);
    // Set before FullCanvasQuad, because the pass activated there takes up the material's texture.
    copyMaterial->SetMainTexture(source);
    FullCanvasQuad(copyMaterial, engine::Color::white());
    EndDraw();
}

engine::Touch PaintingHelpers::GetTouchForId(int fingerId) {
    // Returns a copy, which does not follow later changes of the touch.
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == fingerId) return t;
    engine::Debug::LogError(fmt::format("No valid touch for id '{0}'", fingerId));
    // Empty, but read as cancelled: a gesture waiting for its finger to lift ends instead of
    // waiting for ever.
    engine::Touch none;
    none.tapCount = 0;
    none.phase = engine::TouchPhase::Canceled;
    none.pressure = 0;
    none.maximumPossiblePressure = 0;
    return none;
}

float PaintingHelpers::ClampPressure(float pressure, float maximumPossiblePressure) {
    if (pressure <= 1) return pressure;
    // Also keeps the division below from meeting a zero divisor at a maximum of exactly 1.
    if (maximumPossiblePressure <= 1) return 1;  // no pressure sensing
    // With a maximum of 5, a pressure of 3 gives 1 + 2 / 4 = 1.5, and a pressure of 7 would give
    // 2.5 but is held at 2.
    return std::min(2.0f, 1 + (pressure - 1) / (maximumPossiblePressure - 1));
}

// Without a current event system no touch counts as over the interface. The lookup uses touchId,
// not the fingerId that GetTouchForId searches by.
bool PaintingHelpers::IsTouchOverUI(const engine::Touch& touch) {
    auto* events = engine::EventSystem::current();
    return events && events->IsPointerOverSceneObject(touch.touchId);
}

}  // namespace QXV::Painting
