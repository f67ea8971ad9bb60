/*
 * Lets coroutines wait for a campaign or texture request one step per frame, and wraps a whole
 * texture in a sprite.
 */
#include "ui/crosspromo/shared_view_services.h"

namespace Quillmoth::CrossPromoUI {

// The result is tested before MoveNext, so a null request or one that already has its campaign
// ends without a step.
engine::Routine AwaitCampaign(Crosspromo::CampaignRequestPtr request) {
    while (request && !request->Campaign() && request->MoveNext()) co_await engine::NextFrame{};
}

engine::Routine AwaitTexture(Crosspromo::TextureRequestPtr request) {
    while (request && !request->Texture() && request->MoveNext()) co_await engine::NextFrame{};
}

engine::Sprite* WholeSprite(engine::Texture2D& texture) {
    return engine::Sprite::Create(&texture,
                                  engine::Rect(0, 0, static_cast<float>(texture.width()),
                                               static_cast<float>(texture.height())),
                                  {0.5f, 0.5f});
}

}  // namespace Quillmoth::CrossPromoUI
