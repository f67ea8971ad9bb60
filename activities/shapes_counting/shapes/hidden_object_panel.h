#pragma once
// The panel of round 3: a hint area (the hint button, which shows the shape and says its name)
// beside or above the picture area, in a tall (High) or a wide (Wide) layout. It makes the
// round's picture, fitted to the picture area, and runs the hint button's entry and the
// completion's glide of the picture.
#include <functional>
#include <string>
#include <vector>

#include "activities/shapes_counting/shapes/data/e_vorbo.h"
#include "activities/shapes_counting/shapes/hidden_object_panel_layout.h"
#include "activities/shapes_counting/shapes/hidden_object_picture.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen {

struct GestureHint {
    ENGINE_STRUCT(GestureHint)
public:
    Data::eVorbo _type = Data::eVorbo::Zinni;
    engine::Ref<engine::SceneObject> _root;
    std::vector<engine::Ref<engine::Image>> _images;
};

class HiddenObjectPanel : public engine::GameBehaviour {
    ENGINE_OBJECT(HiddenObjectPanel, engine::GameBehaviour)
public:
    using eVorbo = Data::eVorbo;

    HiddenObjectPicture* _pHiddenObjectPicture() const { return picture_.get(); }
    HiddenObjectPanelType _pPanelType() const { return _panelType; }

    // The picture of the named shape under the picture area, fitted to its height; the one
    // before it destroyed. Null, with an error naming the shape, when the data has none.
    HiddenObjectPicture* SpawnPicture(const std::string& shapeName);
    void Init(eVorbo vorbo, const std::string& shapeSymbol);
    // The hint button's entry: it grows, fades in and wiggles, then pulses until completion.
    engine::SequencePtr OnGamePrepared();
    // The hint button fades after `delay`, the picture glides to the middle, then `callback`.
    engine::SequencePtr GetOnCompleteSequence(float delay, std::function<void()> callback);
    void OnShapeClick();
    // Lays the two areas out in the panel's own rectangle.
    void SetRectSize();

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Button> _btnVorboHiddenShape;
    engine::Ref<engine::RectTransform> _rtHintsHolder;
    engine::Ref<engine::RectTransform> _rtPictureSpawnRoot;
    engine::Ref<engine::LayoutGroup> _layoutGroup;
    HiddenObjectPanelType _panelType = HiddenObjectPanelType::High;
    std::vector<GestureHint> _vorboHints;

private:
    engine::Image* HintImage() const;

    engine::Ref<HiddenObjectPicture> picture_;
    engine::TweenPtr _hiddenShapeTween;
    eVorbo _vorbo = eVorbo::Zinni;
    std::string _shapeSymbol;
};

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen
