/*
 * Turns the model's countdown events into a picture: while the view is enabled, each update shows
 * the image, picks the sprite for the remaining number and restarts a scale punch, and the end
 * event hides the image again. The model drives everything; the view keeps no count of its own,
 * only its subscriptions.
 */
#include "activities/rocket/blast_off/blast_off_activity_view.h"

#include "activities/rocket/blast_off/blast_off_activity_config.h"
#include "engine/content/field_codec.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/image.h"

namespace Tamblin::Activities::Rocket::BlastOff {

namespace {
using Handler = Quillmoth::Core::Delegate<>;
using UpdatedHandler =
    Quillmoth::Core::Delegate<BlastOff*, const BlastOff::OnRocketCountdownUpdatedEventArgs&>;
}  // namespace

// Call this before the view is enabled: the model is read for subscribing only in OnEnable, so a
// later change takes effect at the next enable.
void BlastOffActivityView::SetParts(engine::Image* image, std::vector<engine::Sprite*> sprites,
                                    BlastOff* model) {
    _countDownImage = image;
    _countDownSprites.assign(sprites.begin(), sprites.end());
    blastOff = model;
}

void BlastOffActivityView::OnEnable() {
    Super::OnEnable();
    // Starting from an empty list keeps one handler per event, however often the view is enabled.
    subscriptions_.clear();
    if (auto* model = blastOff.get()) {
        subscriptions_.push_back(model->OnRocketCountdownUpdated.Subscribe(
            UpdatedHandler(this, &BlastOffActivityView::OnRocketCountdownUpdated)));
        subscriptions_.push_back(model->OnRocketCountdownEnded.Subscribe(
            Handler(this, &BlastOffActivityView::HideCountdown)));
    }
}

void BlastOffActivityView::OnDisable() {
    subscriptions_.clear();
    Super::OnDisable();
}

void BlastOffActivityView::OnRocketCountdownUpdated(
    BlastOff*, const BlastOff::OnRocketCountdownUpdatedEventArgs& args) {
    auto* image = _countDownImage.get();
    if (!image) return;
    image->sceneObject()->SetActive(true);
    const int n = args.RemainingTime;
    // Sprites are stored from one upwards, so 1 uses index 0 and 5 uses index 4. A number outside
    // the list leaves the current sprite and scale alone.
    if (n < 1 || n > static_cast<int>(_countDownSprites.size())) return;
    image->SetSprite(_countDownSprites[static_cast<std::size_t>(n - 1)].get());
    auto* t = image->transform();
    // The previous punch is removed first, otherwise two tweens could drive the same scale when
    // numbers follow closely. The new one shrinks from 1.3 to 1 over a second.
    engine::TweenKill(t, false);
    auto punch = engine::TweenScale(t, engine::Vector3(1, 1, 1), kPunchSeconds);
    punch->SetEase(engine::Ease::OutQuad);
    punch->From(engine::Vector3(kPunchScale, kPunchScale, kPunchScale), true);
}

void BlastOffActivityView::HideCountdown() {
    if (auto* image = _countDownImage.get()) image->sceneObject()->SetActive(false);
}

ENGINE_REGISTER(BlastOffActivityView, Core::UI::ComponentView,
                "Tamblin.Activities.Rocket.BlastOff.BlastOffActivityView",
                t.Field("_countDownImage", &BlastOffActivityView::_countDownImage);
                t.Field("_countDownSprites", &BlastOffActivityView::_countDownSprites);
                t.Field("blastOff", &BlastOffActivityView::blastOff))
ENGINE_REGISTER(BlastOffActivityViewController, Core::UI::ViewControllerOf<BlastOffActivityView>,
                "Tamblin.Activities.Rocket.BlastOff.BlastOffActivityViewController")

}  // namespace Tamblin::Activities::Rocket::BlastOff
