#include "core/services/service_updater.h"

#include <algorithm>

ENGINE_REGISTER(Quillmoth::Core::ServiceUpdater,
                Quillmoth::Core::Singleton<Quillmoth::Core::ServiceUpdater>,
                "Quillmoth.Core.ServiceUpdater")

namespace Quillmoth::Core {

void ServiceUpdater::Add(IUpdatable* updatable) {
    Entry e{updatable, nullptr};
    if (auto* o = dynamic_cast<const engine::Object*>(updatable)) e.life = o->life();
    updatables.push_back(std::move(e));
}

void ServiceUpdater::Remove(IUpdatable* updatable) {
    auto it = std::find_if(updatables.begin(), updatables.end(),
                           [updatable](const Entry& e) { return e.updatable == updatable; });
    if (it != updatables.end()) updatables.erase(it);
}

void ServiceUpdater::Update() {
    for (std::size_t i = 0; i < updatables.size(); ++i) {
        Entry e = updatables[i];
        if (e.updatable && (!e.life || e.life->object)) e.updatable->Update();
    }
}

}  // namespace Quillmoth::Core
