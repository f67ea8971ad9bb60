#include "ui/gates/age_gate_handler.h"

#include <fmt/format.h>

#include "app/config/configuration_service.h"
#include "core/services/service_container.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/core/ascii.h"
#include "engine/log/log.h"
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

// A bound that is missing keeps the default; one that is not a whole number is logged and keeps
// it too, so a bad setting never stops start-up.
int ReadBound(const Quillmoth::Configuration::Local::IConfigurationService& configuration,
              const char* key, int fallback) {
    std::string text;
    if (!configuration.TryGetValue(key, text)) return fallback;
    auto value = engine::Ascii::ParseInt<int>(text);
    if (value && *value >= 0) return *value;
    engine::Debug::LogWarning(
        fmt::format("[AgeGateHandler] {0} is not an age ({1}); using {2}", key, text, fallback));
    return fallback;
}

}  // namespace

void AgeGateHandler::OnInitialize() {
    if (auto* original = engine::Resources::Load<Tamblin::AgeGate>(AgeGateTemplatePath))
        nestedGate = engine::Instantiate(original, transform());
    else
        engine::Debug::LogError(fmt::format(
            "[AgeGateHandler] The gate panel template \"{0}\" is missing", AgeGateTemplatePath));
    ReadAgeBounds();
    SetProperties(DefaultProperties());
}

void AgeGateHandler::ReadAgeBounds() {
    if (!nestedGate) return;
    auto* configuration = Quillmoth::Core::ServiceContainer::GetService<
        Quillmoth::Configuration::Local::IConfigurationService>();
    if (!configuration) return;
    nestedGate->minimumAge =
        ReadBound(*configuration, MinimumAgeKey, Tamblin::AgeGate::DefaultMinimumAge);
    nestedGate->maximumAgeSpan =
        ReadBound(*configuration, MaximumAgeSpanKey, Tamblin::AgeGate::DefaultMaximumAgeSpan);
}

void AgeGateHandler::SetProperties(const Quillmoth::AgeGate::GateProperties& value) {
    _properties = value;
    if (nestedGate) nestedGate->SetProperties(_properties);
}

bool AgeGateHandler::ShowAgeGate(Quillmoth::AgeGate::OnAgeGateClosed callback) {
    if (_closeDelegate) return false;
    if (!nestedGate) {
        // No panel to ask with: the request is answered, and failed, at once.
        if (callback) callback("error");
        return true;
    }
    // A request without a callback still holds the gate until it closes.
    _closeDelegate = callback ? std::move(callback) : [](const std::string&) {};
    return nestedGate->Show([this] { Answer("success"); }, [this] { Answer("error"); });
}

void AgeGateHandler::Answer(const std::string& result) {
    if (!_closeDelegate) return;
    // Cleared before the call, so the callback may open the gate again.
    auto callback = std::move(_closeDelegate);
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
