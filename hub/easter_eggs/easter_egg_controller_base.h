#pragma once
// Base of the level's easter eggs: the egg's actor, where it may appear, and the placement at
// one of those places drawn at random. Each egg names its type and extends Initialize.
#include <string>
#include <vector>

#include "core/views/component_base.h"
#include "engine/content/field_codec.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"

namespace Game::Interaction::Actors {
class Actor;
}

namespace Tamblin::Hub {

class EasterEggControllerBase : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(EasterEggControllerBase, QXVCore::Harrowfen::Components::ComponentBase)
public:
    enum class EasterEggType : int {
        None = 0,
        ZinnisFlower = 1,
        BunjosCookie = 2,
        PibbosCrayon = 3
    };

    struct PositionAndRotation {
        engine::Vector3 Position;
        engine::Vector3 Rotation;  // Euler angles in degrees
    };

    static constexpr const char* kNoSpawnPlacesError =
        "Easter egg requires _potentialSpawnPlaces to be filled";

    virtual EasterEggType EggType() const { return EasterEggType::None; }
    // Places the egg at a random spawn place; an egg without places or without a required
    // reference is disabled with an error.
    virtual void Initialize();
    // Locks the egg actor and hides it.
    void DisableEasterEgg();

    bool HasInitialized() const { return _hasInitialized; }
    ::Game::Interaction::Actors::Actor* EasterEggActor() const;

    // Designer data.
    engine::Ref<::Game::Interaction::Actors::Actor> _easterEggActor;
    std::vector<PositionAndRotation> _potentialSpawnPlaces;

protected:
    static constexpr float kHeldItemLockSeconds = 1.0f;
    // A hero sent to the egg first lets go of what it carries: the item's actions cancelled and
    // locked for a second, its rotation reset.
    void ReleaseHeldItem(::Game::Interaction::Actors::Actor* hero);

    // The first required reference that is missing, by field name; null when all are set.
    virtual const char* MissingReference() const;

private:
    bool _hasInitialized = false;
};

}  // namespace Tamblin::Hub

namespace engine {
// {"Position": [x, y, z], "Rotation": [x, y, z]}.
template <>
struct FieldCodec<Tamblin::Hub::EasterEggControllerBase::PositionAndRotation> {
    using V = Tamblin::Hub::EasterEggControllerBase::PositionAndRotation;
    static void Read(const nlohmann::json& j, V& v, ReadContext& ctx);
    static nlohmann::json Write(const V& v, WriteContext& ctx);
    static std::string TypeName() { return "PositionAndRotation"; }
};
}  // namespace engine
