#pragma once
// The registry of deep-link commands and the parser that turns a link into one.
#include <functional>
#include <memory>
#include <string>

#include "app/deeplinks/deep_link.h"

namespace Quillmoth::Linking {

// Makes a new command object for one parse.
using DeepLinkFactory = std::function<std::shared_ptr<DeepLink>()>;

class IDeepLinkSystem {
public:
    virtual ~IDeepLinkSystem() = default;
    // False (and an error) when the key is registered already.
    virtual bool RegisterDeepLinkActivator(const std::string& key, DeepLinkFactory factory) = 0;
    // False (and an error) when the key is not registered.
    virtual bool ReplaceDeepLinkActivator(const std::string& key, DeepLinkFactory factory) = 0;
    // Never null: a ready command, or an InvalidDeepLink.
    virtual std::shared_ptr<DeepLink> Parse(const std::string& url) = 0;
};

}  // namespace Quillmoth::Linking
