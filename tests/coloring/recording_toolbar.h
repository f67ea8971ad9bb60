#pragma once
// A toolbar that records what the page asks of it and shows nothing itself: put it on an
// inactive object so the real toolbar's start never runs. Registered in painting_page_test.cpp.
#include <vector>

#include "coloring/screen/coloring_menu_controller.h"

namespace coloring_test {

class RecordingToolbar : public QXV::UI::Coloring::ColoringMenuController {
    ENGINE_OBJECT(RecordingToolbar, QXV::UI::Coloring::ColoringMenuController)
public:
    void ShowMenu(float transitionTime) override { shows.push_back(transitionTime); }
    void BackButton() override { ++backs; }

    std::vector<float> shows;
    int backs = 0;
};

inline RecordingToolbar* MakeRecordingToolbar() {
    auto* object = engine::SceneObject::Create("Toolbar");
    object->SetActive(false);
    return object->AddComponent<RecordingToolbar>();
}

}  // namespace coloring_test
