#pragma once
// Plays particle systems a while after each tap. A tap while one of them plays stops them first;
// a tap during the delay starts a second delayed play alongside.
#include <vector>

#include "engine/routines/routine.h"
#include "levels/fun/base_incidental_fun.h"

namespace engine {
class ParticleSystem;
}

namespace Tamblin::Interaction::Objects::Performers {

class ParticlesIncidentalFun : public BaseIncidentalFun {
    ENGINE_OBJECT(ParticlesIncidentalFun, BaseIncidentalFun)
public:
    void PerformInteraction() override;
    // Ends the pending play and stops every system with its children, clearing the particles.
    void StopInteraction() override;

    void SetParticleSystems(const std::vector<engine::ParticleSystem*>& systems);
    void SetPlayDelay(float seconds) { _playDelay = seconds; }

private:
    engine::Routine PlayAfterDelay();
    // Logs each empty entry it passes.
    bool IsAnyPlaying() const;

    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystem;
    float _playDelay = 0;
    engine::Coroutine routine_;
};

}  // namespace Tamblin::Interaction::Objects::Performers
