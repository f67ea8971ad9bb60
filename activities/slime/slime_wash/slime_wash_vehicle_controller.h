#pragma once
// The slimy vehicle of the wash: its patches, a body colour per round that is never the slime's
// own dominant primary, and the round's two reports (every patch soaped, every patch rinsed),
// each raised once.
#include <memory>
#include <vector>

#include "activities/slime/shared/vehicle_controller.h"
#include "activities/slime/slime_wash/cleanable_slime_controller.h"
#include "core/events/delegate_list.h"
#include "engine/events/subscription.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace Game::Interaction::Actors {
class Actor;
}
namespace Tamblin::Activities::RevavEzadi::Shared {
class IRevavEzadiProvider;
}

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

class SlimeWashVehicleController : public Shared::VehicleController {
    ENGINE_OBJECT(SlimeWashVehicleController, Shared::VehicleController)
public:
    enum class Primary { None = 0, Red = 1, Green = 2, Blue = 3 };
    using Handler = Quillmoth::Core::Delegate<>;
    using Actor = Game::Interaction::Actors::Actor;

    void Awake() override;
    void OnDestroy() override;

    // This activation's colour list, then shown.
    void Activate();
    void Deactivate();
    // A round on this vehicle: the next body colour, counts zeroed, every patch reset.
    void Initialize();
    void EnableActorPusher();
    void DisableActorPusher();
    static Primary GetDominantPrimary(const engine::Color& color);

    const std::vector<CleanableSlimeController*>& CleanableSlimes() const { return slimes_; }
    const std::vector<Actor*>& CleanableSlimeActors() const { return slimeActors_; }
    engine::Material* BodyMaterial() const;
    const std::vector<engine::Material*>& ColorMaterials() const { return colorMaterials; }

    void AddOnVehicleSoaped(Handler h) { OnVehicleSoaped.Add(std::move(h)); }
    void RemoveOnVehicleSoaped(const Handler& h) { OnVehicleSoaped.Remove(h); }
    void AddOnVehicleRinsed(Handler h) { OnVehicleRinsed.Add(std::move(h)); }
    void RemoveOnVehicleRinsed(const Handler& h) { OnVehicleRinsed.Remove(h); }

    // For scenes built in code.
    struct Parts {
        std::vector<CleanableSlimeController*> cleanableSlimes;
        std::vector<Actor*> cleanableSlimeActors;
        engine::MeshRenderer* meshRenderer = nullptr;
        std::vector<engine::Material*> colors;
        engine::SceneObject* actorPusher = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetSlimeProvider(std::shared_ptr<Shared::IRevavEzadiProvider> provider) {
        _slimeProvider = std::move(provider);
    }

private:
    void OnSlimeSoaped();
    void OnSlimeRinsed();
    void RefreshLists();

    std::shared_ptr<Shared::IRevavEzadiProvider> _slimeProvider;
    std::vector<engine::Ref<CleanableSlimeController>> cleanableSlimes;
    std::vector<engine::Ref<Actor>> cleanableSlimeActors;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::vector<engine::Ref<engine::Material>> colors;
    engine::Ref<engine::SceneObject> actorPusher;
    int _partsRinsed = 0;
    int _partsSoaped = 0;
    int _partsToClean = 0;
    int colorIndex = 0;
    std::vector<engine::Material*> colorMaterials;
    Quillmoth::Core::DelegateList<> OnVehicleRinsed;
    Quillmoth::Core::DelegateList<> OnVehicleSoaped;

    // Plain views of the designer lists, what the activity and the tools share.
    std::vector<CleanableSlimeController*> slimes_;
    std::vector<Actor*> slimeActors_;
    std::vector<engine::Subscription> patchSubscriptions_;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
