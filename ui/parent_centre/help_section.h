#pragma once
// The help section: the rows of the FAQ asset for this store's platform, rebuilt each time the
// section shows (answers closed) and destroyed each time it hides; the support e-mail; and the
// bug report, offered only with an enabled file-system service, a support identifier and no
// report sent yet in this run.
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/i_dialog_service.h"
#include "engine/rx/disposables.h"
#include "engine/scene/scene_object.h"
#include "ui/parent_centre/base_section.h"
#include "ui/parent_centre/faq.h"
#include "ui/parent_centre/faq_list_data.h"

namespace Tamblin::UI {

class HelpSection : public BaseSection {
    ENGINE_OBJECT(HelpSection, BaseSection)
public:
    static constexpr const char* kSupportSubject =
        "Request for Support from Tamblin Vorbo Rarazaro Game";

    // Whether a bug report was uploaded in this run (the world's).
    static bool BugReportSent();
    static void SetBugReportSent(bool sent);

    void OnEnable() override;
    void OnDisable() override;

    void SendEmail(const std::string& emailAddress);
    void SendBugReport();
    void OnBugReportSent(Quillmoth::UI::DialogResult result);
    // (question, answer) terms of this store's platform; both empty when the item is not shown
    // here.
    static std::pair<std::string, std::string> GetQuestionAndAnswerForPlatform(const FAQItem& item);
    void DisableSocialLinks();

    const std::vector<engine::Ref<FAQ>>& FaqItems() const { return faqItems; }

    engine::Ref<engine::SceneObject> sendBugReportButton;
    engine::Ref<FAQListData> FAQData;
    engine::Ref<FAQ> FAQTemplate;
    engine::Ref<engine::Transform> FAQParent;
    std::vector<engine::Ref<engine::SceneObject>> FindUSObjects;

private:
    std::vector<engine::Ref<FAQ>> faqItems;
    std::shared_ptr<engine::rx::CompositeDisposable> disposables;
};

}  // namespace Tamblin::UI
