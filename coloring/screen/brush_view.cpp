/*
 * Shows one drawing tool and reflects whether it is picked. Setup copies the tool's descriptor and
 * pushes its icons, height and sounds onto the view's widgets; SetSelected later toggles the
 * stroke and slides the container. The widget references used here are tested first, so a view
 * without some of them just skips those parts.
 */
#include "coloring/screen/brush_view.h"

#include "coloring/audio/play_audio_on_pointer_up_down.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace QXV::UI::Coloring {

using QXV::Painting::LayerType;

void BrushView::Setup(const QXV::Painting::LayerDescriptor& descriptor) {
    layerDescriptor = descriptor;
    if (selectedImage) selectedImage->SetSprite(descriptor.selectedIcon.get());
    if (brushIconImage) brushIconImage->SetSprite(descriptor.defaultIcon.get());
    // A height of 0 means the view keeps the size it already has. Otherwise only the height is
    // replaced and the width stays.
    if (descriptor.customToolIconHeight != 0)
        if (auto* rect = sceneObject()->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(
                {rect->sizeDelta().x, static_cast<float>(descriptor.customToolIconHeight)});
    if (brushIconImage) {
        if (auto* sound = brushIconImage->sceneObject()
                              ->GetComponent<Tamblin::Coloring::PlayAudioOnPointerUpDown>()) {
            sound->SetOnPointerDownSound(descriptor.customSelectSFX);
            sound->SetOnPointerUpSound(descriptor.customSelectReleaseSFX);
        }
    }
    // For other layer types the stroke and shadow images keep the sprites they already hold.
    if (descriptor.layerData.layerType == LayerType::Eraser) {
        if (brushStroke) brushStroke->SetSprite(eraserStroke.get());
        if (brushDropShadow) brushDropShadow->SetSprite(eraserDropShadow.get());
    }
}

void BrushView::SetSelected(bool selected, bool animated) {
    if (brushStroke) brushStroke->SetEnabled(selected);
    if (!animated || !container) return;
    engine::RectTransform* rect = container.get();
    // The tween below is tagged with this rect, so this call finds a slide still in flight.
    // Without it, two tweens would write x at once when the selection flips within the slide's
    // 0.18 seconds.
    engine::Tween::KillTweens(rect);
    engine::Ref<engine::RectTransform> target = rect;
    // The getter reads the current x, so an interrupted slide turns back from where it stopped,
    // say from 12 to 0, instead of jumping to 30 first.
    engine::Tween::To<float>([target] { return target ? target->anchoredPosition().x : 0.0f; },
                             [target](float x) {
                                 if (target)
                                     target->SetAnchoredPosition({x, target->anchoredPosition().y});
                             },
                             selected ? selectedOffset : 0.0f, slideDuration)
        ->SetEase(engine::Ease::OutBack)
        ->SetTarget(rect);
}

void BrushView::SelectedImageActive(bool active) {
    if (selectedImage) selectedImage->sceneObject()->SetActive(active);
}

void BrushView::BrushIconImageActive(bool active) {
    if (brushIconImage) brushIconImage->sceneObject()->SetActive(active);
}

}  // namespace QXV::UI::Coloring

using QXV::UI::Coloring::BrushView;

ENGINE_REGISTER(BrushView, engine::GameBehaviour, "QXV.UI.Coloring.BrushView",
                t.Field("selectedImage", &BrushView::selectedImage);
                t.Field("brushIconImage", &BrushView::brushIconImage);
                t.Field("brushStroke", &BrushView::brushStroke);
                t.Field("brushDropShadow", &BrushView::brushDropShadow);
                t.Field("eraserStroke", &BrushView::eraserStroke);
                t.Field("eraserDropShadow", &BrushView::eraserDropShadow);
                t.Field("container", &BrushView::container);
                t.Field("layerDescriptor", &BrushView::layerDescriptor);
                t.Field("button", &BrushView::button))
