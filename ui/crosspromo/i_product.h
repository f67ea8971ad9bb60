#pragma once
// One cross-promoted app of a campaign, as far as the app's own services read it; the campaign
// model adds the rest.
#include <string>

namespace Quillmoth::Crosspromo {

class IProduct {
public:
    virtual ~IProduct() = default;
    // The app's display name as the campaign gives it.
    virtual std::string Name() const = 0;
    // The app's id on the store the build is made for.
    virtual std::string BundleId() const = 0;
};

}  // namespace Quillmoth::Crosspromo
