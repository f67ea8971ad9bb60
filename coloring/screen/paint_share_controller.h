#pragma once
// The painting page's share menu: it copies the finished page into the device's photo gallery as
// a PNG in the album "Quillmoth". The screenshot routine renders the page through its own camera,
// crops it to at most 1.33 times as wide as high and keeps the copy for export; the export
// checks the free storage against the PNG's size and hands the copy to the gallery, which asks
// for nothing itself: a permission that is not granted ends the export at once.
//
// Nothing on the page starts the screenshot routine: the share button only checks the kept copy,
// which nothing has made, so it logs the missing picture. The back buttons lead off the page,
// once.
#include <cstdint>
#include <memory>
#include <string>

#include "coloring/screen/menu_controller.h"
#include "engine/addressables/addressables.h"
#include "engine/camera/camera.h"
#include "engine/gallery/photo_gallery.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture2d.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/raw_image.h"

namespace QXV::UI::Coloring {
class ColoringMenuController;
class PaintingUIController;
}  // namespace QXV::UI::Coloring

namespace QXV::Coloring {

class PaintShareController : public QXV::UI::Common::MenuController {
    ENGINE_OBJECT(PaintShareController, QXV::UI::Common::MenuController)
public:
    static constexpr const char* kAlbum = "Quillmoth";
    // The widest the picture may be, in heights.
    static constexpr float kMaxAspect = 1.33f;

    // The preview shows the texture; the export is named after the sticker ("." becoming "_").
    void SetPicture(engine::Texture* texture, const std::string& stickerID);
    void OnSave() {}
    // When no export runs, checks the free storage for the kept copy (the answer is not used).
    void OnShare();
    // Drops the kept copy and hides the menu at once.
    void OnBack();
    // The hardware back key: OnBack, then the page root's back.
    void BackButton() override;
    // The first call leaves through the toolbar's back; later ones do nothing.
    void OnBackButton();
    // Keeps an RGB copy of level 0 of the texture for export; nothing for no texture.
    void SaveImageToCamRoll(const engine::Texture2D* texture);
    engine::Routine OnTakeScreenShot();
    bool CheckDeviceEnoughSpace(const engine::Texture2D* texture);
    void ExportImage(const engine::Texture2D* texture, const std::string& fileName);
    void OnSavedSuccessfully();

    engine::GalleryPermission HasPermissionToSave() const;
    // Asks the gallery for write permission, only when the answer was yes.
    void PermissionDialogResponse(bool answer);
    void PermissionDialog() {}
    void PermissionDenied() {}

    // The width of the picture cut from a screen of that size, and where it starts.
    static int CropWidth(int width, int height);
    static int CropX(int width, int height);
    // The bytes a PNG of that size needs free.
    static std::uint64_t RequiredBytes(std::size_t pngBytes);

    engine::Texture2D* camRollTexture() const { return camRollTexture_.get(); }
    const std::string& mFileName() const { return mFileName_; }
    bool isInSavingProcess() const { return isInSavingProcess_; }
    bool buttonClickProcessing() const { return buttonClickProcessing_; }

    engine::Ref<engine::SceneObject> Back;
    engine::Ref<engine::SceneObject> Save;
    engine::Ref<engine::RawImage> Picture;
    engine::Ref<QXV::UI::Coloring::PaintingUIController> PaintController;
    engine::Ref<QXV::UI::Coloring::ColoringMenuController> ColoringMenuController;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Camera> screenshotCamera;
    engine::AssetReference _noButtonPopupTemplate;
    engine::AssetReference _continuePopupTemplate;

protected:
    void OnEnable() override;

private:
    void OnSaveCompleted(bool success, const std::string& path);

    std::unique_ptr<engine::Texture2D> camRollTexture_;
    std::string mFileName_;
    bool isInSavingProcess_ = false;
    bool buttonClickProcessing_ = false;
};

}  // namespace QXV::Coloring
