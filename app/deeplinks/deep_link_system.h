#pragma once
// Links have the form scheme://command/base?key=value&key=value. Only the first two path
// segments count; command names are case-sensitive. A key given twice keeps its last value.
#include <map>
#include <memory>
#include <string>

#include "app/deeplinks/i_deep_link_system.h"
#include "core/services/singleton.h"

namespace Quillmoth::Linking {

class DeepLinkSystem : public Quillmoth::Core::Singleton<DeepLinkSystem>, public IDeepLinkSystem {
    ENGINE_OBJECT(DeepLinkSystem, Quillmoth::Core::Singleton<DeepLinkSystem>)
public:
    static constexpr char _slashSeperators[] = {'/'};
    static constexpr char _paramSeperators[] = {'?', '&', '='};

    DeepLinkSystem();

    bool RegisterDeepLinkActivator(const std::string& key, DeepLinkFactory factory) override;
    bool ReplaceDeepLinkActivator(const std::string& key, DeepLinkFactory factory) override;
    std::shared_ptr<DeepLink> Parse(const std::string& url) override;

    const std::map<std::string, DeepLinkFactory>& FactoryRegistry() const {
        return factoryRegistry;
    }

private:
    std::map<std::string, DeepLinkFactory> factoryRegistry;
};

}  // namespace Quillmoth::Linking
