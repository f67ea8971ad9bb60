#pragma once
// Turns the canvas and the page's line art into the three images of a saved picture and hands
// them to the picture store. A short-lived component on the main camera's object: at the first
// camera render after it was added it composes once on the graphics device (scaled copies, the
// line art blended over, three read-backs), starts the store's save, calls back with the store's
// answer and removes itself.
//
// Every save calls back exactly once: a save that cannot compose (no main camera, no canvas, the
// component inactive at the render, no picture store) calls back with false.
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {
class GallerySaveRequest;
}

namespace QXV::Painting {

class PaintingSaveUtility : public engine::GameBehaviour {
    ENGINE_OBJECT(PaintingSaveUtility, engine::GameBehaviour)
public:
    static constexpr int colorSize = 1024;  // UserColor, and the first scaled copy
    static constexpr int uiSize = 512;      // UserUI

    // Returns at once; the work follows the next camera render.
    static void Save(engine::RenderTexture* userDrawing, engine::Texture2D* lineArt,
                     std::function<void(bool)> onSaveCallback);

    // A new w × h texture with the rows swapped top for bottom.
    static std::shared_ptr<engine::Texture2D> FlipTexture(const engine::Texture2D& texture, int w,
                                                          int h);
    // Reads the rectangle (0, 0, width, height) of the render texture into the texture.
    static void DrawRenderTextureToTexture2D(engine::RenderTexture* source,
                                             engine::Texture2D* target, int width, int height);

    bool called() const { return called_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnEndCameraRendering();
    void Compose();
    engine::Routine SaveRoutine(
        std::shared_ptr<Tamblin::Activities::VorboCrayonFactory::Data::GallerySaveRequest> request);
    void Finish(bool result);

    engine::Ref<engine::RenderTexture> userDrawing_;
    engine::Ref<engine::Texture2D> lineArt_;
    std::function<void(bool)> onSaveCallback_;
    bool called_ = false;
    bool answered_ = false;
    engine::Subscription renderSubscription_;
};

}  // namespace QXV::Painting
