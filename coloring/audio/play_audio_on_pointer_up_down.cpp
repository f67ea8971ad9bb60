/*
 * Registers the pointer sound component under its full type name and ties its sound fields and
 * setter methods to string keys, so they can be reached by name.
 */
#include "coloring/audio/play_audio_on_pointer_up_down.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Coloring {

// The keys are separate from the C++ names: renaming a member can leave its key alone, while
// changing a key breaks lookups by the old text. PlaySound has an empty body, so calling it by
// name does nothing.
ENGINE_REGISTER(
    PlayAudioOnPointerUpDown, engine::GameBehaviour, "Tamblin.Coloring.PlayAudioOnPointerUpDown",
    t.Field("onPointerDownSound", &PlayAudioOnPointerUpDown::onPointerDownSound);
    t.Field("onPointerUpSound", &PlayAudioOnPointerUpDown::onPointerUpSound);
    t.Field("onPointerDownAssetSound", &PlayAudioOnPointerUpDown::onPointerDownAssetSound);
    t.Field("onPointerUpAssetSound", &PlayAudioOnPointerUpDown::onPointerUpAssetSound);
    t.Field("onPointerDownGlobalAssetSound",
            &PlayAudioOnPointerUpDown::onPointerDownGlobalAssetSound);
    t.Field("onPointerUpGlobalAssetSound", &PlayAudioOnPointerUpDown::onPointerUpGlobalAssetSound);
    t.Method("SetOnPointerDownSound", &PlayAudioOnPointerUpDown::SetOnPointerDownSound);
    t.Method("SetOnPointerUpSound", &PlayAudioOnPointerUpDown::SetOnPointerUpSound);
    t.Method("PlaySound", &PlayAudioOnPointerUpDown::PlaySound))

}  // namespace Tamblin::Coloring
