#pragma once
#include <string>

#include "engine/rx/observable.h"

namespace Quillmoth::FileSystem {

// Sends the current run's log to the bug-report service.
class IFileSystemService {
public:
    virtual ~IFileSystemService() = default;
    virtual std::string Uuid() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    virtual bool IsSandbox() const = 0;
    virtual void SetIsSandbox(bool sandbox) = 0;
    virtual std::string baseUri() const = 0;
    virtual void SetbaseUri(std::string uri) = 0;
    // Each subscription uploads once: true and completion on success, else an error whose
    // message says what went wrong.
    virtual engine::rx::ObservablePtr<bool> UploadBugReport() = 0;
};

}  // namespace Quillmoth::FileSystem
