#pragma once
// One row of the help section: a question that opens and closes its answer (the question's and
// the arrow's buttons both toggle it, and the arrow turns half a turn each time) and an answer
// button that opens the item's link when it has one.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Tamblin::UI {

class FAQ : public engine::GameBehaviour {
    ENGINE_OBJECT(FAQ, engine::GameBehaviour)
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnToggle();
    void SetQuestion(const std::string& text);
    void SetAnswer(const std::string& text);
    engine::Button* AnswerButton() const { return answerButton.get(); }

    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> answerText;
    engine::Ref<engine::Button> answerButton;
    engine::Ref<engine::Transform> arrow;

private:
    std::vector<engine::Ref<engine::Button>> toggleButtons;
};

}  // namespace Tamblin::UI
