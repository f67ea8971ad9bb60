#pragma once
// One cross-promoted app of a campaign, as the conversion made it for the build's store.
#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>

#include "ui/crosspromo/icon.h"

namespace Quillmoth::Crosspromo {

class IProduct {
public:
    virtual ~IProduct() = default;
    // The app's display name as the campaign gives it.
    virtual std::string Name() const = 0;
    // The app's id on the store the build is made for.
    virtual std::string BundleId() const = 0;
    // The large icon (the screen's tiles) and the small one (the badge).
    virtual Crosspromo::Icon Icon() const = 0;
    virtual Crosspromo::Icon SmallIcon() const = 0;
    virtual bool InPreorder() const = 0;
    virtual bool HasPromotionalOffer() const = 0;
    // Lower numbers come first.
    virtual std::int32_t Priority() const = 0;
    // The link to open, and the one to open while the offer runs.
    virtual std::string Url() const = 0;
    virtual std::string PromotionalUrl() const = 0;
};

using ProductPtr = std::shared_ptr<const IProduct>;

}  // namespace Quillmoth::Crosspromo

// A product's text form is its store id.
template <>
struct fmt::formatter<Quillmoth::Crosspromo::ProductPtr> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(const Quillmoth::Crosspromo::ProductPtr& product, Context& context) const {
        return fmt::formatter<std::string_view>::format(product ? product->BundleId() : "",
                                                        context);
    }
};
