/*
 * Copies the configured slime material on waking and hands that copy to subscribers. Colour sets
 * are written to the copy, so the configured material keeps its own colour.
 */
#include "activities/slime/shared/revav_ezadi_provider.h"

#include "engine/content/field_codec.h"
#include "engine/routines/routine.h"

namespace Tamblin::Activities::RevavEzadi::Shared {

void RevavEzadiProvider::Awake() {
    if (_slimeMaterial) _runtimeMaterial = engine::Material::CreateCopy(*_slimeMaterial);
}

void RevavEzadiProvider::Start() {
    // One frame late, so observers enabled before the material existed still get it.
    StartCoroutine([](engine::Ref<RevavEzadiProvider> self) -> engine::Routine {
        // The reference is a parameter, so it lives in the coroutine frame after the lambda itself
        // is gone. It is tested after the wait because the component may have been destroyed
        // meanwhile.
        co_await engine::NextFrame{};
        if (self) self->RaiseUpdated();
    }(engine::Ref<RevavEzadiProvider>(this)));
}

engine::Color RevavEzadiProvider::SlimeColor() const {
    // Until Awake has made the copy, the configured material answers.
    if (_runtimeMaterial) return _runtimeMaterial->color();
    return _slimeMaterial ? _slimeMaterial->color() : engine::Color{};
}

void RevavEzadiProvider::SetSharedMaterialColor(const engine::Color& color) {
    _currentColor = color;
    if (_runtimeMaterial) _runtimeMaterial->SetColor(color);
    RaiseUpdated();
}

void RevavEzadiProvider::RaiseUpdated() {
    OnSlimeUpdated.Invoke(_runtimeMaterial.get());
}

ENGINE_REGISTER(RevavEzadiProvider, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.RevavEzadi.Shared.RevavEzadiProvider",
                t.Interface<IRevavEzadiProvider>();
                t.Field("_slimeMaterial", &RevavEzadiProvider::_slimeMaterial))

}  // namespace Tamblin::Activities::RevavEzadi::Shared
