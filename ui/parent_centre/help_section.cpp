/*
 * Runs the help section: enabling it decides whether to offer the bug report and builds the
 * question rows, and disabling it takes them down. A report goes from the button to the dialog
 * and, unless cancelled, to the upload, whose outcome is shown in another dialog. The disposables
 * group made on each enable ties an upload to that one showing, so a result that comes after the
 * section was hidden is ignored.
 */
#include "ui/parent_centre/help_section.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "app/bugreport/i_file_system_service.h"
#include "app/localization/terms/script_localization.h"
#include "app/support/support_identifier_service.h"
#include "core/extensions/tamblin_utils.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "ui/dialogs/dialog_service.h"
#include "ui/parent_centre/display_text.h"
#include "ui/parent_centre/screen_view.h"

namespace Tamblin::UI {

using Quillmoth::Core::ServiceContainer;
using Quillmoth::FileSystem::IFileSystemService;

namespace {
// Kept by the current world, not by the section, so a sent report is remembered when the section
// is hidden or its object replaced. A new instance starts as not sent.
struct BugReportFlag {
    explicit BugReportFlag(engine::World&) {}
    bool sent = false;
};

// An exception_ptr can only be read by rethrowing it. A null pointer, or a thrown value that is
// not a std::exception, falls through to "unknown error".
std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

bool Has(const std::vector<Platform>& platforms, Platform p) {
    return std::find(platforms.begin(), platforms.end(), p) != platforms.end();
}
}  // namespace

bool HelpSection::BugReportSent() {
    return engine::World::Current().GetSystem<BugReportFlag>().sent;
}

void HelpSection::SetBugReportSent(bool sent) {
    engine::World::Current().GetSystem<BugReportFlag>().sent = sent;
}

void HelpSection::OnEnable() {
    ReportScreenView("screen_parent_center_help", "HelpSection");
    SetTitle(ScriptLocalization::ParentCenter::help_title());
    // A fresh group for each enable, because the one from the last showing was disposed in
    // OnDisable and would dispose whatever was added to it.
    disposables = std::make_shared<engine::rx::CompositeDisposable>();

    if (sendBugReportButton) {
        auto* files = ServiceContainer::GetService<IFileSystemService>();
        // Offered only if the file service exists and is enabled, no report was sent in this
        // world, and there is a support identifier. The null test comes first because the next one
        // calls through the pointer.
        const bool offered = files && files->IsEnabled() && !BugReportSent() &&
                             !Quillmoth::Core::SupportIdentifierService::GetUUID().empty();
        sendBugReportButton->SetActive(offered);
        // Tests the state in the hierarchy, so a button under an inactive parent gets no listener
        // even when it is offered.
        if (sendBugReportButton->activeInHierarchy())
            if (auto* button = sendBugReportButton->GetComponent<engine::Button>()) {
                engine::Ref<HelpSection> self = this;
                button->onClick().AddListener([self] {
                    if (self) self->SendBugReport();
                });
            }
    }

    if (!FAQData || !FAQTemplate) return;
    FAQData->EachItem([this](const FAQItem& item) {
        auto [question, answer] = GetQuestionAndAnswerForPlatform(item);
        // An empty pair is how the platform filter says to skip an item; an item with just one of
        // its two terms filled in is skipped as well.
        if (question.empty() || answer.empty()) return;
        FAQ* row = engine::Instantiate(FAQTemplate.get(), FAQParent.get());
        row->SetQuestion(DisplayTranslation(question));
        row->SetAnswer(DisplayTranslation(answer));
        if (engine::Button* answerButton = row->AnswerButton()) {
            // Without a link the answer's button stays visible but cannot be pressed.
            answerButton->SetInteractable(item.HasLink());
            if (item.HasLink()) {
                // Copied into the listener, which runs long after the item reference passed to
                // this callback.
                std::string link = item.Link;
                answerButton->onClick().AddListener([link] { engine::Application::OpenURL(link); });
            }
        }
        // Remembered so that OnDisable can unhook and destroy the row.
        faqItems.emplace_back(row);
    });
}

void HelpSection::OnDisable() {
    // Comes first, so an upload still running finds its group disposed and neither touches the
    // button nor opens a dialog.
    if (disposables) disposables->Dispose();
    if (sendBugReportButton)
        if (auto* button = sendBugReportButton->GetComponent<engine::Button>())
            button->onClick().RemoveAllListeners();
    for (auto it = faqItems.rbegin(); it != faqItems.rend(); ++it) {
        FAQ* row = it->get();
        // A row destroyed by something else leaves an empty reference, which is skipped.
        if (!row) continue;
        if (engine::Button* answerButton = row->AnswerButton()) {
            answerButton->onClick().RemoveAllListeners();
            answerButton->SetInteractable(false);
        }
        engine::Object::Destroy(row->sceneObject());
    }
    faqItems.clear();
}

std::pair<std::string, std::string> HelpSection::GetQuestionAndAnswerForPlatform(
    const FAQItem& item) {
    const auto& platforms = item.Platforms;
    // None wins over everything: {None, All} gives nothing. Otherwise All or GooglePlay is needed,
    // so {iOS, GooglePlay} passes, while {iOS, Amazon} and an empty list do not.
    if (Has(platforms, Platform::None) ||
        (!Has(platforms, Platform::All) && !Has(platforms, Platform::GooglePlay)))
        return {};
    return {item.AndroidQuestion, item.AndroidAnswer};
}

void HelpSection::SendEmail(const std::string& emailAddress) {
    Tamblin::Utils::SendEmail(emailAddress, kSupportSubject);
}

void HelpSection::SendBugReport() {
    // The bug report view is called on the concrete DialogService, hence the cast; with no
    // service, or another implementation of the interface, the click does nothing.
    auto* dialogs =
        dynamic_cast<DialogService*>(ServiceContainer::GetService<Quillmoth::UI::IDialogService>());
    if (!dialogs) return;
    engine::Ref<HelpSection> self = this;
    dialogs->ShowBugReportView([self](Quillmoth::UI::DialogResult result) {
        if (self) self->OnBugReportSent(result);
    });
}

void HelpSection::OnBugReportSent(Quillmoth::UI::DialogResult result) {
    // Any result other than Cancel starts the upload.
    if (result == Quillmoth::UI::DialogResult::Cancel) return;
    auto* dialogs = ServiceContainer::GetService<Quillmoth::UI::IDialogService>();
    auto* files = ServiceContainer::GetService<IFileSystemService>();
    if (!files) {
        if (dialogs)
            dialogs->ShowError(ScriptLocalization::UI::bug_report_fail(), "service not available",
                               nullptr);
        return;
    }
    engine::Ref<HelpSection> self = this;
    // Copies the shared pointer, because the next OnEnable puts a new group in the member. If the
    // section is hidden and shown again during an upload, self is still there but this group is
    // disposed, so live returns false and the old result is dropped.
    auto group = disposables;
    auto live = [self, group] { return self && group && !group->IsDisposed(); };
    auto subscription = files->UploadBugReport()->Subscribe(
        [self, live](const bool&) {
            if (!live()) return;
            // The flag keeps the button hidden on later enables; the line after it hides the
            // button for the present showing.
            SetBugReportSent(true);
            if (self->sendBugReportButton) self->sendBugReportButton->SetActive(false);
            if (auto* d = ServiceContainer::GetService<Quillmoth::UI::IDialogService>())
                d->ShowInfo(ScriptLocalization::UI::bug_report_success(), nullptr);
        },
        [self, live](std::exception_ptr error) {
            // A failure leaves the flag and the button alone, so the parent can try again.
            if (!live()) return;
            const std::string message = MessageOf(error);
            engine::Debug::LogError(
                "[HelpSection] - upload bug reported, failed with message " + message, self.get());
            if (auto* d = ServiceContainer::GetService<Quillmoth::UI::IDialogService>())
                d->ShowError(ScriptLocalization::UI::bug_report_fail(), message, nullptr);
        });
    // With no live group to own it, as when the dialog closes after the section was hidden, the
    // subscription is ended here instead of being left without an owner.
    if (group && !group->IsDisposed())
        group->Add(subscription);
    else
        subscription->Dispose();
}

void HelpSection::DisableSocialLinks() {
    // Looked up by scene object name, so renaming one of these objects leaves its button enabled.
    // A name not found, or an object without a Button, is skipped.
    for (const char* name : {"Facebook", "Twitter", "Youtube", "Instagram"})
        if (auto* object = engine::SceneObject::Find(name))
            if (auto* button = object->GetComponent<engine::Button>())
                button->SetInteractable(false);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::HelpSection, Tamblin::UI::BaseSection, "Tamblin.UI.HelpSection",
                t.Field("sendBugReportButton", &Tamblin::UI::HelpSection::sendBugReportButton);
                t.Field("FAQData", &Tamblin::UI::HelpSection::FAQData);
                t.Field("FAQTemplate", &Tamblin::UI::HelpSection::FAQTemplate);
                t.Field("FAQParent", &Tamblin::UI::HelpSection::FAQParent);
                t.Field("FindUSObjects", &Tamblin::UI::HelpSection::FindUSObjects);
                t.Method("SendEmail", &Tamblin::UI::HelpSection::SendEmail);
                t.Method("SendBugReport", &Tamblin::UI::HelpSection::SendBugReport);
                t.Method("DisableSocialLinks", &Tamblin::UI::HelpSection::DisableSocialLinks))
