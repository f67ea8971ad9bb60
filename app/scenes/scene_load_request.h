#pragma once
// The message the scene-loading service leaves on "ChannelSceneLoading" for the loading scene.
#include <optional>
#include <string>
#include <utility>

#include "engine/addressables/addressables.h"

namespace Tamblin {

class SceneLoadRequest {
public:
    SceneLoadRequest(std::string sceneName, bool showLoadingAnimation, bool isRemoteContent,
                     std::optional<engine::AssetLabelReference> labelReference)
        : sceneName_(std::move(sceneName)),
          labelReference_(std::move(labelReference)),
          showLoadingAnimation_(showLoadingAnimation),
          isRemoteContent_(isRemoteContent) {}

    // The scene's address, which is also its name.
    const std::string& SceneName() const { return sceneName_; }
    void SetSceneName(std::string value) { sceneName_ = std::move(value); }
    // The remote content to check and download first; nothing without a pack.
    const std::optional<engine::AssetLabelReference>& LabelReference() const {
        return labelReference_;
    }
    void SetLabelReference(std::optional<engine::AssetLabelReference> value) {
        labelReference_ = std::move(value);
    }
    bool ShowLoadingAnimation() const { return showLoadingAnimation_; }
    void SetShowLoadingAnimation(bool value) { showLoadingAnimation_ = value; }
    bool IsRemoteContent() const { return isRemoteContent_; }
    void SetIsRemoteContent(bool value) { isRemoteContent_ = value; }

private:
    std::string sceneName_;
    std::optional<engine::AssetLabelReference> labelReference_;
    bool showLoadingAnimation_ = false;
    bool isRemoteContent_ = false;
};

}  // namespace Tamblin
