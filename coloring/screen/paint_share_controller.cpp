/*
 * Captures the screen through a dedicated camera and saves it to the photo gallery.
 * OnTakeScreenShot, a coroutine, renders and crops the shot, SaveImageToCamRoll keeps a copy in
 * camRollTexture_, and ExportImage checks the disk space and hands the copy to the gallery, which
 * answers through OnSaveCompleted. isInSavingProcess_ is set from that hand-over until the answer
 * or a refused permission, and blocks a second export meanwhile. SetPicture has to come first, as
 * it sets the file name the export uses.
 */
#include "coloring/screen/paint_share_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/support/file_system_utils.h"
#include "coloring/screen/coloring_menu_controller.h"
#include "coloring/screen/painting_ui_controller.h"
#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/image/image_conversion.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/render/render_texture.h"

namespace QXV::Coloring {

using engine::GalleryMediaType;
using engine::GalleryPermission;
using engine::GalleryPermissionType;

namespace {

// An RGB copy of the texture's pixels.
std::unique_ptr<engine::Texture2D> RgbCopy(const engine::Texture2D& texture, bool mipChain) {
    // RGB24 has no alpha channel, so any transparency in the source is lost. The caller owns the
    // copy.
    auto copy = std::make_unique<engine::Texture2D>(texture.width(), texture.height(),
                                                    engine::TextureFormat::RGB24, mipChain);
    copy->SetPixels32(texture.GetPixels32());
    copy->Apply();
    return copy;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.get()) o->SetActive(active);
}

}  // namespace

// Limits the width to kMaxAspect times the height and leaves narrower screens whole. If the limit
// were 1.5, a 2000 by 1000 screen would be cut to 1500, while 1200 by 1000 would keep its 1200.
int PaintShareController::CropWidth(int width, int height) {
    return std::min(width, static_cast<int>(static_cast<float>(height) * kMaxAspect));
}

// Centres the crop: a width of 2000 cropped to 1500 starts at 1000 - 750 = 250. The crop is never
// wider than the screen, so the result isn't negative.
int PaintShareController::CropX(int width, int height) {
    return width / 2 - CropWidth(width, height) / 2;
}

// Adds a margin of about ten percent to the encoded size and drops the fraction. The float
// arithmetic makes large sizes approximate.
std::uint64_t PaintShareController::RequiredBytes(std::size_t pngBytes) {
    return static_cast<std::uint64_t>(static_cast<float>(pngBytes) * 1.1f);
}

void PaintShareController::OnEnable() {
    if (auto* p = particles.get()) p->Play();
}

void PaintShareController::SetPicture(engine::Texture* texture, const std::string& stickerID) {
    if (auto* picture = Picture.get()) picture->SetTexture(texture);
    std::string name = stickerID;
    // Leaves the extension's dot as the only one: "cat.01" becomes "cat_01.png".
    std::replace(name.begin(), name.end(), '.', '_');
    mFileName_ = fmt::format("{0}.png", name);
}

void PaintShareController::OnShare() {
    if (!isInSavingProcess_) CheckDeviceEnoughSpace(camRollTexture_.get());
}

void PaintShareController::OnBack() {
    // Frees the kept copy. An export that starts after this gets null and stops in
    // CheckDeviceEnoughSpace with a logged error.
    camRollTexture_.reset();
    HideMenu(0.0f);
}

// The hardware key closes this menu and then also takes the page back, whereas OnBackButton hands
// over to the toolbar controller.
void PaintShareController::BackButton() {
    OnBack();
    if (auto* page = PaintController.get()) page->OnBack();
}

void PaintShareController::OnBackButton() {
    // While the flag is set, further presses are ignored, so repeated taps reach the toolbar once.
    if (buttonClickProcessing_) return;
    buttonClickProcessing_ = true;
    if (auto* toolbar = ColoringMenuController.get()) toolbar->OnBackButton();
}

void PaintShareController::SaveImageToCamRoll(const engine::Texture2D* texture) {
    if (!texture) return;
    // Copying lets the coroutine's own texture go when the routine ends. An earlier copy is
    // replaced, and a null texture leaves it as it was.
    camRollTexture_ = RgbCopy(*texture, false);
}

engine::Routine PaintShareController::OnTakeScreenShot() {
    // The buttons go before the end-of-frame wait, so they are already inactive when the camera
    // renders, and they come back before the export starts.
    SetActive(Back, false);
    SetActive(Save, false);
    co_await engine::WaitForEndOfFrame{};

    engine::Camera* camera = screenshotCamera.get();
    if (camera) camera->sceneObject()->SetActive(true);
    const engine::Resolution screen = engine::Screen::currentResolution();
    const int w = screen.width, h = screen.height;
    const int cropWidth = CropWidth(w, h);
    auto target = std::make_unique<engine::RenderTexture>(w, h, 24);
    auto shot = std::make_unique<engine::Texture2D>(cropWidth, h, engine::TextureFormat::RGB24);
    if (camera) {
        camera->SetTargetTexture(target.get());
        camera->Render();
        // ReadPixels reads from the active render texture, so the target must be made active after
        // the render and before the read.
        engine::RenderTexture::SetActive(target.get());
        shot->ReadPixels(engine::Rect(static_cast<float>(CropX(w, h)), 0.0f,
                                      static_cast<float>(cropWidth), static_cast<float>(h)),
                         0, 0);
        shot->Apply();
        // The camera and the active slot let go of the target before target.reset() destroys it;
        // otherwise both would still refer to a freed texture.
        camera->SetTargetTexture(nullptr);
        engine::RenderTexture::SetActive(nullptr);
    }
    target.reset();
    co_await engine::NextFrame{};

    SaveImageToCamRoll(shot.get());
    co_await engine::WaitForEndOfFrame{};

    SetActive(Back, true);
    SetActive(Save, true);
    // Fetched again instead of reusing the earlier pointer, because the camera may have been
    // destroyed during the waits.
    if (auto* c = screenshotCamera.get()) c->sceneObject()->SetActive(false);
    co_await engine::WaitForEndOfFrame{};

    ExportImage(camRollTexture_.get(), mFileName_);
}

// Finds the size needed by really encoding the picture as PNG, so each call costs a full copy and
// encode. A missing texture counts as not enough space.
bool PaintShareController::CheckDeviceEnoughSpace(const engine::Texture2D* texture) {
    if (!texture) {
        engine::Debug::LogError("PaintShareController::CheckDeviceEnoughSpace - invalid texture",
                                this);
        return false;
    }
    const auto copy = RgbCopy(*texture, true);
    // A query that failed (-1) reads as the most there can be: the export still tries, and the
    // gallery reports a write that fails.
    const auto freeBytes =
        static_cast<std::uint64_t>(Quillmoth::Utils::FileSystemUtils::GetFreeDiskSpaceBytes());
    engine::Debug::Log(fmt::format("**SAVE TO CAMERA ROLL** freeDiskSpace = {0}", freeBytes));
    const std::uint64_t required =
        RequiredBytes(engine::ImageConversion::EncodeToPNG(*copy).size());
    // An exact fit passes. A PNG of 2,000,000 bytes needs about 2,200,000 free.
    if (freeBytes >= required) {
        engine::Debug::Log("**SAVE TO CAMERA ROLL** Sufficient disk space");
        return true;
    }
    engine::Debug::Log("**SAVE TO CAMERA ROLL** Not enough disk space");
    return false;
}

void PaintShareController::ExportImage(const engine::Texture2D* texture,
                                       const std::string& fileName) {
    // The busy flag is tested first, so a repeated request returns without paying for the encode.
    if (isInSavingProcess_ || !CheckDeviceEnoughSpace(texture)) return;
    // Set before the gallery call: if the callback ran before that call returned, setting the flag
    // afterwards would undo its reset and block later exports.
    isInSavingProcess_ = true;
    // The answer can arrive after this screen is gone, so the callback holds a Ref and tests it.
    engine::Ref<PaintShareController> self = this;
    const GalleryPermission permission = engine::PhotoGallery::SaveImageToGallery(
        texture, kAlbum, fileName, [self](bool success, const std::string& path) {
            if (auto* share = self.get()) share->OnSaveCompleted(success, path);
        });
    engine::Debug::Log(fmt::format(
        "PaintShareController::SaveImageToGallery - Save page to gallery. Permission {0}",
        engine::GalleryPermissionName(permission)));
    if (permission != GalleryPermission::Granted) {
        engine::Debug::LogWarning(
            "Failed to save printable page to gallery. Permissions Denied. Change permissions!");
        // Cleared here without relying on the callback, so the user can try again after changing
        // the permission.
        isInSavingProcess_ = false;
    }
}

void PaintShareController::OnSaveCompleted(bool success, const std::string& path) {
    if (success) {
        engine::Debug::Log("Printable page saved to gallery succesfully::" + mFileName_);
        engine::Debug::Log("Printable page saved to gallery succesfully::" + path);
    } else {
        engine::Debug::LogWarning("Failed to save printable page to gallery::" + mFileName_);
    }
    // Cleared on success and failure alike, so a failed save can be repeated.
    isInSavingProcess_ = false;
}

void PaintShareController::OnSavedSuccessfully() {
    OnBack();
    // Searches the scene roots instead of using PaintController, and stops at the first page
    // found, so one page at most goes back.
    for (engine::SceneObject* root : engine::World::Current().AllRootObjects())
        if (auto* page = root->GetComponentInChildren<QXV::UI::Coloring::PaintingUIController>()) {
            page->OnBack();
            return;
        }
}

// Only queries the present state; PermissionDialogResponse is what makes the request.
GalleryPermission PaintShareController::HasPermissionToSave() const {
    return engine::PhotoGallery::CheckPermission(GalleryPermissionType::Write,
                                                 GalleryMediaType::Image);
}

void PaintShareController::PermissionDialogResponse(bool answer) {
    // Only a yes goes on to the system's own prompt.
    if (answer)
        engine::PhotoGallery::RequestPermission(GalleryPermissionType::Write,
                                                GalleryMediaType::Image);
}

}  // namespace QXV::Coloring

ENGINE_REGISTER(
    QXV::Coloring::PaintShareController, QXV::UI::Common::MenuController,
    "QXV.Coloring.PaintShareController",
    t.Field("Back", &QXV::Coloring::PaintShareController::Back);
    t.Field("Save", &QXV::Coloring::PaintShareController::Save);
    t.Field("Picture", &QXV::Coloring::PaintShareController::Picture);
    t.Field("PaintController", &QXV::Coloring::PaintShareController::PaintController);
    t.Field("ColoringMenuController", &QXV::Coloring::PaintShareController::ColoringMenuController);
    t.Field("particles", &QXV::Coloring::PaintShareController::particles);
    t.Field("screenshotCamera", &QXV::Coloring::PaintShareController::screenshotCamera);
    t.Field("_noButtonPopupTemplate", &QXV::Coloring::PaintShareController::_noButtonPopupTemplate);
    t.Field("_continuePopupTemplate", &QXV::Coloring::PaintShareController::_continuePopupTemplate);
    t.Method("OnSave", &QXV::Coloring::PaintShareController::OnSave);
    t.Method("OnShare", &QXV::Coloring::PaintShareController::OnShare);
    t.Method("OnBack", &QXV::Coloring::PaintShareController::OnBack);
    t.Method("OnBackButton", &QXV::Coloring::PaintShareController::OnBackButton);
    t.Method("OnSavedSuccessfully", &QXV::Coloring::PaintShareController::OnSavedSuccessfully);
    t.Method("PermissionDialog", &QXV::Coloring::PaintShareController::PermissionDialog);
    t.Method("PermissionDenied", &QXV::Coloring::PaintShareController::PermissionDenied))
