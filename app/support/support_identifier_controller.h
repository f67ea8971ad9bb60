#pragma once
// Shows the support identifier in the text label of its object, as it was when the label's
// screen started.
#include <string>

#include "engine/scene/component.h"

namespace Quillmoth::Core {

class SupportIdentifierController : public engine::GameBehaviour {
    ENGINE_OBJECT(SupportIdentifierController, engine::GameBehaviour)
public:
    // The id this run's labels show.
    static void SetUUID(const std::string& uuid);
    static bool HasUUID();

protected:
    void Start() override;

private:
    static std::string& StoredUUID();
};

}  // namespace Quillmoth::Core
