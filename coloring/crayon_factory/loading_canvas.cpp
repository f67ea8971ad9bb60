/*
 * Puts a cover up and fades it away through its canvas group, with fadeTween as the handle on the
 * current fade. Show and FadeOut both stop that fade before they touch the group, so an old tween
 * doesn't write alpha against the new state.
 */
#include "coloring/crayon_factory/loading_canvas.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

void LoadingCanvas::Show() {
    if (!canvasGroup) return;
    // A fade still running would hide the cover again at its end.
    StopFade();
    canvasGroup->sceneObject()->SetActive(true);
    canvasGroup->SetAlpha(1);
}

void LoadingCanvas::FadeOut() {
    if (!canvasGroup) {
        fadeTween = nullptr;
        return;
    }
    StopFade();
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    // Starts from the alpha the group has now: a fade begun at 0.4 still takes the whole
    // kFadeDuration to reach 0.
    fadeTween = engine::Tween::To<float>([group] { return group ? group->alpha() : 0.0f; },
                                         [group](float alpha) {
                                             if (group) group->SetAlpha(alpha);
                                         },
                                         0.0f, kFadeDuration)
                    ->OnComplete([group] {
                        if (group) group->sceneObject()->SetActive(false);
                    });
}

void LoadingCanvas::OnDisable() {
    // The cover's object is not deactivated here, and its alpha stays at the value reached.
    StopFade();
}

void LoadingCanvas::StopFade() {
    // Where it stands: the end action, which hides the cover, does not run.
    if (fadeTween) fadeTween->Kill();
    // Cleared so that a second stop finds nothing to kill.
    fadeTween = nullptr;
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu

ENGINE_REGISTER(
    Tamblin::Activities::VorboCrayonFactory::Submenu::LoadingCanvas, engine::GameBehaviour,
    "Tamblin.Activities.VorboCrayonFactory.Submenu.LoadingCanvas",
    t.Field("canvasGroup",
            &Tamblin::Activities::VorboCrayonFactory::Submenu::LoadingCanvas::canvasGroup))
