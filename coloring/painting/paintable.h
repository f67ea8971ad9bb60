#pragma once
// A paint target: a mesh whose mask texture, laid out in the mesh's texture space, takes the
// paint its paint manager draws. It owns four 512 × 512 textures, made when it starts: the mask,
// the mask spread over the UV islands' borders (which its renderer's own material shows as
// "_MaskTexture"), the islands' coverage, and a copy of the mask the next dab reads.
#include <memory>

#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {
class Renderer;
}
class PaintManager;

namespace Game::Levels::Activities::Activities::Shared::PaintingSystem {

class Paintable : public engine::GameBehaviour {
    ENGINE_OBJECT(Paintable, engine::GameBehaviour)
public:
    static constexpr int TEXTURE_SIZE = 512;

    Paintable();

    // How far, in texels, the spreading reaches.
    float extendsIslandOffset = 1.0f;

    void Start() override;
    void OnDestroy() override;

    // Wipes all paint (IsPainted stays as it is); nothing before the target has started.
    void ResetMask();
    // A new mask holding a copy of the texture; the renderer's material shows the spread texture
    // again. A null texture changes nothing.
    void SetMask(engine::RenderTexture* mask);

    // The cached renderer, or the object's own before the textures are made.
    engine::Renderer* getRenderer() const;
    engine::RenderTexture* getMask() const { return maskRenderTexture.get(); }
    engine::RenderTexture* getUVIslands() const { return uvIslandsRenderTexture.get(); }
    engine::RenderTexture* getExtend() const { return extendIslandsRenderTexture.get(); }
    engine::RenderTexture* getSupport() const { return supportTexture.get(); }

    void SetPaintManager(PaintManager* paintManager);
    PaintManager* paintManager() const;

    // Frees the four textures' pixels when the mask exists, and clears IsPainted.
    void ReleaseTexture();

    bool IsPainted() const { return isPainted_; }
    void SetIsPainted(bool value) { isPainted_ = value; }

private:
    void InitializeTexture();

    engine::Ref<PaintManager> _paintManager;
    std::unique_ptr<engine::RenderTexture> maskRenderTexture;
    std::unique_ptr<engine::RenderTexture> extendIslandsRenderTexture;
    std::unique_ptr<engine::RenderTexture> uvIslandsRenderTexture;
    std::unique_ptr<engine::RenderTexture> supportTexture;
    engine::Ref<engine::Renderer> _renderer;
    int maskTextureID;
    bool isPainted_ = false;
};

}  // namespace Game::Levels::Activities::Activities::Shared::PaintingSystem
