/*
 * Pops one step off the navigation stack when its button is pressed; without a navigation service
 * the press does nothing.
 */
#include "ui/menu/home_button.h"

#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"

namespace Tamblin::UI {

void HomeButton::GoHome() {
    if (auto* navigation = Quillmoth::Core::ServiceContainer::GetService<INavigationService>())
        navigation->PopNavigationCommand();
}

}  // namespace Tamblin::UI

// Content calls GoHome by this registered name.
ENGINE_REGISTER(Tamblin::UI::HomeButton, engine::GameBehaviour, "Tamblin.UI.HomeButton",
                t.Method("GoHome", &Tamblin::UI::HomeButton::GoHome))
