#include "engine/backend/backend_error.h"

namespace engine {

std::string MessagingErrorName(int code) {
    switch (static_cast<MessagingError>(code)) {
        case MessagingError::None:
            return "None";
        case MessagingError::Unknown:
            return "Unknown";
        case MessagingError::NoAccess:
            return "NoAccess";
        case MessagingError::Timeout:
            return "Timeout";
        case MessagingError::NetworkUnavailable:
            return "NetworkUnavailable";
        case MessagingError::InvalidRequest:
            return "InvalidRequest";
        case MessagingError::Throttled:
            return "Throttled";
    }
    return std::to_string(code);
}

}  // namespace engine
