#pragma once
// Holds the page a test scene of the painting page opens; it does nothing itself.
#include "coloring/stores/page_content_data.h"
#include "engine/scene/component.h"

class TestPaintingScene : public engine::GameBehaviour {
    ENGINE_OBJECT(TestPaintingScene, engine::GameBehaviour)
public:
    Tamblin::Activities::VorboCrayonFactory::Data::PageContentData* coloringPage() const {
        return _coloringPage.get();
    }

private:
    engine::Ref<Tamblin::Activities::VorboCrayonFactory::Data::PageContentData> _coloringPage;
};
