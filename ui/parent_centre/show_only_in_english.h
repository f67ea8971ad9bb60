#pragma once
// Shows its object's text only while the current language is exactly "English", checked each
// time it is enabled.
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Tamblin::UI {

class ShowOnlyInEnglish : public engine::GameBehaviour {
    ENGINE_OBJECT(ShowOnlyInEnglish, engine::GameBehaviour)
public:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Text> text;
};

}  // namespace Tamblin::UI
