#pragma once
// The finger-painting engine of the colouring page scene. It owns three square render textures
// (the canvas the child sees, a masking copy for colour inside the lines, the baked base undo
// starts from), the painted layers oldest first and the redo stack, the layer factory and the
// tool settings, and runs one gesture at a time from the touches on the canvas. The base is made
// the first time undo or the budget reads it (a copy of the page's starting image until then), so
// a page painted without an undo holds two screen-sized textures, not three.
//
// Undo replays the remaining layers over the baked base; the budget bakes the oldest layers into
// the base while the list's total redraw cost is above maxUndoCost, always leaving 3, so an undo
// never replays much more than that. Redo does not run the budget.
//
// The manager registers under PaintingManager for as long as it lives: its scene arrives through
// the loading scene, whose unload must not drop it, so the entry ends with the manager itself.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "coloring/painting/i_layer.h"
#include "coloring/painting/layer_data.h"
#include "coloring/painting/painting_inputs.h"
#include "coloring/painting/painting_scene_input_data.h"
#include "engine/camera/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace QXV::Painting {

class LayerFactory;

class PaintingManager : public engine::GameBehaviour {
    ENGINE_OBJECT(PaintingManager, engine::GameBehaviour)
public:
    static constexpr int minTextureSize = 1024;
    static constexpr int maxTextureSize = 4096;
    static constexpr int imageUnitSize = 1000;
    static constexpr float oneOverImageUnitSize = 0.001f;
    static constexpr float startZoomAmount = 0.66f;
    static constexpr float maxZoomAmount = 7.0f;
    static constexpr float minZoomAdustment = 0.9f;
    static constexpr float maxZoomAdustment = 1.5f;
    static constexpr float zoomSensitivity = 2.2f;
    static constexpr float drawTimeThreshold = 0.1f;
    static constexpr int minUndos = 4;
    static constexpr int maxUndoCost = 12000;
    static constexpr int maxBrushCost = 65000;

    // The shader property id of "_LineArt".
    static int LineArtTexturePropertyID();
    // The widest and the closest orthographic size of the painting camera, from the screen, set
    // when a manager first runs (per run; 0 before).
    static float minZoomMultiplier();
    static float maxZoomMultiplier();

    // The side of the render textures: the screen height within [1024, 4096].
    static int TextureSizeForScreenHeight(int height);
    // How far a finger moves before a touch is a drag, from the screen's dots per inch.
    static float DragThresholdForDpi(float dpi);
    // {widest, closest} for a screen of that size.
    static std::pair<float, float> ZoomLimitsForScreen(float width, float height);

    // ---- scene fields ----
    engine::Ref<engine::Renderer> canvasRenderer;
    engine::Ref<engine::Camera> paintingCamera;
    engine::Ref<engine::Material> renderTextureDraw;
    bool tutorialModeEnabled = false;

    // ---- tool settings, written by the colouring screen ----
    std::shared_ptr<LayerData> SelectedLayerData;
    engine::Color LayerColor{0, 0, 0, 0};
    engine::Ref<engine::Texture2D> SelectedPatternTexture;
    float PatternTextureTiling = 0;
    bool ColorInTheLines = false;
    bool stampRotateRandom = false;
    std::string BrushName;

    bool IsTutorial() const { return tutorialModeEnabled; }
    bool CanUndo() const { return !undoLayerList_.empty(); }
    bool CanRedo() const { return !redoLayerStack_.empty(); }
    int userTextureSize() const { return userTextureSize_; }
    float drawMovementPixelThreshold() const { return drawMovementPixelThreshold_; }
    engine::RenderTexture* CanvasTexture() const { return canvasTexture_.get(); }
    engine::RenderTexture* MaskingTexture() const { return maskingTexture_.get(); }
    engine::RenderTexture* undoLimitTexture() { return UndoLimit(); }
    const std::list<LayerPtr>& undoLayerList() const { return undoLayerList_; }
    const std::vector<LayerPtr>& redoLayerStack() const { return redoLayerStack_; }
    const std::vector<std::string>& usedTools() const { return usedTools_; }
    LayerFactory* layerFactory() const { return layerFactory_.get(); }
    bool gestureRunning() const { return touchRoutine_.running(); }

    void Init(const PaintingSceneInputData& data);
    void DrawToRenderTexture(engine::Texture* source, engine::RenderTexture* target);
    // Null when the factory rejects the current tool's layer type.
    LayerPtr CreateDrawLayer();
    void AddLayerToUndo(const LayerPtr& layer);
    void DrawLayer(const LayerPtr& layer);
    void Undo();
    void Redo();
    void ClearAll();
    void UpdateUndoList();
    // (0, 0) is the lower left and (1, 1) the upper right of the canvas quad.
    engine::Vector2 ScreenToCanvasCoordinates(engine::Vector2 screen) const;
    void StopInput();
    void UsedToolEvent();
    engine::Touch GetTouchForId(int fingerId) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine DoGesture(engine::Touch firstTouch);
    engine::Routine GetInput(engine::Touch firstTouch,
                             std::function<void(std::shared_ptr<IPaintingInput>)> onInput);
    // Taken by a gesture, or down on the interface: it starts no gesture until it lifts.
    bool IsHeld(int fingerId) const;
    void RedrawWholeLayer(ILayer& layer, engine::RenderTexture* target);
    std::shared_ptr<engine::RenderTexture> NewTexture() const;
    engine::RenderTexture* UndoLimit();

    int userTextureSize_ = minTextureSize;
    std::shared_ptr<engine::RenderTexture> canvasTexture_;
    std::shared_ptr<engine::RenderTexture> maskingTexture_;
    std::shared_ptr<engine::RenderTexture> undoLimitTexture_;  // made by UndoLimit()
    bool undoLimitFromPage_ = false;                           // Init ran before it was made
    PaintingSceneInputData paintingData_;
    float drawMovementPixelThreshold_ = 10;
    engine::Coroutine touchRoutine_;
    std::vector<int> heldFingers_;
    std::list<LayerPtr> undoLayerList_;
    std::vector<LayerPtr> redoLayerStack_;
    // A handle, not a pointer: the scene load's unused-asset unload frees a loaded asset that
    // no handle holds, and the factory is loaded as the page starts.
    engine::Ref<LayerFactory> layerFactory_;
    std::vector<std::string> usedTools_;
};

}  // namespace QXV::Painting
