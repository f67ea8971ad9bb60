#include "engine/backend/backend_messaging.h"

#include <algorithm>

namespace engine {

Task<bool> BackendMessaging::RequestPermissionAsync() {
    co_await Task<>::NextFrame();
    co_return permissionGranted_;
}

Task<std::string> BackendMessaging::GetTokenAsync() {
    co_await Task<>::NextFrame();
    co_return token_;
}

Task<> BackendMessaging::DeleteTokenAsync() {
    co_await Task<>::NextFrame();
    token_.clear();
}

Task<> BackendMessaging::SubscribeAsync(std::string topic) {
    co_await Task<>::NextFrame();
    if (std::find(topics_.begin(), topics_.end(), topic) == topics_.end()) {
        topics_.push_back(std::move(topic));
    }
}

Task<> BackendMessaging::UnsubscribeAsync(std::string topic) {
    co_await Task<>::NextFrame();
    topics_.erase(std::remove(topics_.begin(), topics_.end(), topic), topics_.end());
}

void BackendMessaging::RaiseTokenReceived(const std::string& token) {
    token_ = token;
    tokenReceived_.Invoke(token);
}

void BackendMessaging::Reset() {
    *this = BackendMessaging();
}

}  // namespace engine
