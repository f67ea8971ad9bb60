/*
 * Turns taps on tools, palette positions and pattern swatches into settings on the
 * PaintingManager, and saves the finished canvas. Start loads the tool sets and colour templates,
 * builds the brush column and the palette, then makes the first selection through the same
 * SwitchBrush and SelectColor that later taps use. SwitchBrush does most of the work: it copies
 * the tool, selects a colour, rebuilds the pattern row, scales the copy to the zoom and hands its
 * layer data to the manager. A plain shade takes a longer way, from SelectColor to the slider and
 * back through ColorPicked to SetBrushColor. selectedBrush_ points at the tool's asset and
 * selectedBrushClone_ at the working copy, so the two have to change together.
 */
#include "coloring/screen/coloring_menu_controller.h"

#include <exception>
#include <string>

#include "app/dialogs/i_dialog_service.h"
#include "app/localization/terms/script_localization.h"
#include "coloring/crayon_factory/color_creation_menu.h"
#include "coloring/painting/painting_manager.h"
#include "coloring/painting/painting_save_utility.h"
#include "coloring/screen/brush_view.h"
#include "coloring/screen/color_button_view.h"
#include "coloring/screen/color_slider.h"
#include "coloring/screen/color_templates.h"
#include "coloring/screen/coloring_canvas_intro_animations.h"
#include "coloring/screen/painting_ui_controller.h"
#include "coloring/stores/coloring_info_holder.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/loop/time.h"
#include "engine/render/builtin_shaders.h"
#include "engine/ui/layout_group.h"
#include "interaction/inputs/i_hardware_button_service.h"

namespace QXV::UI::Coloring {

namespace {

using ::Core::Util::GDebug::GDebug;
using Quillmoth::Core::ServiceContainer;
using QXV::Painting::LayerDescriptor;
using QXV::Painting::LayerDescriptorCollection;
using QXV::Painting::LayerType;
using QXV::Painting::PaintingManager;
using Tamblin::Activities::VorboCrayonFactory::ColoringInfoHolder;
using Tamblin::Activities::VorboCrayonFactory::SubmenuInitialScreen;

// Folder and path are joined as they stand, so a folder has to keep its trailing slash:
// "Coloring/Textures/" and "dots" give "Coloring/Textures/dots".
constexpr const char* singlePatternFolder = "Textures/Painting/";
constexpr const char* textureFolder = "Coloring/Textures/";
constexpr const char* thumbnailProperty = "_Texture";

Quillmoth::UI::IDialogService* Dialogs() {
    return ServiceContainer::GetService<Quillmoth::UI::IDialogService>();
}

void PopNavigation() {
    if (auto* navigation = ServiceContainer::GetService<Tamblin::UI::INavigationService>())
        navigation->PopNavigationCommand();
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Takes a component reference and switches the object it sits on. References to a SceneObject are
// passed with .get() so that they pick the overload above; passed whole, they would match this
// template.
template <class C>
void SetShown(const engine::Ref<C>& component, bool shown) {
    if (component) component->sceneObject()->SetActive(shown);
}

engine::Texture2D* LoadTexture(const char* folder, const std::string& path) {
    return engine::Resources::Load<engine::Texture2D>(folder + path);
}

// No tool selected counts as a tool without patterns, so SetBrushColor can ask before the first
// SwitchBrush.
bool HasPatterns(const LayerDescriptor* descriptor) {
    return descriptor && descriptor->patternTextureData;
}

}  // namespace

// ---- menu ----

void ColoringMenuController::ShowMenu(float transitionTime) {
    MenuController::ShowMenu(transitionTime);
}

void ColoringMenuController::HideMenu(float transitionTime) {
    MenuController::HideMenu(transitionTime);
}

// Shares OnBackButton with the on-screen button, so both set the next screen and pop the
// navigation before the base class does its own handling.
void ColoringMenuController::BackButton() {
    OnBackButton();
    MenuController::BackButton();
}

// Subscribes here so that the handler is in place before Start selects the first colour through
// the slider. The handler captures a bare this, which is why OnDestroy has to end the
// subscription.
void ColoringMenuController::Awake() {
    if (colorSlider)
        colorPicked_ = colorSlider->ColorPicked.Subscribe(
            [this](engine::Color color) { SetBrushColor(color); });
}

// The order matters: the palette needs colorTemplates_, the brush column needs
// selectedLayerDescriptors_, and SwitchBrush needs both built because it highlights a brush and
// selects a palette position.
void ColoringMenuController::Start() {
    paintingManager_ = ServiceContainer::GetService<PaintingManager>();
    introAnimations_ = sceneObject()->GetComponent<ColoringCanvasIntroAnimations>();
    layerDescriptors_ = engine::Resources::Load<LayerDescriptorCollection>(
        LayerDescriptorCollection::paintingToolsPath);
    makeupLayerDescriptors_ = engine::Resources::Load<LayerDescriptorCollection>(
        LayerDescriptorCollection::makeupToolsPath);
    colorTemplates_ = engine::Resources::Load<ColorTemplates>(ColorTemplates::assetPath);
    selectedLayerDescriptors_ = layerDescriptors_.get();
    // Reserves room only; the vectors stay empty until the build methods add their views.
    brushViews_.reserve(initialViewCapacity);
    colorButtonViews_.reserve(initialViewCapacity);
    textureButtonViews_.reserve(initialViewCapacity);

    BuildBrushColumn();
    BuildPalette();
    // SwitchBrush leaves the palette alone for an eraser, so SelectColor(0) follows to give a
    // defined colour whatever the first tool is.
    SwitchBrush(0, false);
    SelectColor(0);
    SetShown(saveButton, true);
    SetShown(backButton, true);
    if (auto* dialogs = Dialogs()) dialogs->HideLoadingOverlay();
    SetShown(colorInTheLinesToggle, false);
}

// Undo and redo availability is polled every frame, so nothing has to announce a change in the
// history.
void ColoringMenuController::Update() {
    if (PaintingManager* painting = manager()) {
        if (redoButton) redoButton->SetInteractable(painting->CanRedo());
        if (undoButton) undoButton->SetInteractable(painting->CanUndo());
    }
    // The exact float comparison works because OnZoomChanged stores the very value it reads: the
    // sizes are recomputed once per change of the camera and not again while it rests.
    if (canvasCamera && currentZoomLevel_ != canvasCamera->orthographicSize()) OnZoomChanged();
}

void ColoringMenuController::OnDestroy() {
    if (auto* buttons = ServiceContainer::GetService<Quillmoth::Inputs::IHardwareButtonService>())
        buttons->ClearListeners();
    // Ends the slider's hold on this object before the base class tears down; a later pick would
    // otherwise call into a destroyed menu.
    colorPicked_.Reset();
    MenuController::OnDestroy();
}

// ---- tools ----

const std::vector<LayerDescriptor>& ColoringMenuController::CurrentTools() const {
    // A shared empty list lets callers take a reference even when no set is loaded: the column is
    // then built empty and SwitchBrush rejects every index.
    static const std::vector<LayerDescriptor> none;
    return selectedLayerDescriptors_ ? selectedLayerDescriptors_->Layers : none;
}

bool ColoringMenuController::MakeupSetShown() const {
    // The first test keeps two null pointers from comparing equal, which would report the makeup
    // set as shown when neither collection had loaded.
    return selectedLayerDescriptors_ && selectedLayerDescriptors_ == makeupLayerDescriptors_.get();
}

// Adds one view per enabled tool of the current set. Does not clear what is there, so
// SwitchMakeupTools empties the column and both vectors first.
void ColoringMenuController::BuildBrushColumn() {
    const auto& tools = CurrentTools();
    for (int i = 0; i < static_cast<int>(tools.size()); ++i) {
        if (!tools[i].enabled || !brushViewTemplate || !brushScrollView) continue;
        BrushView* view =
            engine::Instantiate(brushViewTemplate.get(), brushScrollView.get(), false);
        view->Setup(tools[i]);
        // The listener carries the tool's index in the set, not the view's place in the column,
        // because SwitchBrush indexes the set.
        if (view->button)
            view->button->onClick().AddListener([self = engine::Ref(this), i] {
                if (self) self->SwitchBrush(i, true);
            });
        // The two vectors grow together and are read by the same position. With tools 0 to 3 and
        // tool 1 disabled, views 0, 1, 2 stand for tools 0, 2, 3.
        brushViews_.emplace_back(view);
        brushViewToolIndices_.push_back(i);
        if (introAnimations_)
            if (auto* rect = view->sceneObject()->GetComponent<engine::RectTransform>())
                introAnimations_->AnimateBrushIntro(rect, -1, i);
    }
}

// Makes tool index of the current set the active one and rewrites the manager's settings that
// depend on it. An index outside the set is logged and leaves the previous tool in force.
void ColoringMenuController::SwitchBrush(int index, bool animated) {
    const auto& tools = CurrentTools();
    if (index < 0 || index >= static_cast<int>(tools.size())) {
        GDebug::LogError(
            fmt::format("ColoringMenuController::SwitchBrush - no tool {0} in the set", index));
        return;
    }
    if (colorCreationMenu) colorCreationMenu->DeselectAllCustomCrayons(animated);
    const LayerDescriptor& descriptor = tools[index];
    // Highlights change without animation during the first second after the level loads: a tap at
    // 0.4 s is applied at once, one at 1.0 s animates.
    const bool animate = animated && engine::Time::timeSinceLevelLoad() >= 1.0f;
    for (std::size_t v = 0; v < brushViews_.size(); ++v)
        if (brushViews_[v]) brushViews_[v]->SetSelected(brushViewToolIndices_[v] == index, animate);

    // The new tool is stored before SelectColor below, because SetBrushColor looks at
    // selectedBrush_ to decide whether the pattern texture may be cleared. A colour arriving in
    // between has to see the new tool, not the old one.
    const LayerDescriptor* previous = selectedBrush_;
    selectedBrush_ = &descriptor;
    selectedBrushClone_ =
        std::make_shared<LayerDescriptor>(LayerDescriptor::CreateClone(descriptor));
    LayerDescriptor& clone = *selectedBrushClone_;
    const LayerType type = clone.layerData.layerType;
    PaintingManager* painting = manager();

    SetColorSliderShown(true);
    // Tool i brings palette position i with it; the later steps may still override the colour this
    // leaves on the manager.
    if (type != LayerType::Eraser) SelectColor(index);

    // One texture needs no choice, so the row is removed. Several get a row of swatches, built
    // from the stamp template for stamps and from the colour template otherwise.
    if (clone.patternTextureData) {
        const auto& textures = clone.patternTextureData->GetPatternTextures();
        if (textures.size() == 1) {
            if (painting) {
                painting->SelectedPatternTexture =
                    LoadTexture(singlePatternFolder, textures[0].texturePath);
                painting->PatternTextureTiling = textures[0].tiling;
                painting->stampRotateRandom = textures[0].stampRotateRandom;
            }
            DestroyTextureRow();
            SetShown(patternTextureGroup.get(), false);
        } else if (textures.size() > 1) {
            DestroyTextureRow();
            CreateTextureSwatch(type == LayerType::Stamp ? stampSwatchTemplate.get()
                                                         : colorSwatchTemplate.get());
            SetShown(colorGroup.get(), false);
        }
        // Replaces any shade that SelectColor may just have put on the manager; a pattern tool
        // starts from white.
        if (painting) painting->LayerColor = engine::Color::white();
        if (&descriptor != previous && !textures.empty()) SwitchPatternTexture(0);
    } else {
        // A tool without patterns must not inherit those of the tool before it, so the tiling goes
        // back to 1 and the texture is replaced by the page's art for the magic colour, or by none
        // for a plain shade.
        SetShown(patternTextureGroup.get(), false);
        DestroyTextureRow();
        if (painting) {
            painting->PatternTextureTiling = 1;
            if (isMagicColorSelected_) {
                painting->SelectedPatternTexture = baseArtTexture_.get();
                painting->LayerColor = engine::Color::white();
            } else {
                painting->SelectedPatternTexture = nullptr;
                painting->LayerColor = latestColor_;
            }
        }
    }

    // Has to come after the slider was shown above, otherwise the eraser would end up with shades
    // on offer.
    if (type == LayerType::Eraser && colorTemplates_ && !colorTemplates_->Colors.empty()) {
        SetShown(colorGroup.get(), false);
        SetColorSliderShown(false);
    }

    // The shared pointer built here points at layerData but shares ownership of the whole copy.
    // The manager's tool therefore stays alive after the next SwitchBrush replaces
    // selectedBrushClone_, and later changes to this copy reach the manager without assigning it
    // again.
    if (painting) {
        painting->BrushName = clone.name;
        // The manager paints with the copy's own layer data, which the zoom
        // resizes.
        painting->SelectedLayerData =
            std::shared_ptr<QXV::Painting::LayerData>(selectedBrushClone_, &clone.layerData);
    }

    // The slider needs a real range: a fill tool, or a tool whose minimum or maximum is 0, hides
    // it.
    const bool sizeSliderWanted =
        type != LayerType::FillTool && clone.layerData.minSize > 0 && clone.layerData.maxSize > 0;
    // A fresh copy still has the asset's full size, and Update reacts only to camera movement, so
    // the scaling is requested here for a camera at rest.
    OnZoomChanged();
    SetShown(toolSizeSlider, sizeSliderWanted);
    if (sizeSliderWanted && toolSizeSlider) {
        toolSizeSlider->SetMinValue(clone.layerData.minSize);
        toolSizeSlider->SetMaxValue(clone.layerData.maxSize);
        // Shows the asset's size, not the copy's, which has just been scaled to the zoom.
        toolSizeSlider->SetValue(descriptor.layerData.size);
    }

    // A stamp's picture lives in its layer data, where SwitchPatternTexture puts it, so the
    // general pattern texture is cleared last, after the branches above may have set it.
    if (type == LayerType::Stamp && painting) painting->SelectedPatternTexture = nullptr;

    // Matched by the exact descriptor name, so renaming such a tool drops its behaviour. The
    // toggle comes first because it reselects the last colour itself; SelectColor(2), the first
    // position after the skin-tone button, then has the final word.
    if (descriptor.name == "Lipstick" || descriptor.name == "Blusher Blush") {
        if (skinTonePaletteSelected_) ToggleSkinTonePalette();
        SelectColor(2);
    } else if (descriptor.name == "Foundation bottle") {
        if (!skinTonePaletteSelected_) ToggleSkinTonePalette();
    }
}

// Scales the copy between the asset's minSize and size by where the camera stands between the
// manager's limits. Reading from the asset each time keeps repeated calls from compounding. Before
// a tool is chosen only the zoom level is recorded.
void ColoringMenuController::OnZoomChanged() {
    if (!canvasCamera) return;
    const float s = canvasCamera->orthographicSize();
    currentZoomLevel_ = s;
    if (!selectedBrush_ || !selectedBrushClone_) return;
    const float zMin = PaintingManager::minZoomMultiplier();
    const float zMax = PaintingManager::maxZoomMultiplier();
    const QXV::Painting::LayerData& asset = selectedBrush_->layerData;
    QXV::Painting::LayerData& copy = selectedBrushClone_->layerData;
    // Limits not known yet (the manager has not run): the tool keeps its full
    // size.
    const float t = zMin != zMax ? (s - zMax) / (zMin - zMax) : 1.0f;
    // With limits 2 and 6 and a camera size of 3, t is (3 - 6) / (2 - 6) = 0.75. A tool with
    // minSize 10, size 50 and spacing 5 then gets size 10 + 0.75 * 40 = 40.
    copy.size = asset.minSize + t * (asset.size - asset.minSize);
    // Spacing keeps its ratio to the size, 40 / 50 * 5 = 4 in the same case. The test avoids
    // dividing by zero; a tool of size 0 keeps the spacing it has.
    if (asset.size != 0) copy.spacing = copy.size / asset.size * asset.spacing;
}

// Deliberately without effect on the tool: OnZoomChanged is what sets the copy's size.
void ColoringMenuController::OnChangeToolSize(float) {}

// ---- palette ----

void ColoringMenuController::BuildPalette() {
    // Swatches are made in the order of Colors, because a button's position doubles as the index
    // of its shade.
    if (colorTemplates_ && colorSwatchTemplate) {
        for (int p = 0; p < static_cast<int>(colorTemplates_->Colors.size()); ++p) {
            ColorSwitchView* swatch = engine::Instantiate(colorSwatchTemplate.get());
            if (colorScrollView) swatch->transform()->SetParent(colorScrollView.get(), false);
            if (swatch->ButtonView)
                SetupPaletteButton(*swatch->ButtonView, p, false, p == SKIN_TONES_INDEX);
        }
    }
    SetShown(patternTextureGroup.get(), false);
}

void ColoringMenuController::SetupDecorations(ColorButtonView& view) const {
    if (!colorTemplates_) return;
    if (view.ColorBaseShadow)
        view.ColorBaseShadow->SetSprite(colorTemplates_->BaseColorShadows.get());
    if (view.ColorShadow) view.ColorShadow->SetSprite(colorTemplates_->ColorShadows.get());
    if (view.ColorLight) view.ColorLight->SetSprite(colorTemplates_->LightOverlayImage.get());
}

// Dresses one palette button as magic, skin-tone or plain, and wires its tap. Reads
// colorTemplates_ without a test, relying on BuildPalette having checked it.
void ColoringMenuController::SetupPaletteButton(ColorButtonView& view, int position, bool magic,
                                                bool skinTone) {
    SetShown(view.SelectedImage, false);
    view.SkinTone = skinTone;
    view.MagicColor = magic;
    SetupDecorations(view);
    if (magic) {
        if (view.ColorRainbow) {
            view.ColorRainbow->SetSprite(colorTemplates_->MagicColor.rainbowSprite.get());
            SetShown(view.ColorRainbow, true);
        }
    } else if (skinTone) {
        if (view.ColorSkinTone) {
            view.ColorSkinTone->SetSprite(colorTemplates_->SkinToneColor.skinToneSprite.get());
            SetShown(view.ColorSkinTone, true);
        }
    } else if (view.ColorImage) {
        view.ColorImage->SetColor(
            colorTemplates_->Colors[static_cast<std::size_t>(position)].Color);
    }
    engine::Ref<ColoringMenuController> self(this);
    auto toggleSkinTones = [self] {
        if (self) self->ToggleSkinTonePalette();
    };
    // The skin-tone position opens or closes the sub-palette instead of selecting a shade.
    // Listeners hold a reference and test it at the tap, since the button may outlive the menu.
    if (engine::Button* face = view.FaceButton()) {
        if (position == SKIN_TONES_INDEX)
            face->onClick().AddListener(toggleSkinTones);
        else
            face->onClick().AddListener([self, position] {
                if (self) self->SelectColor(position);
            });
    }
    if (view.BackButton && position == SKIN_TONES_INDEX)
        view.BackButton->onClick().AddListener(toggleSkinTones);
    // Views are appended in call order, and SelectColor finds them by that position.
    colorButtonViews_.emplace_back(&view);
}

// Highlights one palette position and applies it, either as the magic colour or as a shade of the
// palette now open. The index is checked twice, since the number of buttons and the number of
// shades are separate lists.
void ColoringMenuController::SelectColor(int index) {
    if (index < 0 || index >= static_cast<int>(colorButtonViews_.size())) {
        GDebug::LogError(fmt::format(
            "ColoringMenuController::SelectColor - the palette has no position {0}", index));
        return;
    }
    for (std::size_t v = 0; v < colorButtonViews_.size(); ++v)
        if (colorButtonViews_[v])
            SetShown(colorButtonViews_[v]->SelectedImage, static_cast<int>(v) == index);
    const auto& button = colorButtonViews_[static_cast<std::size_t>(index)];
    isMagicColorSelected_ = button && button->MagicColor;
    if (isMagicColorSelected_) {
        SetColorSliderShown(false);
        if (PaintingManager* painting = manager()) {
            // The magic colour paints with the page's own art, so its texture goes straight to the
            // manager and the slider of shades is hidden.
            painting->SelectedPatternTexture = baseArtTexture_.get();
            painting->LayerColor = engine::Color::white();
        }
        index = 0;
    } else {
        const auto& shades =
            skinTonePaletteSelected_ ? colorTemplates_->SkinTones : colorTemplates_->Colors;
        // The skin tones may be fewer than the buttons: with 12 buttons and 8 tones, position 9
        // passes the first check and is refused here.
        if (index >= static_cast<int>(shades.size())) {
            GDebug::LogError(
                fmt::format("ColoringMenuController::SelectColor - the "
                            "palette has no position {0}",
                            index));
            return;
        }
        SetColorSliderShown(true);
        // LayerColor is not written here; it changes when the slider's ColorPicked reaches
        // SetBrushColor.
        if (colorSlider) colorSlider->SetupColor(shades[static_cast<std::size_t>(index)].Color);
    }
    // Remembered so that ToggleSkinTonePalette can select the same position in the other palette.
    lastSelectedColorIndex_ = index;
}

// Stores the colour before looking for the manager, so SwitchBrush can still apply it later if
// there is none yet.
void ColoringMenuController::SetBrushColor(engine::Color color) {
    latestColor_ = color;
    PaintingManager* painting = manager();
    if (!painting) return;
    painting->LayerColor = color;
    // Without patterns, a leftover texture such as the magic colour's art would go on being
    // painted in place of the shade. A pattern tool keeps its texture and only takes the colour.
    if (!HasPatterns(selectedBrush_)) painting->SelectedPatternTexture = nullptr;
}

// Paints with tool 0 in a colour from outside the palette. The highlights are cleared afterwards
// because SwitchBrush sets one, and the colour comes last because SwitchBrush selects palette
// position 0 on the way and would overwrite it.
void ColoringMenuController::SwapBrushColor(engine::Color color) {
    SwitchBrush(0, false);
    for (const auto& view : brushViews_)
        if (view) view->SetSelected(false, true);
    if (colorSlider) colorSlider->SetupColor(color);
}

void ColoringMenuController::TintPaletteFaces() {
    const auto& faces =
        skinTonePaletteSelected_ ? colorTemplates_->SkinTones : colorTemplates_->Colors;
    // Starts at 2 so that position 0 and the skin-tone button keep their faces, and stops at the
    // end of the shorter list.
    for (std::size_t p = 2; p < colorButtonViews_.size() && p < faces.size(); ++p)
        if (colorButtonViews_[p] && colorButtonViews_[p]->ColorImage)
            colorButtonViews_[p]->ColorImage->SetColor(faces[p].Color);
}

void ColoringMenuController::ToggleSkinTonePalette() {
    // Flipped first: TintPaletteFaces and SelectColor below both read the flag to choose between
    // SkinTones and Colors.
    skinTonePaletteSelected_ = !skinTonePaletteSelected_;
    if (colorButtonViews_.size() > SKIN_TONES_INDEX) {
        const auto& skinButton = colorButtonViews_[SKIN_TONES_INDEX];
        if (skinButton) {
            SetShown(skinButton->ColorPanel.get(), !skinTonePaletteSelected_);
            SetShown(skinButton->BackButton, skinTonePaletteSelected_);
        }
    }
    TintPaletteFaces();
    // Position 0 is not carried into the skin tones. Opening them with 0 selected picks
    // SkinTones[2], and closing them again leaves Colors[2], as the stored index has moved.
    if (skinTonePaletteSelected_ && lastSelectedColorIndex_ == 0) lastSelectedColorIndex_ = 2;
    SelectColor(lastSelectedColorIndex_);
}

void ColoringMenuController::SetColorSliderShown(bool shown) {
    SetShown(colorSlider, shown);
}

// ---- pattern and stamp rows ----

void ColoringMenuController::CreateTextureSwatch(ColorSwitchView* swatchTemplate) {
    // Builds the swatch row for the copy's patterns. SwitchBrush calls it after DestroyTextureRow,
    // which hides the group, so the group is shown again here; the copy must exist and have
    // pattern data.
    SetColorSliderShown(false);
    SetShown(patternTextureGroup.get(), true);
    const auto& textures = selectedBrushClone_->patternTextureData->GetPatternTextures();
    textureButtonViews_ = {};
    textureButtonViews_.reserve(textures.size());
    if (!swatchTemplate) return;
    for (int k = 0; k < static_cast<int>(textures.size()); ++k) {
        ColorSwitchView* swatch = engine::Instantiate(swatchTemplate);
        if (swatch->ButtonView) SetupTextureButton(*swatch->ButtonView, k);
        if (patternTextureScrollView)
            swatch->transform()->SetParent(patternTextureScrollView.get(), false);
        // Added even when the swatch has no button view, so that entry k still stands for texture
        // k in SwitchPatternTexture.
        textureButtonViews_.emplace_back(swatch->ButtonView);
    }
}

void ColoringMenuController::SetupTextureButton(ColorButtonView& view, int index) {
    const auto& entry = selectedBrushClone_->patternTextureData
                            ->GetPatternTextures()[static_cast<std::size_t>(index)];
    SetShown(view.SelectedImage, false);
    view.MagicColor = false;
    SetupDecorations(view);
    // Each swatch gets a material of its own, since setting the thumbnail on a shared one would
    // change every image that uses it. The face turns white so that no earlier tint is left on it.
    if (view.ColorImage) {
        engine::Image& face = *view.ColorImage;
        face.SetColor(engine::Color::white());
        engine::Texture2D* thumbnail = LoadTexture(textureFolder, entry.thumbnailPath);
        engine::Material* own =
            face.material()
                ? engine::Material::CreateCopy(*face.material())
                : engine::Material::Create(std::string(engine::BuiltinShaders::kAlphaBlend));
        own->SetTexture(thumbnailProperty, thumbnail);
        // A zero scale means none was given, and the material keeps the scale it has.
        if (entry.thumbnailScale != engine::Vector2::zero())
            own->SetTextureScale(thumbnailProperty, entry.thumbnailScale);
        face.SetMaterial(own);
    }
    if (engine::Button* button = view.FaceButton())
        button->onClick().AddListener([self = engine::Ref(this), index] {
            if (self) self->SwitchPatternTexture(index);
        });
}

void ColoringMenuController::DestroyTextureRow() {
    if (patternTextureScrollView) {
        engine::Transform* row = patternTextureScrollView.get();
        // Counting down keeps the remaining indices valid whether or not Destroy detaches a child
        // at once. Three children are visited as 2, 1, 0; with none the body never runs.
        for (std::size_t c = row->childCount(); c-- > 0;)
            engine::Object::Destroy(row->GetChild(c)->sceneObject());
    }
    SetShown(patternTextureGroup.get(), false);
    textureButtonViews_.clear();
}

// Applies texture index of the row: highlight first, then tiling and stamp rotation, then the
// texture itself. Taps arrive here directly, and SwitchBrush calls it for the first texture of a
// newly chosen tool.
void ColoringMenuController::SwitchPatternTexture(int index) {
    for (std::size_t v = 0; v < textureButtonViews_.size(); ++v)
        if (textureButtonViews_[v])
            SetShown(textureButtonViews_[v]->SelectedImage, static_cast<int>(v) == index);
    PaintingManager* painting = manager();
    if (!selectedBrushClone_ || !selectedBrushClone_->patternTextureData) {
        if (painting) {
            painting->PatternTextureTiling = 1;
            painting->stampRotateRandom = false;
        }
        return;
    }
    const auto& textures = selectedBrushClone_->patternTextureData->GetPatternTextures();
    if (index < 0 || index >= static_cast<int>(textures.size())) return;
    const auto& entry = textures[static_cast<std::size_t>(index)];
    if (painting) {
        painting->PatternTextureTiling = entry.tiling;
        painting->stampRotateRandom = entry.stampRotateRandom;
    }
    // An entry without a path still sets tiling and rotation, but leaves the current texture in
    // place.
    if (entry.texturePath.empty()) return;
    engine::Texture2D* texture = LoadTexture(textureFolder, entry.texturePath);
    // A stamp's texture is written into the working copy, which the manager shares through
    // SelectedLayerData; the asset is not touched. Other tools get theirs through
    // SelectedPatternTexture.
    if (selectedBrushClone_->layerData.layerType == LayerType::Stamp) {
        selectedBrushClone_->layerData.texture = texture;
        GDebug::Log(entry.texturePath);
    } else if (painting) {
        painting->SelectedPatternTexture = texture;
    }
}

// ---- makeup case ----

void ColoringMenuController::OpenMakeupBag() {
    // Only ever switches towards the makeup set, so opening the bag twice does not bring the
    // pencils back.
    if (!MakeupSetShown()) SwitchMakeupTools();
}

void ColoringMenuController::SwitchMakeupTools() {
    // Worked out before the next line, because MakeupSetShown compares the very pointer that is
    // about to change.
    const bool toMakeup = !MakeupSetShown();
    selectedLayerDescriptors_ = toMakeup ? makeupLayerDescriptors_.get() : layerDescriptors_.get();
    if (pencilCaseBackground)
        pencilCaseBackground->SetSprite(toMakeup ? makeupCaseBackgroundSprite.get()
                                                 : pencilCaseBackgroundSprite.get());
    if (pencilCaseForeground)
        pencilCaseForeground->SetSprite(toMakeup ? makeupCaseForegroundSprite.get()
                                                 : pencilCaseForegroundSprite.get());
    SetShown(makeupCaseButton, !toMakeup);
    SetShown(pencilCaseButton, toMakeup);
    if (brushScrollView) {
        engine::Transform* column = brushScrollView.get();
        for (std::size_t c = column->childCount(); c-- > 0;) {
            engine::SceneObject* child = column->GetChild(c)->sceneObject();
            // Hidden as well as destroyed, so an old brush is gone from view no matter when the
            // destruction takes effect.
            child->SetActive(false);
            engine::Object::Destroy(child);
        }
    }
    // Cleared as a pair, as their positions correspond. The column is then rebuilt before
    // SwitchBrush, which needs the new views to highlight the first tool.
    brushViews_.clear();
    brushViewToolIndices_.clear();
    BuildBrushColumn();
    RestyleBrushColumn();
    SwitchBrush(0, false);
}

void ColoringMenuController::RestyleBrushColumn() {
    if (!brushScrollView) return;
    auto* layout = brushScrollView->sceneObject()->GetComponent<engine::VerticalLayoutGroup>();
    if (!layout) return;
    layout->SetSpacing(0);
    engine::RectOffset padding;
    padding.m_Left = 20;
    padding.m_Right = 20;
    padding.m_Bottom = 50;
    // Only the makeup set gets space above its first tool. Start does not call this method, so the
    // column keeps the scene's own layout until the first switch of sets.
    padding.m_Top = MakeupSetShown() ? 20 : 0;
    layout->SetPadding(padding);
}

void ColoringMenuController::ToggleMakeUpCase() {
    if (makeUpCase) makeUpCase->SetActive(!makeUpCase->activeSelf());
}

// ---- buttons ----

void ColoringMenuController::OnUndoButton() {
    if (PaintingManager* painting = manager()) painting->Undo();
}

void ColoringMenuController::OnRedoButton() {
    if (PaintingManager* painting = manager()) painting->Redo();
}

void ColoringMenuController::OnColorInLinesToggle() {
    // Reads the toggle's value instead of flipping the manager's, so repeated calls cannot drift
    // apart from it.
    if (PaintingManager* painting = manager(); painting && colorInTheLinesToggle)
        painting->ColorInTheLines = colorInTheLinesToggle->isOn();
}

void ColoringMenuController::OnBackButton() {
    // Set before the pop, so the choice is already there when the screen underneath returns.
    ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen::PageSelection);
    PopNavigation();
}

// The save button is disabled at once so that a second tap cannot queue another save. Every way
// out of SaveUserImages therefore has to enable it again.
void ColoringMenuController::OnConfirmButton() {
    if (saveButton) saveButton->SetInteractable(false);
    if (auto* dialogs = Dialogs())
        dialogs->ShowLoadingOverlay(ScriptLocalization::UI::ui_loading());
    // The method is named by a string, which must stay equal to the name registered at the end.
    Invoke("SaveUserImages", saveDelay);
}

void ColoringMenuController::SaveUserImages() {
    PaintingManager* painting = manager();
    engine::RenderTexture* canvas = painting ? painting->CanvasTexture() : nullptr;
    if (!canvas) {
        GDebug::LogError(
            "PaintingController::SaveUsersImage - Final Art Render "
            "Texture is null");
        RecoverFromFailedSave();
        return;
    }
    // A page that was not set up (its line art did not load or decode) has no picture on its
    // canvas: saving it would store a blank one.
    if (!canvasController || canvasController->ColoringPageID().empty()) {
        GDebug::LogError("PaintingController::SaveUsersImage - The page was not set up");
        FinishSave(false);
        return;
    }
    engine::Texture2D* lineArt = canvasController->PaintingData().lineArtTexture.get();
    // The result may come after the menu is gone, so the callback holds a reference and tests it
    // before calling FinishSave.
    engine::Ref<ColoringMenuController> self = this;
    try {
        QXV::Painting::PaintingSaveUtility::Save(canvas, lineArt, [self](bool saved) {
            if (self) self->FinishSave(saved);
        });
    } catch (const std::exception& error) {
        // Handles a throw while the images are being handed over, where FinishSave cannot be
        // counted on to run, by restoring the overlay and button here.
        GDebug::LogError(error.what());
        RecoverFromFailedSave();
    }
}

void ColoringMenuController::RecoverFromFailedSave() {
    if (auto* dialogs = Dialogs()) dialogs->HideLoadingOverlay();
    if (saveButton) saveButton->SetInteractable(true);
}

// Ends a save whatever its outcome. On success the gallery is chosen before the navigation pops,
// the same order as in OnBackButton.
void ColoringMenuController::FinishSave(bool saved) {
    if (auto* dialogs = Dialogs()) dialogs->HideLoadingOverlay();
    GDebug::Log(std::string("Image saved: ") + (saved ? "True" : "False"));
    if (saved) {
        ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen::Gallery);
        PopNavigation();
    } else {
        GDebug::LogError("Could not save user image!");
    }
    if (saveButton) saveButton->SetInteractable(true);
}

}  // namespace QXV::UI::Coloring

using QXV::UI::Coloring::ColoringMenuController;

// The names are plain strings that the compiler does not compare with the members, so a renamed
// member needs its string looked at too.
ENGINE_REGISTER(
    ColoringMenuController, QXV::UI::Common::MenuController,
    "QXV.UI.Coloring.ColoringMenuController",
    t.Field("canvasController", &ColoringMenuController::canvasController);
    t.Field("colorSlider", &ColoringMenuController::colorSlider);
    t.Field("brushScrollView", &ColoringMenuController::brushScrollView);
    t.Field("colorScrollView", &ColoringMenuController::colorScrollView);
    t.Field("colorGroup", &ColoringMenuController::colorGroup);
    t.Field("patternTextureScrollView", &ColoringMenuController::patternTextureScrollView);
    t.Field("patternTextureGroup", &ColoringMenuController::patternTextureGroup);
    t.Field("saveButton", &ColoringMenuController::saveButton);
    t.Field("backButton", &ColoringMenuController::backButton);
    t.Field("colorInTheLinesToggle", &ColoringMenuController::colorInTheLinesToggle);
    t.Field("undoButton", &ColoringMenuController::undoButton);
    t.Field("redoButton", &ColoringMenuController::redoButton);
    t.Field("clearCanvasButton", &ColoringMenuController::clearCanvasButton);
    t.Field("brushViewTemplate", &ColoringMenuController::brushViewTemplate);
    t.Field("colorSwatchTemplate", &ColoringMenuController::colorSwatchTemplate);
    t.Field("stampSwatchTemplate", &ColoringMenuController::stampSwatchTemplate);
    t.Field("toolSizeSlider", &ColoringMenuController::toolSizeSlider);
    t.Field("makeUpCase", &ColoringMenuController::makeUpCase);
    t.Field("pencilCaseBackground", &ColoringMenuController::pencilCaseBackground);
    t.Field("pencilCaseForeground", &ColoringMenuController::pencilCaseForeground);
    t.Field("pencilCaseBackgroundSprite", &ColoringMenuController::pencilCaseBackgroundSprite);
    t.Field("pencilCaseForegroundSprite", &ColoringMenuController::pencilCaseForegroundSprite);
    t.Field("makeupCaseBackgroundSprite", &ColoringMenuController::makeupCaseBackgroundSprite);
    t.Field("makeupCaseForegroundSprite", &ColoringMenuController::makeupCaseForegroundSprite);
    t.Field("makeupCaseButton", &ColoringMenuController::makeupCaseButton);
    t.Field("pencilCaseButton", &ColoringMenuController::pencilCaseButton);
    t.Field("canvasCamera", &ColoringMenuController::canvasCamera);
    t.Field("colorCreationMenu", &ColoringMenuController::colorCreationMenu);
    t.Method("OnBackButton", &ColoringMenuController::OnBackButton);
    t.Method("OnConfirmButton", &ColoringMenuController::OnConfirmButton);
    t.Method("SaveUserImages", &ColoringMenuController::SaveUserImages);
    t.Method("OnUndoButton", &ColoringMenuController::OnUndoButton);
    t.Method("OnRedoButton", &ColoringMenuController::OnRedoButton);
    t.Method("OnColorInLinesToggle", &ColoringMenuController::OnColorInLinesToggle);
    t.Method("OpenMakeupBag", &ColoringMenuController::OpenMakeupBag);
    t.Method("SwitchMakeupTools", &ColoringMenuController::SwitchMakeupTools);
    t.Method("ToggleMakeUpCase", &ColoringMenuController::ToggleMakeUpCase);
    t.Method("OnChangeToolSize", &ColoringMenuController::OnChangeToolSize);
    t.Method("OnZoomChanged", &ColoringMenuController::OnZoomChanged))
