/*
 * Answers a ball's collision with an animation, a sound and, for a free ball, a push. A collision
 * first passes a test on the other object's name; the FreeBall component then decides whether
 * there is something to push, and the ball itself applies the force. Ball switchers pass the hit
 * on to a tappable decoration, which plays the same animation as for a tap.
 */
#include "activities/gravity_cubes/board/obstacles.h"

#include "activities/gravity_cubes/audio/audio_manager.h"
#include "activities/gravity_cubes/board/free_ball.h"
#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::GravityCubes::Board {

namespace {
// One hash serves two uses: a trigger parameter for the tile obstacles and a state name for
// ObstacleTapped, so each animator needs the matching kind of "Action".
const int kAction = engine::Animator::StringToHash("Action");

// The other side's object when it is a ball.
engine::SceneObject* BallOf(const engine::Collision& collision) {
    // The search is case-sensitive and matches anywhere in the name: "football" passes, "Ball"
    // does not. Renaming a ball object can therefore silence these obstacles.
    engine::SceneObject* other = collision.sceneObject();
    return other && other->name().find("ball") != std::string::npos ? other : nullptr;
}

// Sends a fixed kind and count, whatever the ball's own kind or bounce count; without an audio
// manager the hit is silent.
void BounceSound() {
    if (auto* audio = Audio::AudioManager::Instance()) audio->OnBallBounce(Bounciness::Regular, 1);
}
}  // namespace

void TileObstacle::PlayAnimation() {
    if (_animator) _animator->SetTrigger(kAction);
}

void BouncyObstacle::OnCollisionEnter(const engine::Collision& collision) {
    engine::SceneObject* ball = BallOf(collision);
    auto* free = ball ? ball->GetComponent<FreeBall>() : nullptr;
    // A ball without the FreeBall component is ignored entirely here, with neither animation nor
    // sound, unlike in RandomBouncyObstacle.
    if (!free) return;
    PlayAnimation();
    BounceSound();
    if (_ifTrampolineTile)
        free->AddForceUp();
    else
        free->AddForceInOppositeDirection();
}

void RandomBouncyObstacle::OnCollisionEnter(const engine::Collision& collision) {
    engine::SceneObject* ball = BallOf(collision);
    if (!ball) return;
    PlayAnimation();
    BounceSound();
    // The push is optional and comes last, so a ball without FreeBall still gets the animation and
    // the sound.
    if (auto* free = ball->GetComponent<FreeBall>()) free->AddForceInOppositeDirection();
}

void ObstacleTapped::OnTap() {
    if (animator) animator->Play(kAction);
}

void BallSwitcherObstacle::SetParts(ObstacleTapped* tapped, engine::ParticleSystem* particles) {
    tappedObstacle = tapped;
    particleSystem = particles;
}

void BallSwitcherObstacle::PlayParticles() {
    if (particleSystem) particleSystem->Play();
}

void BallSwitcherObstacle::OnCollisionEnter(const engine::Collision& collision) {
    // The name alone is enough here, no FreeBall is needed. The particles are not started by the
    // hit but through PlayParticles.
    if (BallOf(collision) && tappedObstacle) tappedObstacle->OnTap();
}

void CookieParticles::PlayParticles() {
    if (particles) particles->Play();
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

const std::vector<std::pair<gcb::ObstacleType, const char*>>&
engine::EnumNames<gcb::ObstacleType>::Get() {
    using T = gcb::ObstacleType;
    // Built on the first call and kept, so the returned reference stays valid. A new enumerator
    // needs its pair here to have a name.
    static const std::vector<std::pair<T, const char*>> names = {{T::Solid, "Solid"},
                                                                 {T::Bouncy, "Bouncy"},
                                                                 {T::Destroyable, "Destroyable"},
                                                                 {T::RandomBouncy, "RandomBouncy"}};
    return names;
}

// The obstacle classes register TileObstacle as their parent, passing over the TypedObstacle
// template between them, and inherit its _animator field. The template's type_ is not registered,
// so it starts from each class's default until SetType changes it.
ENGINE_REGISTER(gcb::TileObstacle, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.TileObstacle",
                t.Field("_animator", &gcb::TileObstacle::_animator))
ENGINE_REGISTER(gcb::Obstacle, gcb::TileObstacle, "Tamblin.Activities.GravityCubes.Board.Obstacle")
ENGINE_REGISTER(gcb::BouncyObstacle, gcb::TileObstacle,
                "Tamblin.Activities.GravityCubes.Board.BouncyObstacle",
                t.Field("_ifSetDirection", &gcb::BouncyObstacle::_ifSetDirection);
                t.Field("_ifTrampolineTile", &gcb::BouncyObstacle::_ifTrampolineTile);
                t.Field("directions", &gcb::BouncyObstacle::directions))
ENGINE_REGISTER(gcb::RandomBouncyObstacle, gcb::TileObstacle,
                "Tamblin.Activities.GravityCubes.Board.RandomBouncyObstacle")
ENGINE_REGISTER(gcb::ObstacleTapped, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.ObstacleTapped",
                t.Field("animator", &gcb::ObstacleTapped::animator))
ENGINE_REGISTER(gcb::BallSwitcherObstacle, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.BallSwitcherObstacle",
                t.Field("tappedObstacle", &gcb::BallSwitcherObstacle::tappedObstacle);
                t.Field("particleSystem", &gcb::BallSwitcherObstacle::particleSystem))
ENGINE_REGISTER(gcb::CookieParticles, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.CookieParticles",
                t.Field("particles", &gcb::CookieParticles::particles))
