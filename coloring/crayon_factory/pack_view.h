#pragma once
// One pack tile of the pack screen: its button shows the pack's thumbnail and a press raises
// OnSelected with the pack. The thumbnail's load is held until the tile is destroyed.
#include "coloring/stores/pack_content_data.h"
#include "engine/addressables/addressables.h"
#include "engine/events/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

class PackView : public engine::GameBehaviour {
    ENGINE_OBJECT(PackView, engine::GameBehaviour)
public:
    using PackContentData = Tamblin::Activities::VorboCrayonFactory::Data::PackContentData;

    engine::Button* Button() const { return button.get(); }
    engine::RectTransform* RectTransform() const { return rectTransform.get(); }
    PackContentData* Content() const { return content.get(); }

    // Shows the pack: its thumbnail starts loading and the button raises OnSelected.
    void Initialize(PackContentData* pack);
    // Nothing for a pack without a thumbnail; a load the reference holds already is shared.
    void LoadThumbnail();

    void OnDestroy() override;

    engine::Event<PackContentData*> OnSelected;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<PackContentData> content;
    engine::AsyncOperationHandle<engine::Sprite> loadHandle;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
