#pragma once
// A drop sound when a shape lands on the ground (an object tagged "Floor").
#include <string>

#include "engine/scene/component.h"

namespace Tamblin::Activities::Rocket::BlastOff {

class ShapeCollisioonHandler : public engine::GameBehaviour {
    ENGINE_OBJECT(ShapeCollisioonHandler, engine::GameBehaviour)
public:
    static constexpr const char* FloorTag = "Floor";

    void OnCollisionEnter(const engine::Collision& collision) override;
    void SetAudioId(std::string id) { audioId = std::move(id); }

private:
    std::string audioId = "qxv_all_general_sfx_object_drop";
};

}  // namespace Tamblin::Activities::Rocket::BlastOff
