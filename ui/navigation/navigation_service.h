#pragma once
// The app's one back-navigation stack, registered in the ServiceContainer under
// INavigationService. Kept across scene loads, so the stack and its back-key check outlive every
// scene.
#include <cstddef>
#include <memory>
#include <vector>

#include "core/navigation/i_navigation_service.h"
#include "core/services/singleton.h"

namespace Tamblin::UI {

class NavigationService : public Quillmoth::Core::Singleton<NavigationService>,
                          public INavigationService {
    ENGINE_OBJECT(NavigationService, Quillmoth::Core::Singleton<NavigationService>)
public:
    void PushNavigationCommand(std::shared_ptr<NavigationCommand> command) override;
    void PopNavigationCommand() override;
    bool RemoveNavigationCommand(const NavigationCommand* command) override;

    // Before every screen's own back-key check (the main menu's exit prompt), so a dialog a
    // screen opens on a press is not popped by that same press.
    static constexpr int kExecutionOrder = -1000;
    NavigationService();

    std::size_t Count() const override { return navCommands.size(); }
    const NavigationCommand* Peek() const {
        return navCommands.empty() ? nullptr : navCommands.back().get();
    }

protected:
    // The hardware back key (Escape) pops one step a press, unless the top refuses it.
    void Update() override;

private:
    std::vector<std::shared_ptr<NavigationCommand>> navCommands;
};

}  // namespace Tamblin::UI
