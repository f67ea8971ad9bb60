/*
 * Turns touches into strokes, undo or a pinch, and keeps the picture reproducible as a base
 * texture plus a list of layers. Update starts a DoGesture coroutine, which awaits GetInput to
 * classify the touch and then awaits the chosen input's Process; painting inputs call back into
 * AddLayerToUndo and DrawLayer. Undo, Redo, ClearAll and the end of a gesture copy the canvas over
 * the masking texture, so the next stroke starts from a mask that matches the picture. Awake has
 * to run before Init, which draws into the textures made there.
 */
#include "coloring/painting/painting_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "coloring/painting/layer_factory.h"
#include "coloring/painting/painting_helpers.h"
#include "core/services/service_container.h"
#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/loop/world.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"

namespace QXV::Painting {

namespace {

// The zoom limits the pinch and the colouring screen's zoom controls read.
struct ZoomLimits {
    explicit ZoomLimits(engine::World&) {}
    float widest = 0;
    float closest = 0;
};

// Null without a current world or while that world holds no limits; the two public getters turn
// this into 0.
ZoomLimits* TryZoomLimits() {
    auto* world = engine::World::TryCurrent();
    return world ? world->TryGetSystem<ZoomLimits>() : nullptr;
}

bool Lifted(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
}

float Distance(engine::Vector2 a, engine::Vector2 b) {
    return (b - a).magnitude();
}

}  // namespace

int PaintingManager::LineArtTexturePropertyID() {
    // Looked up on the first call and kept for later ones.
    static const int id = engine::Shader::PropertyToID("_LineArt");
    return id;
}

float PaintingManager::minZoomMultiplier() {
    auto* z = TryZoomLimits();
    return z ? z->widest : 0;
}

float PaintingManager::maxZoomMultiplier() {
    auto* z = TryZoomLimits();
    return z ? z->closest : 0;
}

// A height of 800 gives 1024, 2160 stays as it is, and 5000 gives 4096.
int PaintingManager::TextureSizeForScreenHeight(int height) {
    return std::clamp(height, minTextureSize, maxTextureSize);
}

// Scales 10 pixels at 210 dpi and drops the fraction: 420 dpi gives 20, 160 dpi gives 7. A dpi of
// 0 means the screen did not report one and takes the plain 10; the floor of 1 keeps the threshold
// above zero, without which GetInput's first loop would not run.
float PaintingManager::DragThresholdForDpi(float dpi) {
    if (dpi == 0) return 10;
    float v = dpi / 210.0f * 10.0f;
    if (std::isinf(v)) return 1;
    return std::max(1.0f, std::trunc(v));
}

// The smaller divisor wins, so screens narrower than 3:2 get a larger size. At 2000 x 1000 the fit
// is 500 / 1000 = 0.5, giving about 0.68 for the widest and 0.107 for the closest. The width must
// exceed half the height for the divisor to be positive.
std::pair<float, float> PaintingManager::ZoomLimitsForScreen(float width, float height) {
    float fit = (height * 0.5f) / std::min(width - height * 0.5f, height);
    return {fit / startZoomAmount * minZoomAdustment, fit / maxZoomAmount * maxZoomAdustment};
}

// ---- lifecycle ----------------------------------------------------------------------------------

void PaintingManager::Awake() {
    Quillmoth::Core::ServiceContainer::AddService<PaintingManager>(this);
    // Content names the copy material; the engine's own copy program does without one.
    if (!renderTextureDraw)
        renderTextureDraw = engine::Material::Create(std::string(engine::BuiltinShaders::kCopy));
    // Set before the textures are made, because NewTexture reads the size from this field.
    userTextureSize_ = TextureSizeForScreenHeight(engine::Screen::height());
    canvasTexture_ = NewTexture();
    maskingTexture_ = NewTexture();
    if (canvasRenderer)
        if (auto* m = canvasRenderer->material()) m->SetMainTexture(canvasTexture_.get());
    drawMovementPixelThreshold_ = DragThresholdForDpi(engine::Screen::dpi());
}

void PaintingManager::Start() {
    engine::Input::SetMultiTouchEnabled(true);
    auto [widest, closest] = ZoomLimitsForScreen(static_cast<float>(engine::Screen::width()),
                                                 static_cast<float>(engine::Screen::height()));
    // The limits live in the world and not in the manager, so the static getters can read them
    // without an instance.
    auto& limits = engine::World::Current().GetSystem<ZoomLimits>();
    limits.widest = widest;
    limits.closest = closest;
    if (paintingCamera) paintingCamera->SetOrthographicSize(widest);
}

void PaintingManager::OnDestroy() {
    // Only our own entry: a later manager may have replaced it.
    using Quillmoth::Core::ServiceContainer;
    if (ServiceContainer::GetService<PaintingManager>() == this)
        ServiceContainer::RemoveService<PaintingManager>();
}

// Losing focus cuts a running gesture short. A stroke that was under way keeps what it has drawn
// and its place on the undo list.
void PaintingManager::OnApplicationFocus(bool focused) {
    if (!focused) StopInput();
}

std::shared_ptr<engine::RenderTexture> PaintingManager::NewTexture() const {
    return PaintingHelpers::CreateRenderTexture(userTextureSize_, userTextureSize_);
}

// Makes the base on first use. If Init has already run, the page's starting image is copied in
// here; if not, the texture stays unfilled until Init finds it and copies the image itself.
engine::RenderTexture* PaintingManager::UndoLimit() {
    if (!undoLimitTexture_) {
        undoLimitTexture_ = NewTexture();
        // The page's starting image is not drawn to after Init, so this is the copy Init made.
        if (undoLimitFromPage_)
            DrawToRenderTexture(paintingData_.userInputTexture.get(), undoLimitTexture_.get());
    }
    return undoLimitTexture_.get();
}

// ---- page and drawing ---------------------------------------------------------------------------

void PaintingManager::Init(const PaintingSceneInputData& data) {
    // Kept for the manager's lifetime, not just for this call, since UndoLimit may read the
    // starting image much later.
    paintingData_ = data;
    layerFactory_ = LayerFactory::Create(data.fillMaskTexture.get(), maskingTexture_.get());
    DrawToRenderTexture(data.userInputTexture.get(), canvasTexture_.get());
    if (undoLimitTexture_)
        DrawToRenderTexture(data.userInputTexture.get(), undoLimitTexture_.get());
    else
        undoLimitFromPage_ = true;
    DrawToRenderTexture(data.userInputTexture.get(), maskingTexture_.get());
    if (canvasRenderer)
        if (auto* m = canvasRenderer->material())
            m->SetTexture(LineArtTexturePropertyID(), data.lineArtTexture.get());
}

void PaintingManager::DrawToRenderTexture(engine::Texture* source, engine::RenderTexture* target) {
    PaintingHelpers::CopyTexture(source, target, renderTextureDraw.get());
}

// Builds a layer from the tool settings as they are at this moment. Callers must expect null
// before Init or when no tool is selected, too.
LayerPtr PaintingManager::CreateDrawLayer() {
    if (!layerFactory_ || !SelectedLayerData) return nullptr;
    return layerFactory_->CreateLayer(
        *SelectedLayerData, nullptr, SelectedPatternTexture.get(), PatternTextureTiling, LayerColor,
        static_cast<float>(canvasTexture_->height()), ColorInTheLines, stampRotateRandom);
}

void PaintingManager::AddLayerToUndo(const LayerPtr& layer) {
    undoLayerList_.push_back(layer);
    // A new layer changes the picture that the undone ones were painted on, so they can no longer
    // be redone.
    redoLayerStack_.clear();
}

// Draws just the layer's pending updates, in two passes: first into the masking texture, then onto
// the canvas. Each target is closed with EndDraw before the next is opened.
void PaintingManager::DrawLayer(const LayerPtr& layer) {
    if (!layer) return;
    PaintingHelpers::StartDraw(maskingTexture_.get());
    layer->PredrawLayerUpdates();
    PaintingHelpers::EndDraw();
    PaintingHelpers::StartDraw(canvasTexture_.get());
    layer->DrawLayerUpdates();
    PaintingHelpers::EndDraw();
}

// Replays a layer from scratch onto the canvas or the undo base. The mask is first made a copy of
// the target, so that the layer meets the picture lying beneath it, not a later one. Afterwards
// the mask no longer matches the canvas, and callers have to copy the canvas back into it.
void PaintingManager::RedrawWholeLayer(ILayer& layer, engine::RenderTexture* target) {
    DrawToRenderTexture(target, maskingTexture_.get());
    PaintingHelpers::StartDraw(maskingTexture_.get());
    layer.PredrawLayer();
    PaintingHelpers::EndDraw();
    PaintingHelpers::StartDraw(target);
    layer.RedrawLayer();
    PaintingHelpers::EndDraw();
}

// Rebuilds the canvas instead of removing paint. With layers A, B and C, C moves to the redo
// stack, the base is copied to the canvas, and A and then B are replayed; the order matters
// because later layers cover earlier ones.
void PaintingManager::Undo() {
    if (!CanUndo()) return;
    redoLayerStack_.push_back(undoLayerList_.back());
    undoLayerList_.pop_back();
    DrawToRenderTexture(UndoLimit(), canvasTexture_.get());
    for (const LayerPtr& layer : undoLayerList_) RedrawWholeLayer(*layer, canvasTexture_.get());
    DrawToRenderTexture(canvasTexture_.get(), maskingTexture_.get());
}

void PaintingManager::Redo() {
    if (!CanRedo()) return;
    LayerPtr layer = redoLayerStack_.back();
    redoLayerStack_.pop_back();
    // Pushed directly and not through AddLayerToUndo, which would empty the rest of the redo
    // stack. The canvas already shows all the layers below, so this one is simply drawn on top.
    undoLayerList_.push_back(layer);
    RedrawWholeLayer(*layer, canvasTexture_.get());
    DrawToRenderTexture(canvasTexture_.get(), maskingTexture_.get());
}

// Bakes old layers into the base once the list is too costly to replay. Costs of 5000, 4000, 3000,
// 2000 and 1000 add up to 15000: the first is baked, 10000 remain and the loop stops. Fewer than 4
// layers are left alone whatever they cost.
void PaintingManager::UpdateUndoList() {
    long long sum = 0;
    for (const LayerPtr& layer : undoLayerList_) sum += layer->GetRedrawCost();
    if (sum < maxUndoCost || static_cast<int>(undoLayerList_.size()) < minUndos) return;
    engine::Debug::Log("+++++++++++++++ UPDATE UNDO ++++++++++++++++");
    while (undoLayerList_.size() > 3 && sum > maxUndoCost) {
        LayerPtr oldest = undoLayerList_.front();
        undoLayerList_.pop_front();
        sum -= oldest->GetRedrawCost();
        // Oldest first, so the base passes through the same states as the original painting. The
        // canvas is untouched, as it already shows these layers.
        RedrawWholeLayer(*oldest, UndoLimit());
    }
    DrawToRenderTexture(canvasTexture_.get(), maskingTexture_.get());
}

// Clearing is itself a layer, an eraser stamp of enormous size with lines and random rotation
// switched off, so it can be undone like a stroke.
void PaintingManager::ClearAll() {
    if (!layerFactory_) return;
    LayerData data;
    data.layerType = LayerType::Eraser;
    data.size = 1000000;
    data.spacing = 2;
    data.pressureModifier = 1;
    data.subTextureCount = 1;
    data.strokeRotates = false;
    LayerPtr layer =
        layerFactory_->CreateLayer(data, nullptr, nullptr, 1, engine::Color::white(),
                                   static_cast<float>(canvasTexture_->height()), false, false);
    if (!layer) return;
    AddLayerToUndo(layer);
    // One point at the middle of the screen is enough, since the stamp's size makes it reach far
    // past the canvas.
    layer->AddPoint(
        {ScreenToCanvasCoordinates({static_cast<float>(engine::Screen::width()) * 0.5f,
                                    static_cast<float>(engine::Screen::height()) * 0.5f}),
         1});
    DrawLayer(layer);
    DrawToRenderTexture(canvasTexture_.get(), maskingTexture_.get());
    UpdateUndoList();
}

// Treats the canvas as a quad one world unit wide and high, centred on its position: with the quad
// at (2, 0), the world point (2.25, -0.5) becomes (0.75, 0). Points off the canvas give values
// outside 0 to 1 and are not clamped; a missing renderer or camera gives (0, 0).
engine::Vector2 PaintingManager::ScreenToCanvasCoordinates(engine::Vector2 screen) const {
    if (!canvasRenderer || !paintingCamera) return {0, 0};
    engine::Vector3 p = canvasRenderer->sceneObject()->transform()->position();
    engine::Vector3 world = paintingCamera->ScreenToWorldPoint({screen.x, screen.y, p.z});
    return {world.x - p.x + 0.5f, world.y - p.y + 0.5f};
}

// Stops every coroutine of this component and clears the handle, so Update sees it as idle. Held
// fingers stay held: one that is still down starts nothing until it lifts.
void PaintingManager::StopInput() {
    StopAllCoroutines();
    touchRoutine_ = {};
}

void PaintingManager::UsedToolEvent() {
    if (std::find(usedTools_.begin(), usedTools_.end(), BrushName) == usedTools_.end())
        usedTools_.push_back(BrushName);
}

engine::Touch PaintingManager::GetTouchForId(int fingerId) const {
    return PaintingHelpers::GetTouchForId(fingerId);
}

// ---- gestures -----------------------------------------------------------------------------------

void PaintingManager::Update() {
    const auto& touches = engine::Input::touches();
    // Releases fingers that have lifted or left the touch list. This comes before the loop below,
    // so an id that is used again for a new touch is not mistaken for a held one.
    std::erase_if(heldFingers_, [&touches](int finger) {
        return std::none_of(touches.begin(), touches.end(), [finger](const engine::Touch& t) {
            return t.fingerId == finger && !Lifted(t);
        });
    });
    // Read once, before the loop. It is out of date as soon as a gesture starts, which is why the
    // loop breaks right after starting one.
    const bool idle = !touchRoutine_.running() && !tutorialModeEnabled;
    for (const engine::Touch& touch : touches) {
        if (Lifted(touch) || IsHeld(touch.fingerId)) continue;
        // A finger that came down on the interface, or in tutorial mode, paints nothing until
        // it lifts.
        if (touch.phase == engine::TouchPhase::Began &&
            (tutorialModeEnabled || PaintingHelpers::IsTouchOverUI(touch))) {
            heldFingers_.push_back(touch.fingerId);
            continue;
        }
        // Any other finger on the canvas starts the next gesture, also one that came down while
        // the last gesture ran or finished: from where it is now.
        if (!idle || PaintingHelpers::IsTouchOverUI(touch)) continue;
        // Held for as long as it is down, not just while the gesture runs: a stroke that ends at
        // the cost cap would otherwise be followed by a new one from the same finger.
        heldFingers_.push_back(touch.fingerId);
        touchRoutine_ = StartCoroutine(DoGesture(touch));
        break;
    }
}

bool PaintingManager::IsHeld(int fingerId) const {
    return std::find(heldFingers_.begin(), heldFingers_.end(), fingerId) != heldFingers_.end();
}

engine::Routine PaintingManager::DoGesture(engine::Touch firstTouch) {
    // This local shares ownership of the input and lives in the coroutine's frame, which keeps the
    // input alive while its Process is suspended.
    std::shared_ptr<IPaintingInput> input;
    engine::Routine classify =
        GetInput(firstTouch,
                 [&input](std::shared_ptr<IPaintingInput> chosen) { input = std::move(chosen); });
    co_await classify;
    if (input) {
        engine::Routine process = input->Process();
        co_await process;
    }
    UsedToolEvent();
    co_await engine::NextFrame{};
    // Brings the finished stroke into the mask, so the next layer starts from the picture as it is
    // now. The budget runs after this, when the layer's cost is final.
    DrawToRenderTexture(canvasTexture_.get(), maskingTexture_.get());
    UpdateUndoList();
    touchRoutine_ = {};
}

// Watches the touch until its kind is clear and calls onInput once on each path. A lift within the
// time and distance limits is a tap, a second finger leads to undo or pinch, and passing either
// limit makes it a drag. With frames of 0.03 s and a still finger, four points are buffered before
// it becomes a drag.
engine::Routine PaintingManager::GetInput(
    engine::Touch firstTouch, std::function<void(std::shared_ptr<IPaintingInput>)> onInput) {
    const float threshold = drawMovementPixelThreshold_;
    std::vector<PointData> buffer;
    engine::Touch last = firstTouch;
    int secondTouchId = -1;
    float time = 0;
    float distance = 0;
    auto undo = [this](const LayerPtr& l) { AddLayerToUndo(l); };
    auto draw = [this](const LayerPtr& l) { DrawLayer(l); };
    bool firstPass = true;
    while (distance < threshold && (firstPass || time < drawTimeThreshold)) {
        firstPass = false;
        time += engine::Time::deltaTime();
        engine::Touch t = PaintingHelpers::GetTouchForId(firstTouch.fingerId);
        buffer.push_back({ScreenToCanvasCoordinates(t.position),
                          PaintingHelpers::ClampPressure(t.pressure, t.maximumPossiblePressure)});
        // Tested before this frame's movement is added, so a finger that jumps and lifts in one
        // frame still counts as a tap. The layer is created only here and for a drag, so
        // two-finger gestures leave none behind.
        if (Lifted(t)) {
            onInput(std::make_shared<FingerPaintingInput>(std::move(buffer), CreateDrawLayer(),
                                                          undo, draw));
            co_return;
        }
        // Adds up the path travelled, not the distance from the start: 6 pixels out and 6 back
        // count as 12.
        distance += Distance(last.position, t.position);
        last = t;
        for (const engine::Touch& other : engine::Input::touches())
            if (other.phase == engine::TouchPhase::Began && other.fingerId != firstTouch.fingerId) {
                secondTouchId = other.fingerId;
                // Without this, the second finger could start a stroke of its own if it stayed
                // down after the pinch or undo.
                heldFingers_.push_back(secondTouchId);
                break;
            }
        if (secondTouchId >= 0) break;
        co_await engine::NextFrame{};
    }
    if (secondTouchId < 0) {
        onInput(std::make_shared<OneFingerDragPaintingInput>(
            firstTouch, std::move(buffer), CreateDrawLayer(),
            [this](engine::Vector2 s) { return ScreenToCanvasCoordinates(s); }, maxBrushCost, undo,
            draw));
        co_return;
    }
    // Two fingers: a quick tap of both undoes, anything longer or farther pinches.
    time = 0;
    float firstDistance = 0, secondDistance = 0;
    engine::Touch lastFirst = PaintingHelpers::GetTouchForId(firstTouch.fingerId);
    engine::Touch lastSecond = PaintingHelpers::GetTouchForId(secondTouchId);
    std::shared_ptr<IPaintingInput> chosen;
    // The clock starts again with the second finger. Movement is only measured here and does not
    // end the wait early, so a pinch takes over once the time is up or a finger lifts.
    while (time < drawTimeThreshold) {
        time += engine::Time::deltaTime();
        engine::Touch a = PaintingHelpers::GetTouchForId(firstTouch.fingerId);
        engine::Touch b = PaintingHelpers::GetTouchForId(secondTouchId);
        if (Lifted(a) || Lifted(b)) {
            // Both fingers must have stayed below the threshold. If either went farther, nothing
            // is chosen here and the gesture falls through to the pinch.
            if (firstDistance < threshold && secondDistance < threshold)
                chosen = std::make_shared<UndoPaintingInput>([this] { Undo(); });
            break;
        }
        firstDistance += Distance(lastFirst.position, a.position);
        secondDistance += Distance(lastSecond.position, b.position);
        lastFirst = a;
        lastSecond = b;
        co_await engine::NextFrame{};
    }
    if (!chosen)
        chosen = std::make_shared<PinchPaintingInput>(
            firstTouch, secondTouchId, paintingCamera.get(), zoomSensitivity, canvasRenderer.get(),
            minZoomMultiplier(), maxZoomMultiplier());
    onInput(std::move(chosen));
}

}  // namespace QXV::Painting

// Ties the serialized names to the members that scene content fills in. The tool settings are not
// listed, so they start from their defaults until the colouring screen writes them.
ENGINE_REGISTER(QXV::Painting::PaintingManager, engine::GameBehaviour,
                "QXV.Painting.PaintingManager",
                t.Field("canvasRenderer", &QXV::Painting::PaintingManager::canvasRenderer);
                t.Field("paintingCamera", &QXV::Painting::PaintingManager::paintingCamera);
                t.Field("renderTextureDraw", &QXV::Painting::PaintingManager::renderTextureDraw);
                t.Field("tutorialModeEnabled",
                        &QXV::Painting::PaintingManager::tutorialModeEnabled))
