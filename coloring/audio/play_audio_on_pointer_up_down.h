#pragma once
// Press and release sound names of a colouring control. The brush view sets them from its
// layer data; the pointer handlers and PlaySound play nothing (the studio's sounds come from
// elsewhere), so the names are kept for the code that reads them.
#include <string>

#include "coloring/content/string_asset.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace Tamblin::Coloring {

class PlayAudioOnPointerUpDown : public engine::GameBehaviour,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
    ENGINE_OBJECT(PlayAudioOnPointerUpDown, engine::GameBehaviour)
public:
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}

    void SetOnPointerDownSound(std::string name) { onPointerDownSound = std::move(name); }
    void SetOnPointerUpSound(std::string name) { onPointerUpSound = std::move(name); }
    void PlaySound(const std::string&) {}

    const std::string& OnPointerDownSound() const { return onPointerDownSound; }
    const std::string& OnPointerUpSound() const { return onPointerUpSound; }

private:
    std::string onPointerDownSound;
    std::string onPointerUpSound;
    engine::Ref<StringAsset> onPointerDownAssetSound;
    engine::Ref<StringAsset> onPointerUpAssetSound;
    engine::Ref<StringAsset> onPointerDownGlobalAssetSound;
    engine::Ref<StringAsset> onPointerUpGlobalAssetSound;
};

}  // namespace Tamblin::Coloring
