/*
 * Empties the main menu's message channel when the scene's root awakes, reports the screen view on
 * each enable, and ties the exit button to a pop of the navigation stack.
 */
#include "ui/parent_centre/parent_center.h"

#include "core/messaging/messaging_manager.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "ui/menu/main_menu.h"
#include "ui/parent_centre/screen_view.h"

namespace Tamblin::UI {

void ParentCenter::Awake() {
    auto* messaging = Quillmoth::Messaging::MessagingManager::Instance();
    // The dequeue takes one message and the clear drops the rest; neither runs when nothing is
    // queued.
    if (messaging->HasQueueItems(MainMenu::MessageChannel)) {
        messaging->DequeueMessage(MainMenu::MessageChannel);
        messaging->ClearChannel(MainMenu::MessageChannel);
    }
}

void ParentCenter::OnEnable() {
    ReportScreenView("screen_parent_center_home", "ParentCenter");
    // The view is reported before this check, so a screen without an exit button is still counted.
    if (!exitButton) return;
    engine::Ref<ParentCenter> self = this;
    exitButton->onClick().AddListener([self] {
        if (self) self->Back();
    });
}

void ParentCenter::OnDisable() {
    // Matches the listener added in OnEnable; without it each new enable would add another pop to
    // a single press.
    if (exitButton) exitButton->onClick().RemoveAllListeners();
}

void ParentCenter::Back() {
    if (auto* navigation = Quillmoth::Core::ServiceContainer::GetService<INavigationService>())
        navigation->PopNavigationCommand();
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::ParentCenter, engine::GameBehaviour, "Tamblin.UI.ParentCenter",
                t.Field("exitButton", &Tamblin::UI::ParentCenter::exitButton);
                t.Method("Back", &Tamblin::UI::ParentCenter::Back))
