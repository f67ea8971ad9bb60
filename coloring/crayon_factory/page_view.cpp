/*
 * Puts a page's sprite on a button and passes a click on as the page's index. Initialize wires the
 * click once and OnDisable unwires it, so a cell needs Initialize again after being disabled.
 */
#include "coloring/crayon_factory/page_view.h"

#include "coloring/crayon_factory/screen_backdrop.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

void PageView::Initialize(engine::Sprite* sprite, int value) {
    if (!button) button = GetComponent<engine::Button>();
    if (auto* image = ButtonImage(Button())) image->SetSprite(sprite);
    // Set before the wired check, because the click handler reads it at click time: a wired cell
    // refilled from 2 to 5 reports 5.
    index = value;
    if (!button || wired_) return;
    engine::Ref<PageView> self(this);
    button->onClick().AddListener([self] {
        if (self) self->OnButtonClick();
    });
    wired_ = true;
}

void PageView::OnButtonClick() {
    OnSelected.Invoke(index);
}

void PageView::Start() {
    if (!button) button = GetComponent<engine::Button>();
}

void PageView::OnDisable() {
    // The cell's button carries this listener only.
    if (button && wired_) button->onClick().RemoveAllListeners();
    wired_ = false;
}

ENGINE_REGISTER(PageView, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Submenu.PageView",
                t.Field("Button", &PageView::button))

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
