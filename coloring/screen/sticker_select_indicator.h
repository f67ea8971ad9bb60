#pragma once
// A count shown on a button.
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace QXV::UI {

class StickerSelectIndicator : public engine::GameBehaviour {
    ENGINE_OBJECT(StickerSelectIndicator, engine::GameBehaviour)
public:
    void RefreshCount(int count);
    int Count() const { return _count; }

private:
    int _count = 0;
    engine::Ref<engine::Text> StickerCountIndicator;
};

}  // namespace QXV::UI
