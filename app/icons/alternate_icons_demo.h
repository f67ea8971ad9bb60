#pragma once
// Shows what the alternate-icon interface answers in a text label; the buttons of a demo scene
// call its operations.
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Quillmoth::AppIcons {

class AlternateIconsDemo : public engine::GameBehaviour {
    ENGINE_OBJECT(AlternateIconsDemo, engine::GameBehaviour)
public:
    // Stores "True" or "False".
    void GetSupportsAlternateIcons();
    // Stores the name, "(null)" for the primary icon.
    void GetAlternateIconName();
    void ChangeIcon(const std::string& iconName);
    void ChangeIconToDefault();

    const std::string& SupportsAlternateIconsText() const { return supportsAlternateIcons; }
    const std::string& AlternateIconNameText() const { return alternateIconName; }

protected:
    void Update() override;

private:
    engine::Ref<engine::Text> statusText;
    std::string supportsAlternateIcons = "(Empty)";
    std::string alternateIconName = "(Empty)";
};

}  // namespace Quillmoth::AppIcons
