/*
 * Answers a tap on a prop through its animator, its particles and the audio manager, each skipped
 * on its own when it is absent.
 */
#include "coloring/crayon_factory/gallery_props.h"

#include "coloring/crayon_factory/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/render/particle_system.h"

namespace Tamblin::Activities::VorboCrayonFactory::Gallery {

int GalleryProps::OnTouch() {
    // Hashed on the first call and kept, so later taps reuse the number.
    static const int id = engine::Animator::StringToHash("OnTouch");
    return id;
}

void GalleryProps::OnTap() {
    if (animator) animator->SetTrigger(OnTouch());
    if (particles) particles->Play();
    // Looked up at each tap; without an instance the prop still animates but plays no sound.
    if (auto* audio = Audio::AudioManager::Instance()) audio->OnPropsTap(onTap);
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Gallery

using Tamblin::Activities::VorboCrayonFactory::Gallery::GalleryProps;

ENGINE_REGISTER(GalleryProps, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Gallery.GalleryProps",
                t.Field("animator", &GalleryProps::animator);
                t.Field("particles", &GalleryProps::particles);
                t.Field("onTap", &GalleryProps::onTap))
