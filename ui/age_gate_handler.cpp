/*
 * Wraps the age gate panel as a service that handles one request at a time. OnInitialize makes the
 * panel and ShowAgeGate stores the caller's callback. The panel's two outcomes then both pass
 * through Answer, which hands "success" or "error" to that callback. The stored callback also
 * serves as the busy flag.
 */
#include "ui/age_gate_handler.h"

#include "core/services/service_container.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/scene/transform.h"

namespace Tamblin::UI {

namespace {

Quillmoth::AgeGate::GateProperties DefaultProperties() {
    Quillmoth::AgeGate::GateProperties properties;
    const engine::Color green(0.0f, 176.0f / 255.0f, 64.0f / 255.0f, 1.0f);
    properties.TextColor = green;
    properties.FinePrintColor = green;
    properties.DashColor = green;
    properties.GradientTopColor = green;
    properties.GradientBottomColor = green;
    properties.BorderColor = green;
    return properties;
}

}  // namespace

void AgeGateHandler::OnInitialize() {
    if (auto* original = engine::Resources::Load<Tamblin::AgeGate>(AgeGateTemplatePath)) {
        nestedGate = engine::Instantiate(original, transform());
    } else {
        // No panel art yet: a bare panel whose hidden root stands for the gate's screen.
        auto* panel = engine::SceneObject::Create(AgeGateTemplatePath);
        panel->transform()->SetParent(transform(), false);
        auto* ui = engine::SceneObject::Create("AgeGateUI");
        ui->transform()->SetParent(panel->transform(), false);
        ui->SetActive(false);
        nestedGate = panel->AddComponent<Tamblin::AgeGate>();
        nestedGate->ageGateUI = ui;
    }
    // Comes after both branches because SetProperties forwards to nestedGate, which must exist by
    // then.
    SetProperties(DefaultProperties());
}

void AgeGateHandler::SetProperties(const Quillmoth::AgeGate::GateProperties& value) {
    // Kept even when there is no panel to receive it.
    _properties = value;
    if (nestedGate) nestedGate->SetProperties(_properties);
}

bool AgeGateHandler::ShowAgeGate(Quillmoth::AgeGate::OnAgeGateClosed callback) {
    // Refuses while an earlier request is unanswered, so its callback can't be overwritten.
    if (_closeDelegate || !nestedGate) return false;
    // A request without a callback still holds the gate until it closes.
    _closeDelegate = callback ? std::move(callback) : [](const std::string&) {};
    return nestedGate->Show([this] { Answer("success"); }, [this] { Answer("error"); });
}

void AgeGateHandler::Answer(const std::string& result) {
    // A second outcome for the same request finds no callback and is dropped.
    if (!_closeDelegate) return;
    // Cleared before the call, so the callback may open the gate again.
    auto callback = std::move(_closeDelegate);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // busy test.
    _closeDelegate = nullptr;
    callback(result);
}

void AgeGateHandler::BackButton() {
    if (_closeDelegate && nestedGate) nestedGate->CloseAgeGateWithError();
}

void AgeGateHandlerFactory::ConstructService(const std::string&) {
    Quillmoth::Core::ServiceContainer::AddService<Quillmoth::AgeGate::IAgeGateService>(
        AgeGateHandler::Instance());
}

ENGINE_REGISTER(AgeGateHandler, Quillmoth::Core::Singleton<AgeGateHandler>,
                "Tamblin.UI.AgeGateHandler")

}  // namespace Tamblin::UI
