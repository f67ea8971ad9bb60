#pragma once
// One cell of the page grid: its button shows a page thumbnail and a click raises OnSelected
// with the page's position in the pack.
#include "engine/events/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

class PageView : public engine::GameBehaviour {
    ENGINE_OBJECT(PageView, engine::GameBehaviour)
public:
    engine::Button* Button() const { return button.get(); }
    int Index() const { return index; }

    // Shows the sprite, keeps the index and wires the click (until the cell is disabled).
    void Initialize(engine::Sprite* sprite, int index);
    void OnButtonClick();

    void Start() override;
    void OnDisable() override;

    engine::Event<int> OnSelected;

    engine::Ref<engine::Button> button;
    int index = 0;

private:
    bool wired_ = false;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
