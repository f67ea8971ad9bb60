/*
 * Registers the component so that content can fill its page as "coloringPage".
 */
#include "coloring/screen/test_painting_scene.h"

#include "engine/content/field_codec.h"

ENGINE_REGISTER(TestPaintingScene, engine::GameBehaviour, "TestPaintingScene",
                t.Field("coloringPage", &TestPaintingScene::_coloringPage))
