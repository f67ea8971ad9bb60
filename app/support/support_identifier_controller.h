#pragma once
// Shows the support identifier in the text label of its object, as it was when the label's
// screen started.
#include <string>

#include "engine/scene/component.h"

namespace Quillmoth::Core {

class SupportIdentifierController : public engine::MonoBehaviour {
    ENGINE_OBJECT(SupportIdentifierController, engine::MonoBehaviour)
public:
    static void SetUUID(const std::string& uuid) { mUUID = uuid; }
    static bool HasUUID() { return !mUUID.empty(); }

protected:
    void Start() override;

private:
    static inline std::string mUUID;
};

}  // namespace Quillmoth::Core
