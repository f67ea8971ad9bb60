/*
 * Hands URL to the application's opener as soon as the pointer goes down, without waiting for a
 * release or a click.
 */
#include "ui/widgets/clickable_image.h"

#include "engine/app/application.h"
#include "engine/content/field_codec.h"

namespace Tamblin::UI {

void ClickableImage::OnPointerDown(engine::PointerEventData&) {
    engine::Application::OpenURL(URL);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::ClickableImage, engine::GameBehaviour, "Tamblin.UI.ClickableImage",
                t.Field("URL", &Tamblin::UI::ClickableImage::URL))
