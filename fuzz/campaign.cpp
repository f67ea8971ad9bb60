// A cross-promotion campaign document through the service's own parse and build, for every
// store: any text converts to a campaign of at most the bounded number of products in each list,
// or fails with the campaign's own errors. Nothing may run for long or take memory by the
// number of products the text lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/application.h"
#include "fuzz/fuzz_world.h"
#include "ui/crosspromo/crosspromo_service.h"
#include "ui/crosspromo/icon_download_service.h"
#include "ui/crosspromo/logging.h"

namespace {

using namespace Quillmoth::Crosspromo;

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::World();
    engine::Application::SetIdentifier("com.quillmoth.tamblin.robotpals");
    const std::string text(reinterpret_cast<const char*>(data), size);
    Logging::NullLogger logger;
    for (const CrosspromoPlatform* platform :
         {&CrosspromoPlatform::Playstore(), &CrosspromoPlatform::Appstore(),
          &CrosspromoPlatform::Amazonstore(), &CrosspromoPlatform::Unknown()}) {
        try {
            CampaignPtr campaign = CrosspromoService::GetCampaignFromJson(
                text, *platform, Serialization::kDefaultMaxProducts, &logger);
            Check(campaign != nullptr);
            Check(campaign->Products().size() <= Serialization::kDefaultMaxProducts);
            Check(campaign->CtaCampaign() &&
                  campaign->CtaCampaign()->Products().size() <= Serialization::kDefaultMaxProducts);
            for (const auto& product : campaign->Products()) {
                product->Url();
                product->PromotionalUrl();
                IsUsableChecksum(product->Icon().Checksum());
            }
        } catch (const Serialization::CampaignFormatError&) {
        } catch (const CampaignVersionError&) {
        }
    }
    return 0;
}
