#pragma once
// The robot riding the launcher: bound to the launcher's robot mount, it leaves it at a throw
// and runs to the tile where the ball came to rest.
#include <functional>

#include "activities/gravity_cubes/game_types.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::GravityCubes::Board {

enum class Vorbo : std::int32_t { Pibbo = 0, Bunjo = 1, Zinni = 2 };

class VorboController : public engine::GameBehaviour {
    ENGINE_OBJECT(VorboController, engine::GameBehaviour)
public:
    void Prepare(Vorbo vorbo) { vorbo_ = vorbo; }
    // Under the mount; with reset at its origin and unrotated.
    void Bound(engine::Transform* root, bool reset);
    void Unbound();
    // To the point; `onStart` when the run starts, `onComplete` once there. Immediately: placed
    // at once.
    void GoTo(const engine::Vector3& destination, std::function<void()> onStart,
              std::function<void()> onComplete, bool immediately);
    void Reset() {}
    void CheckIfPlaying(bool isReleased) { static_cast<void>(isReleased); }
    void PlayBunjoVOMouthMovement() {}
    void UpdateTension(ThrowDistance distance) { static_cast<void>(distance); }
    void LookAt(const engine::Vector3& point);
    void SmoothLookAt(const engine::Vector3& point) { LookAt(point); }
    void ResetRotation() {}
    void PlayBallSwitchSound() {}
    void PlayUhOhSound() {}

    Vorbo CurrentVorbo() const { return vorbo_; }

private:
    Vorbo vorbo_ = Vorbo::Bunjo;
};

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace engine {
template <>
struct EnumNames<Tamblin::Activities::GravityCubes::Board::Vorbo> {
    static const std::vector<
        std::pair<Tamblin::Activities::GravityCubes::Board::Vorbo, const char*>>&
    Get();
};
}  // namespace engine
