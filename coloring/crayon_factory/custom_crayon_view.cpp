/*
 * Tints one crayon and shows its selection by switching the outline and sliding the container
 * sideways. Each image or container is optional, and a missing one skips the work that needs it.
 */
#include "coloring/crayon_factory/custom_crayon_view.h"

#include "engine/content/field_codec.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_rect_transform.h"

namespace Tamblin::Activities::VorboCrayonFactory::Coloring {

engine::Color CustomCrayonView::GetColor() const {
    return crayonColor ? crayonColor->color() : engine::Color::white();
}

void CustomCrayonView::SetColor(const engine::Color& color) {
    if (crayonColor) crayonColor->SetColor(color);
}

void CustomCrayonView::SetSelected(bool selected, bool animated) {
    if (!selectionStroke) return;
    selectionStroke->SetEnabled(selected);
    engine::Tween::KillTweens(this);
    if (!container) return;
    engine::RectTransform* rect = container.get();
    // A slide still running would go on writing x after the new position is set, so it is stopped
    // in both the animated and the immediate case.
    engine::Tween::KillTweens(rect);
    // Selected gives x = -30, deselected gives 0. The target is absolute, so repeated calls do not
    // add up.
    const float x = selected ? selectedOffset : 0.0f;
    if (!animated) {
        // Only x changes; y keeps the value the layout gave it.
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
        return;
    }
    engine::TweenAnchorPosX(rect, x, slideDuration)->SetEase(engine::Ease::OutBack);
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Coloring

using Tamblin::Activities::VorboCrayonFactory::Coloring::CustomCrayonView;

ENGINE_REGISTER(CustomCrayonView, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Coloring.CustomCrayonView",
                t.Field("crayonColor", &CustomCrayonView::crayonColor);
                t.Field("selectionStroke", &CustomCrayonView::selectionStroke);
                t.Field("container", &CustomCrayonView::container))
