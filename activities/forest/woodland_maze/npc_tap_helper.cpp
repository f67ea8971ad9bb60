/*
 * Turns a tap on the actor into a wave and a spoken line. Start subscribes HandleTap to the IActor
 * on the same object, and OnDestroy ends that subscription. The camera, the animator and the sound
 * are each optional: a missing one skips its own step and the others still run.
 */
#include "activities/forest/woodland_maze/npc_tap_helper.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/i_actor.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/contracts/i_npc_way_point_manager.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::WoodlandMaze {

using ::Game::Interaction::Actors::IActor;

void NPCTapHelper::SetParts(std::shared_ptr<ICameraSystem> cameras, engine::Animator* anim,
                            Tamblin::Audio::SoundConfig* sfx) {
    _cameraSystem = std::move(cameras);
    animator = anim;
    SFX = sfx;
}

void NPCTapHelper::Start() {
    // On an object without an IActor, tap_ stays empty and no tap is passed on.
    if (auto* actor = GetComponent<IActor>())
        tap_ = engine::Subscribe(actor, &IActor::AddOnTapped, &IActor::RemoveOnTapped,
                                 IActor::Handler(this, &NPCTapHelper::HandleTap));
}

void NPCTapHelper::OnDestroy() {
    tap_.Reset();
}

void NPCTapHelper::HandleTap() {
    // The turn comes before the wave, so the gesture is made toward the viewer.
    if (auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr)
        transform()->LookAt(camera->transform()->position());
    if (auto* a = animator.get()) a->Play("Wave");
    if (auto* sound = SFX.get()) {
        auto* character = GetComponent<::Tamblin::Levels::Activities::IBackgroundCharacter>();
        // The flag is false only when the gender text is exactly "Male". Any other text, or an
        // object without an IBackgroundCharacter, gives true.
        sound->PlayGenderedVO(transform(), !character || character->Gender() != "Male");
    }
}

ENGINE_REGISTER(NPCTapHelper, engine::GameBehaviour,
                "Tamblin.Activities.Forest.WoodlandMaze.NPCTapHelper",
                t.InjectOptional("_cameraSystem", &NPCTapHelper::_cameraSystem);
                t.Field("animator", &NPCTapHelper::animator); t.Field("SFX", &NPCTapHelper::SFX))

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
