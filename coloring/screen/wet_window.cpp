/*
 * Animates a material by changing its main texture scale and offset. Start picks a random point in
 * the cycle, and Update lowers the vertical tiling each frame until it wraps. Without a material
 * the numbers still advance and nothing is drawn from them.
 */
#include "coloring/screen/wet_window.h"

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"

namespace QXV::UI {

engine::Material* WetWindow::WindowMaterial() const {
    engine::Renderer* renderer = windowRenderer.get();
    return renderer ? renderer->material() : nullptr;
}

void WetWindow::Start() {
    _tiling = {120, engine::Random::Range(-30.0f, 0.0f)};
    _offset = {engine::Random::Range(-120.0f, 0.0f), 3};
    if (engine::Material* m = WindowMaterial()) {
        m->SetMainTextureScale(_tiling);
        m->SetMainTextureOffset(_offset);
    }
}

void WetWindow::Update() {
    engine::Material* m = WindowMaterial();
    _tiling.y -= engine::Time::deltaTime() * flowSpeed;
    if (m) m->SetMainTextureScale(_tiling);
    // With a tiling.x of 120 the limit is -30, so at a flowSpeed of 10 a run from 0 takes about
    // three seconds. The wrap then writes the scale a second time, replacing the value past the
    // limit set just above.
    if (_tiling.y < _tiling.x * -0.25f) {
        _tiling.y = 0;
        _offset.x = engine::Random::Range(-_tiling.x, 0.0f);
        if (m) {
            m->SetMainTextureScale(_tiling);
            m->SetMainTextureOffset(_offset);
        }
    }
}

}  // namespace QXV::UI

ENGINE_REGISTER(QXV::UI::WetWindow, engine::GameBehaviour, "QXV.UI.WetWindow",
                t.Field("windowRenderer", &QXV::UI::WetWindow::windowRenderer);
                t.Field("flowSpeed", &QXV::UI::WetWindow::flowSpeed);
                t.Field("offset", &QXV::UI::WetWindow::_offset);
                t.Field("tiling", &QXV::UI::WetWindow::_tiling))
