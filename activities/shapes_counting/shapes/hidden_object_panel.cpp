/*
 * Lays out a hint area and a picture area, keeps at most one picture in picture_ and builds the
 * tweens of the hint button. SpawnPicture has to come before Init, which hands the voice to the
 * picture present at that moment, and before GetOnCompleteSequence, which moves that picture.
 * OnGamePrepared ends by starting an endless pulse kept in _hiddenShapeTween; the completion
 * sequence or OnDisable stops it. Both sequences go back to the caller, and their own callbacks
 * hold Refs that they test before use.
 */
#include "activities/shapes_counting/shapes/hidden_object_panel.h"

#include "activities/shapes_counting/kit/extensions.h"
#include "activities/shapes_counting/shapes/audio_manager.h"
#include "activities/shapes_counting/shapes/data/game_data.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/tween/tween_graphic.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen {

using Kit = ShapesCounting::Kit::Extensions;

// Null when the button is unset or carries no Image, so callers test the result and leave out the
// fade or the sprite change.
engine::Image* HiddenObjectPanel::HintImage() const {
    return _btnVorboHiddenShape ? _btnVorboHiddenShape->GetComponent<engine::Image>() : nullptr;
}

void HiddenObjectPanel::OnEnable() {
    if (_btnVorboHiddenShape)
        _btnVorboHiddenShape->onClick().AddListener([this] { OnShapeClick(); });
}

// The pulse loops without end and has to be killed here. Removing the listeners pairs with
// OnEnable: without it a panel enabled again would say the shape's name twice per click. With
// picture_ null, the next SpawnPicture lays the areas out afresh.
void HiddenObjectPanel::OnDisable() {
    if (_hiddenShapeTween) _hiddenShapeTween->Kill();
    _hiddenShapeTween.reset();
    if (_btnVorboHiddenShape) _btnVorboHiddenShape->onClick().RemoveAllListeners();
    if (picture_) engine::Object::Destroy(picture_->sceneObject());
    picture_ = nullptr;
}

void HiddenObjectPanel::SetRectSize() {
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    if (!own || !_rtHintsHolder || !_rtPictureSpawnRoot) return;
    engine::Rect panel = own->rect();
    engine::Rect hints = _rtHintsHolder->rect();
    // Without a layout group the paddings count as zero.
    engine::RectOffset padding = _layoutGroup ? _layoutGroup->padding() : engine::RectOffset{};
    // Each layout keeps one dimension of the hint area as it was read, the height in High and the
    // width in Wide, so laying out again in an unchanged panel gives the same sizes.
    HiddenObjectPanelAreas areas =
        PanelAreas(_panelType, {panel.width, panel.height}, {hints.width, hints.height}, padding);
    Kit::SetRectSize(_rtHintsHolder.get(), areas.hints);
    Kit::SetRectSize(_rtPictureSpawnRoot.get(), areas.picture);
}

HiddenObjectPicture* HiddenObjectPanel::SpawnPicture(const std::string& shapeName) {
    // The areas are laid out only when no picture is there yet; a replacement reuses the sizes
    // already set. The layout must precede the scaling below, which reads the picture area's
    // height.
    if (picture_)
        engine::Object::Destroy(picture_->sceneObject());
    else
        SetRectSize();
    picture_ = nullptr;
    auto* data = Data::GameData::_pInstance();
    const Data::HiddenObjectData* entry = data ? data->GetHiddenObjectData(shapeName) : nullptr;
    // A missing data instance, a missing entry and a picture of another type all end in the same
    // error and a null result.
    auto* original = entry ? dynamic_cast<HiddenObjectPicture*>(entry->_pPicture()) : nullptr;
    if (!original) {
        engine::Debug::LogError("No hidden-object picture for the shape \"" + shapeName + "\"",
                                this);
        return nullptr;
    }
    picture_ = engine::Instantiate(original, _rtPictureSpawnRoot.get());
    auto* image = picture_->_pRtPictureTrans();
    float imageHeight = image ? image->rect().height : 0.0f;
    if (imageHeight > 0.0f && _rtPictureSpawnRoot) {
        // One factor serves both axes, so proportions hold and only the height is fitted: an area
        // 600 high and an image 800 high give 0.75, and a 1000 wide image then takes 750.
        float s = _rtPictureSpawnRoot->rect().height / imageHeight;
        picture_->transform()->SetLocalScale({s, s, 1.0f});
    }
    return picture_.get();
}

void HiddenObjectPanel::Init(eVorbo vorbo, const std::string& shapeSymbol) {
    _vorbo = vorbo;
    _shapeSymbol = shapeSymbol;
    auto* data = Data::GameData::_pInstance();
    const Data::HiddenObjectData* entry = data ? data->GetHiddenObjectData(shapeSymbol) : nullptr;
    // Without an entry the button keeps the sprite it had.
    if (auto* image = HintImage(); image && entry) image->SetSprite(entry->_pHint());
    if (picture_) picture_->InitVorbo(vorbo);
}

void HiddenObjectPanel::OnShapeClick() {
    if (auto* audio = AudioManager::_pInstance()) audio->Play_ShapeVO(_vorbo, _shapeSymbol);
}

engine::SequencePtr HiddenObjectPanel::OnGamePrepared() {
    if (!_btnVorboHiddenShape) return nullptr;
    engine::Ref<engine::Button> button = _btnVorboHiddenShape;
    engine::Transform* t = button->transform();
    auto seq = engine::Tween::NewSequence();
    // The small starting scale is set when the sequence starts, not when it is built. Making the
    // button interactable here undoes the lock that the completion sequence puts on it.
    seq->OnStart([button] {
        if (!button) return;
        button->transform()->SetLocalScale(engine::Vector3::one() * 0.1f);
        button->SetInteractable(true);
    });
    seq->Append(engine::TweenScale(t, 1.0f, 0.5f));
    if (auto* image = HintImage()) seq->Join(engine::TweenFade(image, 1.0f, 0.15f));
    // Four passes of 0.15 s take 0.6 s, slightly longer than the 0.5 s growth, so they set the
    // sequence's length. An even number of yoyo passes ends at the angle it began with.
    seq->Join(engine::TweenLocalRotate(t, {0, 0, 10}, 0.15f)
                  ->SetLoops(4, engine::LoopType::Yoyo)
                  ->SetEase(engine::Ease::OutQuad));
    engine::Ref<HiddenObjectPanel> self(this);
    // The pulse is a tween of its own, because an endless loop inside the sequence would keep it
    // from ever completing.
    seq->OnComplete([self, button] {
        if (!self || !button) return;
        self->_hiddenShapeTween = engine::TweenScale(button->transform(), 1.2f, 1.5f)
                                      ->SetLoops(-1, engine::LoopType::Yoyo)
                                      ->SetEase(engine::Ease::OutQuad);
    });
    return seq;
}

engine::SequencePtr HiddenObjectPanel::GetOnCompleteSequence(float delay,
                                                             std::function<void()> callback) {
    engine::Ref<HiddenObjectPanel> self(this);
    auto seq = engine::Tween::NewSequence();
    // The pulse has to stop before the button fades, and the lock keeps further clicks from naming
    // the shape during the ending.
    seq->InsertCallback(0.0f, [self] {
        if (!self) return;
        if (self->_hiddenShapeTween) self->_hiddenShapeTween->Kill();
        self->_hiddenShapeTween.reset();
        if (self->_btnVorboHiddenShape) self->_btnVorboHiddenShape->SetInteractable(false);
    });
    if (auto* image = HintImage()) seq->Insert(delay, engine::TweenFade(image, 0.0f, 0.25f));
    if (picture_) {
        engine::Transform* picture = picture_->transform();
        engine::Vector3 to = transform()->position();
        // Wide keeps the picture's own y and z, so it slides only sideways to the panel's x; High
        // takes the panel's whole position.
        if (_panelType == HiddenObjectPanelType::Wide) {
            engine::Vector3 at = picture->position();
            to = {to.x, at.y, at.z};
        }
        seq->Insert(delay + 0.25f,
                    engine::TweenMove(picture, to, 0.25f)->SetEase(engine::Ease::InOutCubic));
    }
    // With a delay of 2 the fade runs from 2 to 2.25, the glide from 2.25 to 2.5, and the callback
    // comes at 2.5, even when there is no image or picture to animate.
    seq->InsertCallback(delay + 0.5f, std::move(callback));
    return seq;
}

ENGINE_REGISTER(GestureHint, void,
                "Tamblin.Activities.Shapes.Scripts.Screens.HiddenObjectScreen.GestureHint",
                t.Field("_type", &GestureHint::_type);
                t.Field("_root", &GestureHint::_root); t.Field("_images", &GestureHint::_images))

ENGINE_REGISTER(HiddenObjectPanel, engine::GameBehaviour,
                "Tamblin.Activities.Shapes.Scripts.Screens.HiddenObjectScreen.HiddenObjectPanel",
                t.Field("_btnVorboHiddenShape", &HiddenObjectPanel::_btnVorboHiddenShape);
                t.Field("_rtHintsHolder", &HiddenObjectPanel::_rtHintsHolder);
                t.Field("_rtPictureSpawnRoot", &HiddenObjectPanel::_rtPictureSpawnRoot);
                t.Field("_layoutGroup", &HiddenObjectPanel::_layoutGroup);
                t.Field("_panelType", &HiddenObjectPanel::_panelType);
                t.Field("_vorboHints", &HiddenObjectPanel::_vorboHints);
                t.Method("OnShapeClick", &HiddenObjectPanel::OnShapeClick))

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen
