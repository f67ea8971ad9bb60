#pragma once
// Ticks a list of IUpdatable once per frame. Nothing in the app creates one; scene content or
// later code may.
#include <memory>
#include <vector>

#include "core/services/singleton.h"
#include "core/services/updatable.h"

namespace Quillmoth::Core {

class ServiceUpdater : public Singleton<ServiceUpdater> {
    ENGINE_OBJECT(ServiceUpdater, Singleton<ServiceUpdater>)
public:
    // Appends; the same updatable may be added twice.
    void Add(IUpdatable* updatable);
    // Removes the first equal entry, if any.
    void Remove(IUpdatable* updatable);

    // Ticks entry i while i is below the current count, so entries added during the pass are
    // ticked in it. An exception ends the pass. An updatable that is an engine object the
    // engine has destroyed is passed over.
    void Update() override;

private:
    struct Entry {
        IUpdatable* updatable;
        std::shared_ptr<engine::ObjectLife> life;  // set for engine objects
    };
    std::vector<Entry> updatables;
};

}  // namespace Quillmoth::Core
