#pragma once
// How menus ask for another scene: the request goes through the loading scene, which checks and
// downloads remote pack content first when asked to.
#include <string>

namespace Tamblin::Commercial {
class PackData;
}

namespace Tamblin {

class ISceneLoadingService {
public:
    virtual ~ISceneLoadingService() = default;
    // pack may be null; its content label goes with the request when given. Completion is not
    // reported to the caller: the caller's scene is gone by then.
    virtual void LoadScene(const std::string& sceneName, bool showLoadingAnimation,
                           bool isRemoteContent, const Tamblin::Commercial::PackData* pack) = 0;
};

}  // namespace Tamblin
