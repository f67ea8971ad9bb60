#pragma once
// A horizontal strip of equally wide panels: one is centred and its neighbours peek in from the
// sides by a share of their width that grows with the screen's aspect (peekAmountMin on 4:3,
// peekAmountMax on 2:1 and wider). A finger drags the strip (half the overshoot past either
// end), flicks it one panel on, taps a peeking neighbour to bring it in or a control of the
// centred panel (sent to the panel by name: "BoxFingerDown", "BoxFingerUp", "BoxTapped", each
// with the screen point); bread crumbs (one on/off control per panel, in a toggle group) and two
// side arrows move it too. Every move ends on a whole panel, eased out.
//
// Panel 0 carries the strip's position (its anchored x); panel i stands i x spacing to its
// right. Presses count only when the topmost interface hit is this object itself (or there is
// none), so the strip's object carries the hit area and the panels' own graphics take no ray
// casts. Newer moves and speed trackers end older ones quietly (the two counters).
#include <memory>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/math/vector2.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/my_int_event.h"

namespace engine {
class Toggle;
}

namespace Tamblin::UI {

class FlickNavigation : public engine::GameBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
    ENGINE_OBJECT(FlickNavigation, engine::GameBehaviour)
public:
    static constexpr float kTapMoveSpeed = 2000.0f;
    static constexpr float kSideNavSpeed = 1500.0f;
    static constexpr float kMinFlickSpeed = 1000.0f;
    static constexpr float kFlickThreshold = 200.0f;
    static constexpr float kSettleSeconds = 0.5f;

    // --- content ---
    engine::Ref<engine::Camera> uiCamera;  // else the canvas's world camera
    engine::Ref<engine::RectTransform> wraperRect;
    std::vector<engine::Ref<engine::RectTransform>> panels;
    float peekAmountMin = 0.2f;
    float peekAmountMax = 0.6f;
    float minFlickDistance = 20;
    float flickMinSpeed = 100;  // kept for content; nothing reads it
    engine::Ref<engine::RectTransform> breadCrumbsPanel;
    engine::Ref<engine::SceneObject> breadCrumbTemplate;
    engine::Ref<engine::Button> leftArrow;
    engine::Ref<engine::Button> rightArrow;
    engine::Ref<engine::SceneObject> uiBackGround;
    int initTargetPos = 0;
    MyIntEvent onFocusChange;   // the panel nearest the centre, whenever it changes
    MyIntEvent onPanelsSettle;  // the panel the strip came to rest on
    int defaultCanvasHeight = 1536;
    float matchCanvasScale = 1;

    // --- state ---
    float floatPointingAt = 0;
    int currentTargetPos = 0;
    float spacing = 0;
    std::vector<engine::Ref<engine::Toggle>> breadCrumbs;
    int lastIndex = -1;
    engine::Ref<engine::Canvas> canvas;
    float canvasScale = 1;
    bool dragging = false;
    int draggingID = -1;
    float initInputTime = 0;
    engine::Vector2 initInputPos;
    float initFirstBoxCanvasPos = 0;
    float fingerTravelled = 0;
    bool tapCancelled = false;
    engine::Ref<engine::SceneObject> draggedBox;
    engine::Vector2 currFingerCanvasPosition;
    float flickVelocity = 0;
    int trackFlickSpeedID = 0;
    int moveBoxesID = 0;

    // Centres panel i (clamped) at once and reports it settled.
    void SetFocus(int i);
    void BreadCrumbClicked(int j);
    // -1 left, +1 right; a move under way first jumps to its target.
    void SideNavClicked(int direction);
    // Eases the strip `shift` panels on at `speed` canvas units per second (0.5 s to settle
    // where it is when shift is 0).
    engine::Routine MoveBoxes(int shift, float speed);
    void Settle();
    void FlickRight(float speed);
    void FlickLeft(float speed);

    // The control under the point, or null for no hit, the background or a hit inside a panel.
    engine::SceneObject* PointerOverUIObject(const engine::Vector2& screenPoint) const;
    bool IsChildOfBox(const engine::Transform* t) const;

    // The panel nearest the centre, not clamped (halves to the even panel).
    int NearestPanel() const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void UpdatePositionsOfBoxes();
    void FocusChanged(int i);
    void SetArrowsFor(int i);
    void TapAt(const engine::Vector2& screenPoint);
    void StartMove(int shift, float speed);
    float Panel0X() const;
    void SetPanel0X(float x);
    engine::Camera* EventCamera() const;
    bool PanelContains(const engine::RectTransform* panel, const engine::Vector2& point) const;
    int ClampIndex(int i) const;
};

}  // namespace Tamblin::UI
