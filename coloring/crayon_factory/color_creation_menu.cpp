/*
 * Keeps the toolbar's list of the page's own crayons in step with the store. LoadColors reads the
 * stored colours and passes each one to ActivateColorTemplate, which keeps, replaces or creates
 * the crayon of that slot; then it rebuilds crayonViews, which selection works on. The first load
 * runs from Start after a delay with intro set; BlendColor calls ActivateCustomCrayons after a
 * save, and crayons created then also get the RewardAnimation flight. The object's own button
 * opens the mixer through Blend, and Update and the arrow handlers look after scrolling.
 */
#include "coloring/crayon_factory/color_creation_menu.h"

#include <algorithm>

#include "coloring/crayon_factory/blend_color.h"
#include "coloring/crayon_factory/custom_crayon_view.h"
#include "coloring/screen/coloring_canvas_intro_animations.h"
#include "coloring/screen/coloring_menu_controller.h"
#include "coloring/screen/painting_ui_controller.h"
#include "coloring/stores/i_custom_crayon_repository.h"
#include "core/services/service_container.h"
#include "core/util/player_pref_keys.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Activities::VorboCrayonFactory::Coloring {

namespace {

using Data::ICustomCrayonRepository;
using Quillmoth::Core::ServiceContainer;

constexpr const char* windowOpenSound = "qxv_crayon_factory_mixer_window_open";
constexpr const char* rewardSound = "qxv_crayon_factory_coloring_new_crayon_reward_animation";

template <class C>
void SetShown(const engine::Ref<C>& component, bool shown) {
    if (component) component->sceneObject()->SetActive(shown);
}

void ShowAndPlay(const engine::Ref<engine::ParticleSystem>& particles) {
    if (!particles) return;
    particles->sceneObject()->SetActive(true);
    particles->Play();
}

engine::TweenPtr TweenSize(engine::RectTransform* rect, engine::Vector2 size, float duration) {
    engine::Ref<engine::RectTransform> ref = rect;
    return engine::Tween::To<engine::Vector2>(
               [ref] { return ref ? ref->sizeDelta() : engine::Vector2{}; },
               [ref](engine::Vector2 v) {
                   if (ref) ref->SetSizeDelta(v);
               },
               size, duration)
        ->SetTarget(rect);
}

}  // namespace

// The name ties a crayon to its page and slot and is how ActivateColorTemplate finds it again. The
// pattern reaches fmt as a run-time string, so a placeholder without a matching argument throws
// when this runs instead of failing to compile.
std::string ColorCreationMenu::CrayonName(const std::string& pageId, int slot) {
    return fmt::format(fmt::runtime(PlayerPrefKeys::ColoringPageCustomCrayons), pageId, slot);
}

std::string ColorCreationMenu::PageId() const {
    return paintingCanvasController ? paintingCanvasController->ColoringPageID() : std::string();
}

void ColorCreationMenu::Start() {
    // The full size is noted before any flight, because RewardAnimation shrinks the crayon to the
    // anchor's size and needs this one to start the next.
    if (auto* rect =
            newCrayon ? newCrayon->sceneObject()->GetComponent<engine::RectTransform>() : nullptr)
        newCrayonSize = rect->sizeDelta();
    if (auto* button = sceneObject()->GetComponent<engine::Button>())
        button->onClick().AddListener([self = engine::Ref(this)] {
            if (!self) return;
            if (self->Blend) self->Blend->Enable();
            engine::AudioMiddleware::PlaySound(windowOpenSound);
        });
    StartCoroutine(FirstLoad());
}

engine::Routine ColorCreationMenu::FirstLoad() {
    co_await engine::WaitForSeconds(firstLoadDelay);
    co_await LoadColors(true);
}

void ColorCreationMenu::ActivateCustomCrayons() {
    StartCoroutine(LoadColors(false));
}

engine::Routine ColorCreationMenu::LoadColors(bool intro) {
    SetShown(newCrayon, false);
    SetShown(colorSplatParticles_1, false);
    SetShown(colorSplatParticles_2, false);
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    SetShown(newCrayonParticles, false);

    auto* store = ServiceContainer::GetService<ICustomCrayonRepository>();
    if (!store) co_return;
    const std::vector<engine::Color> colors = co_await store->Get(PageId());
    for (int j = 0; j < static_cast<int>(colors.size()); ++j)
        ActivateColorTemplate(j, colors[static_cast<std::size_t>(j)], intro);

    // Taken after the store has answered, so a slow load can push the menu past introWindow: the
    // crayons then skip the intro animation and the last one is selected instead.
    const float t = engine::Time::timeSinceLevelLoad();
    // The list is rebuilt from the children now that all slots are settled, so it follows their
    // order and holds none marked for destruction.
    crayonViews.clear();
    if (CrayonParent) {
        int index = 0;
        for (std::size_t i = 0; i < CrayonParent->childCount(); ++i) {
            engine::Transform* child = CrayonParent->GetChild(i);
            // A replaced slot's old crayon goes at the end of the frame; it is no longer shown.
            if (child->sceneObject()->destroyRequested()) continue;
            if (auto* view = child->sceneObject()->GetComponent<CustomCrayonView>())
                crayonViews.emplace_back(view);
            if (t < introWindow && intro && coloringCanvasIntroAnimations)
                if (auto* rect = child->sceneObject()->GetComponent<engine::RectTransform>())
                    coloringCanvasIntroAnimations->AnimateBrushIntro(rect, 1, index);
            // Counts each child still in use, with or without a view, so the index handed to the
            // intro has no gaps for crayons on their way out.
            ++index;
        }
    }
    if (t < introWindow || crayonViews.empty()) co_return;
    // Deselecting has to come first: the last crayon is in crayonViews too, and the other order
    // would clear its own mark.
    DeselectAllCustomCrayons(false);
    const engine::Ref<CustomCrayonView> last = crayonViews.back();
    if (!last) co_return;
    if (coloringMenuController) coloringMenuController->SwapBrushColor(last->GetColor());
    last->SetSelected(true, true);
}

// Makes the crayon of one slot match its stored colour. With three stored colours and slots 0 and
// 1 already in place, those two are only shown again and return early; slot 2 is created and,
// unless intro is set, flown in.
void ColorCreationMenu::ActivateColorTemplate(int slot, const engine::Color& color, bool intro) {
    const std::string name = CrayonName(PageId(), slot);
    if (CrayonParent) {
        for (std::size_t i = 0; i < CrayonParent->childCount(); ++i) {
            engine::SceneObject* child = CrayonParent->GetChild(i)->sceneObject();
            // A crayon replaced earlier in the frame may still be listed under the same name, so
            // those marked for destruction are passed over.
            if (child->destroyRequested() || child->name() != name) continue;
            auto* view = child->GetComponent<CustomCrayonView>();
            if (view && view->GetColor() == color) {
                child->SetActive(true);
                return;
            }
            engine::Object::Destroy(child);
        }
    }
    if (!CrayonTemplate) return;
    engine::SceneObject* crayon =
        engine::Instantiate(CrayonTemplate.get(), CrayonParent.get(), false);
    auto* view = crayon->GetComponent<CustomCrayonView>();
    // A copy without a view has nothing to take the colour, so it is removed again.
    if (!view) {
        engine::Object::Destroy(crayon);
        return;
    }
    crayon->SetName(name);
    // A copy of a hidden template would stay hidden.
    crayon->SetActive(true);
    view->SetColor(color);
    view->SetSelected(false, false);
    if (auto* button = crayon->GetComponent<engine::Button>()) {
        engine::Ref<CustomCrayonView> ref = view;
        // The click keeps its own copy of the colour and checked references to the menu and the
        // view. Here too all are deselected before the clicked one is selected.
        button->onClick().AddListener([self = engine::Ref(this), ref, color] {
            if (!self) return;
            if (self->coloringMenuController) self->coloringMenuController->SwapBrushColor(color);
            self->DeselectAllCustomCrayons(true);
            if (ref) ref->SetSelected(true, true);
        });
    }
    if (!intro) StartCoroutine(RewardAnimation(crayon, color));
}

// After the first half second the big crayon moves to the centre in 0.5 seconds, the splats show
// from its arrival until 1.6, then it shrinks onto the anchor in 1 second and gives way to the
// list's crayon. The arrival particles stay for about 2 of the 3 seconds waited at the end.
engine::Routine ColorCreationMenu::RewardAnimation(engine::Ref<engine::SceneObject> crayon,
                                                   engine::Color color) {
    // The list's crayon is hidden while the big one stands in for it; the completion of the second
    // move shows it again.
    if (crayon) crayon->SetActive(false);
    co_await engine::WaitForSeconds(0.5f);

    engine::AudioMiddleware::PlaySound(rewardSound);
    if (!newCrayon) co_return;
    engine::Transform* big = newCrayon->transform();
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // On a 1920 by 1080 screen the flight starts at (960, 1080) and its first stop is (960, 540).
    big->SetPosition({w / 2, h, 0});
    newCrayon->sceneObject()->SetActive(true);
    // An earlier flight leaves the crayon at the anchor's size, so it is put back to the size
    // Start noted, and the shade with it.
    if (auto* rect = newCrayon->sceneObject()->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta(newCrayonSize);
    if (newCrayonShade) newCrayonShade->SetSizeDelta(newCrayonSize);
    newCrayon->SetColor(color);
    engine::Ref<engine::Transform> bigRef = big;
    engine::TweenMove(big, {w / 2, h / 2, 0}, 0.5f)->OnComplete([this, bigRef] {
        if (bigRef)
            engine::TweenPunchRotation(bigRef.get(), {0, 0, 5}, 1.5f, 4, 1)
                ->SetEase(engine::Ease::InOutQuad);
        ShowAndPlay(colorSplatParticles_1);
        ShowAndPlay(colorSplatParticles_2);
    });
    co_await engine::WaitForSeconds(1.6f);

    SetShown(colorSplatParticles_1, false);
    SetShown(colorSplatParticles_2, false);
    if (newCrayonAnchor) {
        const engine::Vector2 size = newCrayonAnchor->rect().size();
        if (auto* rect = newCrayon->sceneObject()->GetComponent<engine::RectTransform>())
            TweenSize(rect, size, 1);
        if (newCrayonShade) TweenSize(newCrayonShade.get(), size, 1);
        if (big)
            engine::TweenMove(big, newCrayonAnchor->position(), 1)->OnComplete([this, crayon] {
                SetShown(newCrayon, false);
                SetShown(newCrayonParticles, true);
                if (crayon) crayon->SetActive(true);
            });
    }
    co_await engine::WaitForSeconds(3);
    SetShown(newCrayonParticles, false);
}

void ColorCreationMenu::DeselectAllCustomCrayons(bool animated) {
    for (const auto& view : crayonViews)
        if (view) view->SetSelected(false, animated);
}

void ColorCreationMenu::Update() {
    if (!upButton || !downButton || !scrollRect) return;
    // One visible arrow ends the check, so the arrows are switched on together and this method
    // does not hide them again.
    if (upButton->sceneObject()->activeSelf() || downButton->sceneObject()->activeSelf()) return;
    engine::RectTransform* content = scrollRect->content();
    engine::RectTransform* view = scrollRect->viewRect();
    if (!content || !view) return;
    // With a view 600 high, content of 599.6 brings up the arrows and 599.5 does not, so a list
    // that just fills the view already counts as scrollable.
    if (content->rect().height > view->rect().height - 0.5f) {
        upButton->sceneObject()->SetActive(true);
        downButton->sceneObject()->SetActive(true);
    }
}

void ColorCreationMenu::ScrollBy(float amount) {
    if (!scrollRect) return;
    engine::ScrollRect* scroll = scrollRect.get();
    // Clamped so that a step near an end stops there: from 0.9, a step of 0.3 gives 1, not 1.2.
    const float target = std::clamp(scroll->verticalNormalizedPosition() + amount, 0.0f, 1.0f);
    engine::Ref<engine::ScrollRect> ref = scroll;
    engine::Tween::To<float>([ref] { return ref ? ref->verticalNormalizedPosition() : 0.0f; },
                             [ref](float y) {
                                 if (ref) ref->SetVerticalNormalizedPosition(y);
                             },
                             target, scrollDuration)
        ->SetEase(engine::Ease::InOutQuad)
        ->SetTarget(scroll);
}

// A normalized position of 1 is the top of the list, so up adds and down subtracts.
void ColorCreationMenu::OnUpArrowClick() {
    ScrollBy(scrollAmount);
}

void ColorCreationMenu::OnDownArrowClick() {
    ScrollBy(-scrollAmount);
}

// Hides the crayons but keeps them as children; the next LoadColors shows those whose slot and
// colour still match.
void ColorCreationMenu::OnDisable() {
    if (!CrayonParent) return;
    for (std::size_t i = 0; i < CrayonParent->childCount(); ++i)
        CrayonParent->GetChild(i)->sceneObject()->SetActive(false);
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Coloring

using Tamblin::Activities::VorboCrayonFactory::Coloring::ColorCreationMenu;

ENGINE_REGISTER(ColorCreationMenu, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Coloring.ColorCreationMenu",
                t.Field("Blend", &ColorCreationMenu::Blend);
                t.Field("CrayonTemplate", &ColorCreationMenu::CrayonTemplate);
                t.Field("CrayonParent", &ColorCreationMenu::CrayonParent);
                t.Field("paintingCanvasController", &ColorCreationMenu::paintingCanvasController);
                t.Field("coloringMenuController", &ColorCreationMenu::coloringMenuController);
                t.Field("coloringCanvasIntroAnimations",
                        &ColorCreationMenu::coloringCanvasIntroAnimations);
                t.Field("scrollRect", &ColorCreationMenu::scrollRect);
                t.Field("upButton", &ColorCreationMenu::upButton);
                t.Field("downButton", &ColorCreationMenu::downButton);
                t.Field("newCrayon", &ColorCreationMenu::newCrayon);
                t.Field("newCrayonShade", &ColorCreationMenu::newCrayonShade);
                t.Field("newCrayonAnchor", &ColorCreationMenu::newCrayonAnchor);
                t.Field("newCrayonParticles", &ColorCreationMenu::newCrayonParticles);
                t.Field("colorSplatParticles_1", &ColorCreationMenu::colorSplatParticles_1);
                t.Field("colorSplatParticles_2", &ColorCreationMenu::colorSplatParticles_2);
                t.Field("scrollAmount", &ColorCreationMenu::scrollAmount);
                t.Field("scrollDuration", &ColorCreationMenu::scrollDuration);
                t.Method("OnUpArrowClick", &ColorCreationMenu::OnUpArrowClick);
                t.Method("OnDownArrowClick", &ColorCreationMenu::OnDownArrowClick);
                t.Method("ActivateCustomCrayons", &ColorCreationMenu::ActivateCustomCrayons))
