#pragma once
// The backend's own exception type: what its failed tasks throw, with an error code.
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Error codes of the backend's messaging part; other parts reuse them where one fits.
enum class MessagingError {
    None = 0,
    Unknown = 1,
    NoAccess = 2,
    Timeout = 3,
    NetworkUnavailable = 4,
    InvalidRequest = 5,
    Throttled = 6,
};

// The name of a code read as a messaging error ("Timeout"); the number for any other code.
std::string MessagingErrorName(int code);

class BackendException : public std::runtime_error {
public:
    BackendException(int errorCode, const std::string& message)
        : std::runtime_error(message), errorCode_(errorCode) {}
    int ErrorCode() const { return errorCode_; }

private:
    int errorCode_;
};

}  // namespace engine
