#include "coloring/painting/painting_save_utility.h"

#include <algorithm>

#include "coloring/painting/painting_helpers.h"
#include "coloring/stores/coloring_page_settings.h"
#include "coloring/stores/i_coloring_gallery.h"
#include "coloring/stores/user_sticker_quality_settings.h"
#include "core/services/service_container.h"
#include "engine/app/system_info.h"
#include "engine/camera/camera.h"
#include "engine/log/log.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/render_pipeline_manager.h"
#include "engine/scene/scene_object.h"

namespace QXV::Painting {

namespace Data = Tamblin::Activities::VorboCrayonFactory::Data;

namespace {

// Swaps the rows of a w × h picture top for bottom, in place.
template <class Pixel>
void TurnRowsOver(std::vector<Pixel>& pixels, int w, int h) {
    const auto row = static_cast<std::ptrdiff_t>(w);
    for (std::ptrdiff_t y = 0, other = h - 1; y < other; ++y, --other)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + other * row);
}

// The whole render texture as Texture2D::ReadPixels reads it (rows turned over where the back
// end's targets run top-down), copied into new memory with no clear first.
std::vector<std::uint32_t> ReadBack(const engine::RenderTexture& source) {
    const auto pixels = source.pixels();
    if (!engine::SystemInfo::graphicsUVStartsAtTop()) return {pixels.begin(), pixels.end()};
    std::vector<std::uint32_t> rows;
    rows.reserve(pixels.size());
    const auto w = static_cast<std::size_t>(source.width());
    for (std::size_t y = static_cast<std::size_t>(source.height()); y-- > 0;)
        rows.insert(rows.end(), pixels.begin() + static_cast<std::ptrdiff_t>(y * w),
                    pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * w));
    return rows;
}

// The same, taking the render texture's pixels instead of copying them (it is left released).
std::vector<std::uint32_t> TakeBack(engine::RenderTexture& source) {
    std::vector<std::uint32_t> rows = source.TakePixels();
    if (engine::SystemInfo::graphicsUVStartsAtTop())
        TurnRowsOver(rows, source.width(), source.height());
    return rows;
}

}  // namespace

void PaintingSaveUtility::Save(engine::RenderTexture* userDrawing, engine::Texture2D* lineArt,
                               std::function<void(bool)> onSaveCallback) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogError("PaintingSaveUtility: no main camera to save the picture from");
        if (onSaveCallback) onSaveCallback(false);
        return;
    }
    auto* utility = camera->sceneObject()->AddComponent<PaintingSaveUtility>();
    utility->userDrawing_ = userDrawing;
    utility->lineArt_ = lineArt;
    utility->onSaveCallback_ = std::move(onSaveCallback);
    engine::Debug::Log(camera->sceneObject()->name());
}

void PaintingSaveUtility::Awake() {
    renderSubscription_ = engine::RenderPipelineManager::endCameraRendering().Subscribe(
        [this](engine::ScriptableRenderContext&, engine::Camera*) { OnEndCameraRendering(); });
}

void PaintingSaveUtility::OnDestroy() {
    renderSubscription_.Reset();
    // A save that never reached the store still answers.
    Finish(false);
}

void PaintingSaveUtility::OnEndCameraRendering() {
    if (called_) return;
    called_ = true;
    if (!isActiveAndEnabled() || !userDrawing_) {
        Finish(false);
        Destroy(this);
        return;
    }
    Compose();
}

std::shared_ptr<engine::Texture2D> PaintingSaveUtility::FlipTexture(
    const engine::Texture2D& texture, int w, int h) {
    auto flipped = std::make_shared<engine::Texture2D>(w, h, texture.format(), texture.mipChain());
    if (w == texture.width() && h == texture.height() &&
        texture.format() != engine::TextureFormat::RGBAFloat) {
        // Whole rows of bytes, as stored, swapped in place.
        std::vector<engine::Color32> rows = texture.GetPixels32();
        TurnRowsOver(rows, w, h);
        flipped->SetPixels32(rows);
        flipped->Apply();
        return flipped;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) flipped->SetPixel(x, h - 1 - y, texture.GetPixel(x, y));
    flipped->Apply();
    return flipped;
}

void PaintingSaveUtility::DrawRenderTextureToTexture2D(engine::RenderTexture* source,
                                                       engine::Texture2D* target, int width,
                                                       int height) {
    engine::RenderTexture::SetActive(source);
    target->ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0,
                       0);
    engine::RenderTexture::SetActive(nullptr);
}

void PaintingSaveUtility::Compose() {
    const int width = QXV::Data::UserStickerQualitySettings::TextureWidth();
    const int height = QXV::Data::UserStickerQualitySettings::TextureHeight();
    const bool openGL = PaintingConstants::IsOpenGL();
    auto a = PaintingHelpers::CreateRenderTexture(colorSize, colorSize);
    engine::Graphics::Blit(userDrawing_.get(), a.get());

    // The read-backs below are whole render textures into new textures of their size: their
    // pixels are copied, or taken where the target is not drawn again, without clearing a new
    // texture first.
    auto userColor = std::make_shared<engine::Texture2D>(colorSize, colorSize, ReadBack(*a),
                                                         engine::TextureFormat::RGBA32, false);

    if (lineArt_) {
        a->MarkRestoreExpected();
        engine::RenderTexture::SetActive(a.get());
        engine::GL::PushMatrix();
        engine::GL::LoadProjectionMatrix(
            engine::Matrix4x4::Ortho(0, 1, openGL ? 0.0f : 1.0f, openGL ? 1.0f : 0.0f, -1, 1));
        // OpenGL wants the line art flipped: a rectangle running upwards draws it mirrored, the
        // same picture as a flipped copy, without making one.
        engine::Graphics::DrawTexture(openGL ? engine::Rect(0, 1, 1, -1) : engine::Rect(0, 0, 1, 1),
                                      lineArt_.get());
        engine::RenderTexture::SetActive(nullptr);
        engine::GL::PopMatrix();
    }

    // On OpenGL, at the first copy's size, the composite is that copy (a blit there stores the
    // same bytes; back ends with top-down targets turn it over).
    std::shared_ptr<engine::RenderTexture> b = a;
    if (width != colorSize || height != colorSize || !openGL) {
        b = PaintingHelpers::CreateRenderTexture(width, height);
        engine::Graphics::Blit(a.get(), b.get());
    }
    // Each working target goes as soon as it is read: the save below encodes before its first
    // wait, inside this call, and they made the painting's peak.
    a.reset();
    auto c = PaintingHelpers::CreateRenderTexture(uiSize, uiSize);
    engine::Graphics::Blit(b.get(), c.get());
    // The composite upright: read back as stored on OpenGL; elsewhere the read-back's rows
    // turned over again, which are the rows as stored too.
    auto composite = std::make_shared<engine::Texture2D>(width, height, b->TakePixels(),
                                                         engine::TextureFormat::RGBA32, true);
    if (!openGL) composite->Apply();
    b.reset();
    auto ui = std::make_shared<engine::Texture2D>(uiSize, uiSize, TakeBack(*c),
                                                  engine::TextureFormat::RGBA32, true);
    c.reset();
    engine::RenderTexture::SetActive(nullptr);

    auto* page = ColoringPages::ColoringPageSettings::SelectedColoringPage();
    auto request = std::make_shared<Data::GallerySaveRequest>(
        page ? page->ID() : std::string(), page ? page->Category() : std::string(), composite, ui,
        userColor);
    StartCoroutine(SaveRoutine(std::move(request)));
}

engine::Routine PaintingSaveUtility::SaveRoutine(
    std::shared_ptr<Data::GallerySaveRequest> request) {
    bool result = false;
    if (auto* gallery = Quillmoth::Core::ServiceContainer::GetService<Data::IColoringGallery>()) {
        auto save = gallery->Save(*request);
        result = co_await save;
    }
    Finish(result);
    Destroy(this);
}

void PaintingSaveUtility::Finish(bool result) {
    if (answered_) return;
    answered_ = true;
    if (onSaveCallback_) onSaveCallback_(result);
}

}  // namespace QXV::Painting

ENGINE_REGISTER(QXV::Painting::PaintingSaveUtility, engine::GameBehaviour,
                "QXV.Painting.PaintingSaveUtility")
