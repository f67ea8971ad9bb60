#pragma once
// The crayon factory's analytics events.
#include <string>

namespace Tamblin::Activities::VorboCrayonFactory::Analytics {

class VorboCrayonFactoryAnalytics {
public:
    // Sends "<packName>coloringpack_start" with no parameters.
    static void LogPackStarted(const std::string& packName);
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Analytics
