#pragma once
// The painting page's toolbar: the pencil case and the makeup case of tools, the palette with
// its skin-tone sub-palette, the colour slider of shades, the pattern and stamp rows, the tool
// size that follows the canvas zoom, undo and redo, save and back. It turns the child's taps into
// the painting manager's tool, colour, pattern, tiling and stamp rotation, working on a fresh
// copy of the chosen tool so the descriptor assets never change.
//
// Palette position 1 is the skin-tone button; a magic-colour selection counts as position 0.
// Selecting tool i also selects palette position i (the eraser keeps the palette as it is), so
// the palette must be at least as long as each tool set: a position past its end is logged as an
// error and nothing is selected.
//
// Save shows the loading overlay, and 0.1 s later hands the canvas and the line art to the
// finished-picture rendering. A saved picture leaves for the crayon factory's gallery; a failed
// save, a missing canvas or an error handing the images over takes the overlay down and gives the
// save button back, and the page stays. Back leaves for the crayon factory's page selection.
#include <memory>
#include <vector>

#include "coloring/painting/layer_descriptor.h"
#include "coloring/screen/menu_controller.h"
#include "engine/camera/camera.h"
#include "engine/events/subscription.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

class ColoringCanvasIntroAnimations;

namespace Tamblin::Activities::VorboCrayonFactory::Coloring {
class ColorCreationMenu;
}  // namespace Tamblin::Activities::VorboCrayonFactory::Coloring

namespace QXV::Painting {
class PaintingManager;
}  // namespace QXV::Painting

namespace QXV::UI::Coloring {

class BrushView;
class ColorButtonView;
class ColorSlider;
class ColorSwitchView;
class ColorTemplates;
class PaintingUIController;

class ColoringMenuController : public QXV::UI::Common::MenuController {
    ENGINE_OBJECT(ColoringMenuController, QXV::UI::Common::MenuController)
public:
    static constexpr int SKIN_TONES_INDEX = 1;
    static constexpr float saveDelay = 0.1f;
    static constexpr int initialViewCapacity = 32;

    void ShowMenu(float transitionTime) override;
    void HideMenu(float transitionTime) override;
    void BackButton() override;

    void OnBackButton();
    void OnConfirmButton();
    void SaveUserImages();
    void OnUndoButton();
    void OnRedoButton();
    void OnColorInLinesToggle();
    void OpenMakeupBag();
    void SwitchMakeupTools();
    void ToggleMakeUpCase();
    // The size slider's change: the tool size follows the zoom alone.
    void OnChangeToolSize(float value);
    void SetBrushColor(engine::Color color);
    void SwapBrushColor(engine::Color color);
    void OnZoomChanged();

    // The page's colour texture, painted through by the magic colour.
    engine::Texture2D* BaseArtTexture() const { return baseArtTexture_.get(); }
    void SetBaseArtTexture(engine::Texture2D* texture) { baseArtTexture_ = texture; }

    // Selecting tool i of the set shown (SwitchBrush), palette position p (SelectColor),
    // texture k of the row (SwitchPatternTexture); the skin-tone palette's open or closed.
    void SwitchBrush(int index, bool animated);
    void SelectColor(int index);
    void SwitchPatternTexture(int index);
    void ToggleSkinTonePalette();

    // ---- run-time state, read by the tests and the custom crayon drawer ----
    bool IsMagicColorSelected() const { return isMagicColorSelected_; }
    bool SkinTonePaletteSelected() const { return skinTonePaletteSelected_; }
    bool MakeupSetShown() const;
    int lastSelectedColorIndex() const { return lastSelectedColorIndex_; }
    engine::Color latestColor() const { return latestColor_; }
    float currentZoomLevel() const { return currentZoomLevel_; }
    const QXV::Painting::LayerDescriptor* selectedBrush() const { return selectedBrush_; }
    const QXV::Painting::LayerDescriptor* selectedBrushClone() const {
        return selectedBrushClone_.get();
    }
    const std::vector<engine::Ref<BrushView>>& brushViews() const { return brushViews_; }
    const std::vector<engine::Ref<ColorButtonView>>& colorButtonViews() const {
        return colorButtonViews_;
    }
    const std::vector<engine::Ref<ColorButtonView>>& textureButtonViews() const {
        return textureButtonViews_;
    }

    // ---- scene references ----
    engine::Ref<PaintingUIController> canvasController;
    engine::Ref<ColorSlider> colorSlider;
    engine::Ref<engine::RectTransform> brushScrollView;
    engine::Ref<engine::RectTransform> colorScrollView;
    engine::Ref<engine::SceneObject> colorGroup;
    engine::Ref<engine::RectTransform> patternTextureScrollView;
    engine::Ref<engine::SceneObject> patternTextureGroup;
    engine::Ref<engine::Button> saveButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Toggle> colorInTheLinesToggle;
    engine::Ref<engine::Button> undoButton;
    engine::Ref<engine::Button> redoButton;
    engine::Ref<engine::Button> clearCanvasButton;
    engine::Ref<BrushView> brushViewTemplate;
    engine::Ref<ColorSwitchView> colorSwatchTemplate;
    engine::Ref<ColorSwitchView> stampSwatchTemplate;
    engine::Ref<engine::Slider> toolSizeSlider;
    engine::Ref<engine::SceneObject> makeUpCase;
    engine::Ref<engine::Image> pencilCaseBackground;
    engine::Ref<engine::Image> pencilCaseForeground;
    engine::Ref<engine::Sprite> pencilCaseBackgroundSprite;
    engine::Ref<engine::Sprite> pencilCaseForegroundSprite;
    engine::Ref<engine::Sprite> makeupCaseBackgroundSprite;
    engine::Ref<engine::Sprite> makeupCaseForegroundSprite;
    engine::Ref<engine::Button> makeupCaseButton;
    engine::Ref<engine::Button> pencilCaseButton;
    engine::Ref<engine::Camera> canvasCamera;
    // The custom crayon drawer beside the palette; picking a tool deselects its crayons.
    engine::Ref<Tamblin::Activities::VorboCrayonFactory::Coloring::ColorCreationMenu>
        colorCreationMenu;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildBrushColumn();
    void BuildPalette();
    void SetupPaletteButton(ColorButtonView& view, int position, bool magic, bool skinTone);
    void SetupDecorations(ColorButtonView& view) const;
    void CreateTextureSwatch(ColorSwitchView* swatchTemplate);
    void SetupTextureButton(ColorButtonView& view, int index);
    void DestroyTextureRow();
    void RestyleBrushColumn();
    void SetColorSliderShown(bool shown);
    void TintPaletteFaces();
    void FinishSave(bool saved);
    void RecoverFromFailedSave();
    const std::vector<QXV::Painting::LayerDescriptor>& CurrentTools() const;

    QXV::Painting::PaintingManager* manager() const { return paintingManager_.get(); }

    std::vector<engine::Ref<BrushView>> brushViews_;
    std::vector<int> brushViewToolIndices_;
    std::vector<engine::Ref<ColorButtonView>> colorButtonViews_;
    std::vector<engine::Ref<ColorButtonView>> textureButtonViews_;
    const QXV::Painting::LayerDescriptorCollection* selectedLayerDescriptors_ = nullptr;
    engine::Ref<QXV::Painting::LayerDescriptorCollection> layerDescriptors_;
    engine::Ref<QXV::Painting::LayerDescriptorCollection> makeupLayerDescriptors_;
    engine::Ref<ColorTemplates> colorTemplates_;
    const QXV::Painting::LayerDescriptor* selectedBrush_ = nullptr;
    std::shared_ptr<QXV::Painting::LayerDescriptor> selectedBrushClone_;
    engine::Color latestColor_;
    int lastSelectedColorIndex_ = 0;
    bool isMagicColorSelected_ = false;
    bool skinTonePaletteSelected_ = false;
    float currentZoomLevel_ = 0;
    engine::Ref<engine::Texture2D> baseArtTexture_;
    engine::Ref<QXV::Painting::PaintingManager> paintingManager_;
    engine::Subscription colorPicked_;
    engine::Ref<ColoringCanvasIntroAnimations> introAnimations_;
};

}  // namespace QXV::UI::Coloring
