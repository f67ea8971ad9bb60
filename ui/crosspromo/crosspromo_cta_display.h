#pragma once
// The call-to-action badge: the small icons of the campaign's apps one after another, and after
// every few the maker's logo with the localised "more from" text, each sliding in from the left
// to replace the last. Two slots take turns.
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/crosspromo/crosspromo_builder.h"
#include "ui/crosspromo/i_localization_service.h"

namespace Quillmoth::CrossPromoUI {

struct DisplaySlot {
    ENGINE_STRUCT(DisplaySlot)
public:
    engine::Ref<engine::RectTransform> parent;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> moreFromText;
};

struct DisplayData {
    bool useMoreFromText = false;
    engine::Ref<engine::Sprite> icon;
};

class CrossPromoCTADisplay : public engine::GameBehaviour {
    ENGINE_OBJECT(CrossPromoCTADisplay, engine::GameBehaviour)
public:
    // Icons numbered from 0 cut into groups of `groupSize`, each group followed by the logo.
    static std::vector<DisplayData> BuildDisplayList(const std::vector<engine::Sprite*>& icons,
                                                     int groupSize, engine::Sprite* logo);

    const std::vector<DisplayData>& DisplayList() const { return displayList; }
    bool IsCycling() const { return isCycling; }
    bool InitializationDone() const { return initializationDone; }

    engine::Ref<Crosspromo::CrossPromoBuilder> crosspromoBuilder;
    float timeBetweenIcons = 3.0f;
    int displayGroupSize = 3;
    DisplaySlot slotA;
    DisplaySlot slotB;
    engine::Ref<engine::RectTransform> imageParent;
    engine::Ref<engine::Sprite> quillmothLogo;
    engine::Ref<engine::Object> localizationServiceObject;
    // Position of the slide over time: 3t² − 2t³ from (0, 0) to (1, 1).
    engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SetupRoutine();
    engine::Routine CycleRoutine();
    std::string MoreFromText() const;
    static void Show(DisplaySlot& slot, const DisplayData& entry, const std::string& moreFrom);

    ILocalizationService* localizationService = nullptr;
    std::vector<DisplayData> displayList;
    bool isCycling = false;
    bool initializationDone = false;
    bool startRunned = false;
};

}  // namespace Quillmoth::CrossPromoUI
