#pragma once
// A prop of the gallery room that answers a tap: its animation, its particles and its sound.
#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Tamblin::Activities::VorboCrayonFactory::Gallery {

class GalleryProps : public engine::GameBehaviour {
    ENGINE_OBJECT(GalleryProps, engine::GameBehaviour)
public:
    // The animator trigger a tap fires.
    static int OnTouch();

    void OnTap();

    engine::Ref<engine::Animator> animator;         // optional
    engine::Ref<engine::ParticleSystem> particles;  // optional
    std::string onTap;                              // the sound-group key of a tap
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Gallery
