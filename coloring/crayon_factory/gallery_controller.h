#pragma once
// The gallery room of the crayon factory: frames on the walls show the child's newest saved
// pictures, the floor the heroes walk on grows with their number, lamps and props answer taps,
// and an opened picture walks the heroes up to the spots beside it.
//
// States: hidden (taps ignored, heroes locked and standing, footsteps muted), shown (taps reach
// props and lamps, heroes free), picture open (the touch service locked, frames dead, heroes
// walking to their spots). The frames are filled once per scene start: the newest picture in the
// first frame, the others one a frame after it, and an opened one at once.
#include <memory>
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Camera;
class Collider;
class NavMeshSurface;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
namespace Game::Interaction::Touch {
class ITouchInputService;
class TouchInfo;
}  // namespace Game::Interaction::Touch

namespace Tamblin::Activities::VorboCrayonFactory::Gallery {

class GalleryCharactersController;
class TransformMovementProjection;

struct GalleryPicture {
    ENGINE_STRUCT(GalleryPicture)

    engine::Ref<engine::Button> button;  // its image shows the picture
    engine::Ref<engine::Transform> frame;
    engine::Ref<engine::Sprite> sprite;
};

struct GalleryLamp {
    ENGINE_STRUCT(GalleryLamp)

    engine::Ref<engine::Collider> col;
    engine::Ref<engine::SceneObject> lanternLights;
};

class GalleryController : public engine::GameBehaviour {
    ENGINE_OBJECT(GalleryController, engine::GameBehaviour)
public:
    static constexpr float kRayLength = 250.0f;
    static constexpr float kNavMeshReach = 1.0f;
    static constexpr int kMaxSpots = 3;

    void Start() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void OnReturn();
    void OnTap(Game::Interaction::Touch::TouchInfo& touch);
    void OnPictureSelected(int frameIndex);
    void OnItemViewClosed();

    // The floor's box for the number of pictures shown, and the mesh built inside it.
    void BuildNavMesh();
    void Subscribe();
    void ReactOnStart();
    void TryLocateCharacters();

    int quantity() const { return quantity_; }
    bool isLocked() const { return isLocked_; }
    bool celebrationPending() const { return celebration_.running(); }
    int selectedPicture() const { return selectedPicture_; }
    // Size and centre of the floor box for `count` pictures.
    std::pair<engine::Vector3, engine::Vector3> SurfaceBox(int count) const;

    void AddOnReturnToMainMenu(Quillmoth::Core::Delegate<> handler) {
        OnReturnToMainMenu.Add(std::move(handler));
    }
    void RemoveOnReturnToMainMenu(const Quillmoth::Core::Delegate<>& handler) {
        OnReturnToMainMenu.Remove(handler);
    }
    void AddOnPictureSelect(Quillmoth::Core::Delegate<engine::Sprite*> handler) {
        OnPictureSelect.Add(std::move(handler));
    }
    void RemoveOnPictureSelect(const Quillmoth::Core::Delegate<engine::Sprite*>& handler) {
        OnPictureSelect.Remove(handler);
    }

    void SetInputService(std::shared_ptr<Game::Interaction::Touch::ITouchInputService> service) {
        inputService = std::move(service);
    }

    engine::Ref<GalleryCharactersController> charactersController;
    engine::Ref<engine::NavMeshSurface> navMesh;
    engine::Ref<TransformMovementProjection> movementProjection;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::ParticleSystem> celebrationParticles;
    std::vector<GalleryPicture> pictures;
    std::vector<GalleryLamp> lamps;
    engine::Ref<engine::RectTransform> frameRect;
    engine::Ref<engine::Transform> leftRoot;
    engine::Ref<engine::Transform> rightRoot;
    std::vector<engine::Ref<engine::Transform>> leftOservablePositions;
    std::vector<engine::Ref<engine::Transform>> rightObservablePositions;
    int minAmount = 3;
    float celebrationDelay = 1;
    int interactableItemMask = 0;
    int floorMask = 0;
    engine::Vector3 initialSize;
    engine::Vector3 initialCenter;
    engine::Vector3 maxSize;
    engine::Vector3 maxCenter;

private:
    engine::Routine StartUp();
    // Decodes the frame's picture into it, once; nothing for a frame with no picture.
    void ShowPicture(int frameIndex);
    void SubscribeFrames();
    void UnsubscribeFrames();
    void Celebrate();
    void SetBackButtonShown(bool shown);

    std::shared_ptr<Game::Interaction::Touch::ITouchInputService> inputService;
    Quillmoth::Core::DelegateList<> OnReturnToMainMenu;
    Quillmoth::Core::DelegateList<engine::Sprite*> OnPictureSelect;
    int selectedPicture_ = -1;
    std::vector<engine::Ref<engine::Sprite>> madeSprites_;  // the frames' pictures, from files
    std::vector<std::string> pictureUris_;                  // of the frames filled, in order
    std::vector<bool> pictureShown_;                        // decoded into its frame yet
    engine::Coroutine celebration_;
    engine::Ref<engine::Camera> cam;
    int quantity_ = 0;
    bool isLocked_ = true;
    bool tapSubscribed_ = false;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Gallery
