/*
 * Passes the url field to the engine's application layer; both the field and the method are
 * registered by name for content to use.
 */
#include "ui/widgets/url_opener.h"

#include "engine/app/application.h"
#include "engine/content/field_codec.h"

namespace Tamblin::UI {

void URLOpenener::OpenURL() {
    engine::Application::OpenURL(url);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::URLOpenener, engine::GameBehaviour, "Tamblin.UI.URLOpenener",
                t.Field("url", &Tamblin::UI::URLOpenener::url);
                t.Method("OpenURL", &Tamblin::UI::URLOpenener::OpenURL))
