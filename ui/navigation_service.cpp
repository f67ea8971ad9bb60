/*
 * Registers the navigation service under its engine type name.
 */
#include "ui/navigation_service.h"

namespace Tamblin::UI {

ENGINE_REGISTER(NavigationService, Quillmoth::Core::Singleton<NavigationService>,
                "Tamblin.UI.NavigationService")

}  // namespace Tamblin::UI
