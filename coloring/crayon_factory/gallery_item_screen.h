#pragma once
// The full-screen view of an opened picture: the picture in its frame and a back button under
// the frame. The flow sets it up once at scene start and shows it with the chosen sprite.
#include "core/events/delegate_list.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tamblin::Activities::VorboCrayonFactory::Gallery {

class GalleryItemScreen : public engine::GameBehaviour {
    ENGINE_OBJECT(GalleryItemScreen, engine::GameBehaviour)
public:
    // Wires the back button (raise OnBack, then close the view) and sizes the picture, its frame
    // and the button's place from the screen rectangle.
    void Setup();
    void Init(engine::Sprite* sprite);

    void OnDestroy() override;

    void AddOnBack(Quillmoth::Core::Delegate<> handler) { OnBack.Add(std::move(handler)); }
    void RemoveOnBack(const Quillmoth::Core::Delegate<>& handler) { OnBack.Remove(handler); }

    engine::Ref<engine::RectTransform> screenRect;
    engine::Ref<engine::RectTransform> buttonRect;
    engine::Ref<engine::RectTransform> imageRect;
    engine::Ref<engine::RectTransform> frameRect;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> backButton;
    engine::Vector2 offset{200, 200};
    float frameRatio = 1.25f;
    float maxPictureWidthRatio = 0.5f;

private:
    void Close();

    Quillmoth::Core::DelegateList<> OnBack;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Gallery
