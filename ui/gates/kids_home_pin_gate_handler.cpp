/*
 * Forwards a gate request to a Java plugin and hands its later answer to the caller. ShowAgeGate
 * stores the callback and marks the request open before it calls the plugin; HandleData, called by
 * name, closes the request and passes the answer on. The busy flag and the callback change
 * together, so there is a callback to call whenever a request is open.
 */
#include "ui/gates/kids_home_pin_gate_handler.h"

#include <fmt/format.h>

#include "core/services/service_container.h"
#include "engine/android/android_device.h"
#include "engine/android/android_java.h"
#include "engine/android/kids_home_pin.h"
#include "engine/app/application.h"
#include "engine/content/field_codec.h"
#include "engine/core/ascii.h"
#include "engine/log/log.h"

namespace Tamblin::UI {

namespace {

// Returns the plugin's singleton and fills `activity` with the current Android activity, which
// both plugin calls need as their argument.
engine::AndroidJavaObject Plugin(engine::AndroidJavaObject& activity) {
    engine::AndroidJavaClass player(engine::kEnginePlayerClass);
    activity = player.GetStatic<engine::AndroidJavaObject>("currentActivity");
    engine::AndroidJavaClass utils(engine::kKidsHomePinClass);
    return utils.CallStatic<engine::AndroidJavaObject>("getInstance");
}

}  // namespace

void KidsHomePinGateHandler::OnInitialize() {
    // The plugin addresses its answer to this name.
    sceneObject()->SetName(engine::kKidsHomePinReceiver);
}

bool KidsHomePinGateHandler::ShowAgeGate(Quillmoth::AgeGate::OnAgeGateClosed callback) {
    if (engine::Application::isEditor()) {
        engine::Debug::Log("[KidsHomePinGateHandler::ShowAgeGate] - Not supported");
        _operationInProgress = false;
        return false;
    }
    if (_operationInProgress) return false;
    // An empty callback becomes one that does nothing, since HandleData calls it unchecked and
    // calling an empty std::function throws.
    _closeDelegate = callback ? std::move(callback) : [](const std::string&) {};
    _operationInProgress = true;
    try {
        ShowKidsHomePin();
    } catch (...) {
        // No PIN screen opened: no answer will come, so the gate must not stay busy.
        _operationInProgress = false;
        _closeDelegate = nullptr;
        // Rethrows the same exception after the reset, so the caller sees the failure and may ask
        // again.
        throw;
    }
    return true;
}

void KidsHomePinGateHandler::HandleData(const std::string& data) {
    engine::Debug::Log(fmt::format(
        "[KidsHomePinGateHandler::HandleData] Received ({0}) from Android Plugin", data));
    if (!_operationInProgress) {
        engine::Debug::LogWarning(
            "[KidsHomePinGateHandler::HandleData] No request is open; the answer is ignored");
        return;
    }
    // Cleared before the call, so the callback may ask again.
    auto callback = std::move(_closeDelegate);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _closeDelegate = nullptr;
    _operationInProgress = false;
    // Lower case matches the "success" and "error" that AgeGateHandler answers with, so callers
    // can compare both gates' results alike.
    callback(engine::Ascii::ToLower(data));
}

void KidsHomePinGateHandler::ShowKidsHomePin() {
    engine::AndroidJavaObject activity;
    auto plugin = Plugin(activity);
    plugin.Call("showKidsHomePIN", activity);
}

bool KidsHomePinGateHandler::IsUsingKidsHome() {
    engine::AndroidJavaObject activity;
    auto plugin = Plugin(activity);
    return plugin.Call<bool>("isKidsHome", activity);
}

void KidsHomePinGateHandlerFactory::ConstructService(const std::string&) {
    Quillmoth::Core::ServiceContainer::AddService<Quillmoth::AgeGate::IAgeGateService>(
        KidsHomePinGateHandler::Instance());
}

// HandleData is registered because the plugin's message finds it by name, not through a C++ call.
ENGINE_REGISTER(KidsHomePinGateHandler, Quillmoth::Core::Singleton<KidsHomePinGateHandler>,
                "Tamblin.UI.KidsHomePinGateHandler",
                t.Method("HandleData", &KidsHomePinGateHandler::HandleData))

}  // namespace Tamblin::UI
