#pragma once
// The commands a deep link can name. Both real commands pass the parental gate first, so a
// child cannot leave the app through a link. A command keeps itself alive until its gate has
// answered, so callers may drop it after Execute.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/deeplinks/deep_links_parameters.h"

namespace Quillmoth::Linking {

class DeepLink : public std::enable_shared_from_this<DeepLink> {
public:
    virtual ~DeepLink() = default;

    void SetParameters(DeepLinksParameters parameters) { _params = std::move(parameters); }
    const DeepLinksParameters& Parameters() const { return _params; }

    virtual void Initialize() {}
    virtual void Execute() = 0;

protected:
    // Shows the gate; `onSuccess` runs when its answer is "success" in any letter case. Without
    // a gate service nothing runs (`who` names the command in the error).
    void PassGateThen(std::string_view who, std::function<void()> onSuccess);

    DeepLinksParameters _params;
};

// "showproduct": the store page of the app whose id is Base.
class DeepLinkAppstore : public DeepLink {
public:
    void Execute() override;
};

// "opengatedurl": opens Base, percent-decoded, with the system's URL opener. Only http and https
// addresses are opened: anything else is refused before the gate is shown.
class DeepLinkOpenUrl : public DeepLink {
public:
    void Execute() override;

    // Percent-decoding (UTF-8 bytes); a '%' not followed by two hex digits stays as it is.
    static std::string UnescapeURL(std::string_view text);
    // An http or https address with a host, valid UTF-8, without blanks or control characters.
    static bool IsOpenableUrl(std::string_view url);
};

// Anything the registry does not know.
class InvalidDeepLink : public DeepLink {
public:
    void Execute() override;
};

}  // namespace Quillmoth::Linking
