/*
 * Holds the textures of one paint target and hands the drawing to its paint manager. Start makes
 * the textures, caches the renderer, shows the spread texture on its material and then asks the
 * manager for the islands' coverage. Later the manager reads the textures and the renderer back
 * through the getters, and OnDestroy releases the pixels.
 */
#include "coloring/painting/paintable.h"

#include <algorithm>

#include "coloring/painting/paint_manager.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"

namespace Game::Levels::Activities::Activities::Shared::PaintingSystem {

namespace {

// The third constructor argument leaves out a depth buffer. Create is called straight away, so the
// texture is ready before the first draw instead of at it.
std::unique_ptr<engine::RenderTexture> NewTexture(engine::RenderTextureFormat format) {
    auto texture = std::make_unique<engine::RenderTexture>(Paintable::TEXTURE_SIZE,
                                                           Paintable::TEXTURE_SIZE, 0, format);
    texture->SetFilterMode(engine::FilterMode::Bilinear);
    texture->Create();
    return texture;
}

}  // namespace

Paintable::Paintable() : maskTextureID(engine::Shader::PropertyToID("_MaskTexture")) {}

void Paintable::Start() {
    InitializeTexture();
}

// The order matters: initTextures returns at once when getMask() is null, and it draws with the
// renderer, so textures and renderer come before the manager's turn.
void Paintable::InitializeTexture() {
    maskRenderTexture = NewTexture(engine::RenderTextureFormat::ARGB32);
    // The engine's default colour format is the same one.
    extendIslandsRenderTexture = NewTexture(engine::RenderTextureFormat::ARGB32);
    uvIslandsRenderTexture = NewTexture(engine::RenderTextureFormat::ARGB32);
    supportTexture = NewTexture(engine::RenderTextureFormat::ARGB32);
    _renderer = sceneObject()->GetComponent<engine::Renderer>();
    // The material gets the spread texture and not the mask, so painted colour reaches past the
    // island borders where filtering would otherwise pick up unpainted texels.
    if (_renderer)
        if (auto* material = _renderer->material())
            material->SetTexture(maskTextureID, extendIslandsRenderTexture.get());
    if (_paintManager) _paintManager->initTextures(this);
}

void Paintable::OnDestroy() {
    engine::Debug::Log("Destroying " + sceneObject()->name() + " ", this);
    ReleaseTexture();
}

void Paintable::ResetMask() {
    if (_paintManager) _paintManager->ClearMask(this);
}

// The caller keeps its texture, since only its contents are taken over.
void Paintable::SetMask(engine::RenderTexture* mask) {
    if (!mask) return;
    auto copy = NewTexture(engine::RenderTextureFormat::ARGB32);
    auto from = mask->pixels();
    auto to = copy->pixels();
    // Pixels can be copied one for one only when size and colour space agree. A 256 × 256 mask,
    // for example, goes through Blit, which stretches it to 512 × 512.
    if (mask->width() == copy->width() && mask->height() == copy->height() &&
        mask->sRGB() == copy->sRGB())
        std::copy(from.begin(), from.end(), to.begin());
    else
        engine::Graphics::Blit(mask, copy.get());
    // The old mask is destroyed only now, after the copy, so passing this target's own getMask()
    // works too.
    maskRenderTexture = std::move(copy);
    if (_renderer)
        if (auto* material = _renderer->material())
            material->SetTexture(maskTextureID, extendIslandsRenderTexture.get());
}

// May return null, when the object has no renderer or the component has no object.
engine::Renderer* Paintable::getRenderer() const {
    if (_renderer) return _renderer.get();
    return sceneObject() ? sceneObject()->GetComponent<engine::Renderer>() : nullptr;
}

// Only stores the manager. Set it before Start, because the islands' coverage is requested from
// InitializeTexture alone.
void Paintable::SetPaintManager(PaintManager* paintManager) {
    _paintManager = paintManager;
}

PaintManager* Paintable::paintManager() const {
    return _paintManager.get();
}

// Release gives up the pixels but not the texture objects, so the getters still return non-null
// pointers afterwards.
void Paintable::ReleaseTexture() {
    if (!maskRenderTexture) return;
    maskRenderTexture->Release();
    extendIslandsRenderTexture->Release();
    uvIslandsRenderTexture->Release();
    supportTexture->Release();
    isPainted_ = false;
}

}  // namespace Game::Levels::Activities::Activities::Shared::PaintingSystem

ENGINE_REGISTER(
    Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable, engine::GameBehaviour,
    "Game.Levels.Activities.Activities.Shared.PaintingSystem.Paintable",
    t.Field(
        "_paintManager",
        &Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable::_paintManager);
    t.Field("extendsIslandOffset", &Game::Levels::Activities::Activities::Shared::PaintingSystem::
                                       Paintable::extendsIslandOffset))
