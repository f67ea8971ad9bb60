#pragma once
// One tile of the cross-promotion screen: the app's icon, title and sale or pre-order tab. Its
// button calls OpenProductLink: the grown-up's gate first, then the store page.
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/crosspromo/i_host_app_services.h"
#include "ui/crosspromo/i_localization_service.h"
#include "ui/crosspromo/icon_download_service.h"

namespace Quillmoth::CrossPromoUI {

class ICrosspromoProductView {
public:
    virtual ~ICrosspromoProductView() = default;
    virtual void Init(Crosspromo::ProductPtr product,
                      std::shared_ptr<Crosspromo::IIconDownloadService> iconDownloadService) = 0;
    virtual void OpenProductLink() = 0;
};

// Links open only with these schemes (any letter case) and without control characters (bytes
// below 0x20, and 0x7F); any other is logged and refused.
bool IsOpenableLink(const std::string& url);

class CrosspromoProductView : public engine::GameBehaviour, public ICrosspromoProductView {
    ENGINE_OBJECT(CrosspromoProductView, engine::GameBehaviour)
public:
    // Shows the product and starts loading its large icon.
    void Init(Crosspromo::ProductPtr product,
              std::shared_ptr<Crosspromo::IIconDownloadService> iconDownloadService) override;
    void OpenProductLink() override;
    bool IsPromotional() const { return product_ && product_->HasPromotionalOffer(); }
    bool InitializationDone() const { return initializationDone_; }
    const Crosspromo::ProductPtr& Product() const { return product_; }

    // The wired objects as the interfaces, or null when they do not implement them.
    IHostAppServices* HostAppServices() const;
    ILocalizationService* LocalizationService() const;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::SceneObject> loadingIcon;
    engine::Ref<engine::Sprite> failToLoadIcon;
    engine::Ref<engine::Object> hostAppServices;
    engine::Ref<engine::Object> localizationService;
    engine::Ref<engine::SceneObject> saveTab;
    engine::Ref<engine::Text> saveTabText;
    engine::Ref<engine::SceneObject> preorderTab;
    engine::Ref<engine::Text> preorderTabText;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshTexts();
    engine::Routine IconRoutine();

    bool initializationDone_ = false;
    engine::Coroutine pendingIconRoutine_;
    Crosspromo::ProductPtr product_;
    std::shared_ptr<Crosspromo::IIconDownloadService> iconDownloadService_;
};

}  // namespace Quillmoth::CrossPromoUI
