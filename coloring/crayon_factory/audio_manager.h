#pragma once
// The crayon factory's sound front: the gallery room's lamp, picture, prop and sparkle sounds,
// played two-dimensionally and forgotten, and the heroes' footstep mute events. The scene carries
// one; the room and its props reach it through Instance, which lives as long as it does.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace Tamblin::Activities::VorboCrayonFactory::Audio {

struct CharacterEvent {
    ENGINE_STRUCT(CharacterEvent)

    std::string character;  // the hero's name; only a label for designers
    std::string footStepsMute;
    std::string footStepsUnmute;
};

class AudioManager : public engine::GameBehaviour {
    ENGINE_OBJECT(AudioManager, engine::GameBehaviour)
public:
    // The scene's sound front, or null when there is none.
    static AudioManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    void OnLampTap(bool isOn);
    void OnGalleryPictureTap();
    void OnPropsTap(const std::string& soundKey);
    void OnSparklesStart();
    void OnSparklesStop();
    void OnFootStepsMute(bool mute);

    std::string galleryLightTurnOff;
    std::string galleryLightTurnOn;
    std::string galleryPictureOpenClose;
    std::string gallerySparkles;
    std::vector<CharacterEvent> events;
    engine::Ref<engine::Transform> eventParent;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Audio
