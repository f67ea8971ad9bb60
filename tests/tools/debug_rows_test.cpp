// The debug window's rows, inputs and log tab on the shipped templates: what each value shows,
// what an edit writes, list cut-offs, method arguments, colours, refreshes, and the log tab's rows,
// filters, details and copies.
#include <gmock/gmock.h>

#include "engine/app/clipboard.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/loop/time.h"
#include "tests/kit/world_test.h"
#include "tools/debug_window/console_ui.h"
#include "tools/debug_window/debug_service_container.h"
#include "tools/debug_window/log_history_service.h"
#include "tools/debug_window/member_rows.h"

using namespace Quillmoth::DebugWindow;
using namespace Quillmoth::DebugWindow::UI;
using namespace Quillmoth::DebugWindow::UI::InputFields;
using namespace Quillmoth::DebugWindow::Attributes;
using ::testing::ElementsAre;

namespace {

// Component whose members each call for a different kind of row: plain text, number, slider,
// toggle, colour, list and method. `calls` and `ticks_` are not registered, so they get no row;
// the tests use them to see what a method row passed and to change a value behind the window's
// back.
struct Knobs : engine::GameBehaviour {
    ENGINE_OBJECT(Knobs, engine::GameBehaviour)
public:
    std::string title = "robot";
    int lives = 3;
    float speed = 0.5f;
    bool awake = true;
    engine::Color32 paint{255, 0, 0, 255};
    engine::Color32 Paint() const { return paint; }
    void SetPaint(engine::Color32 value) { paint = value; }
    std::vector<int> many;
    std::string word = "abc";
    int Ticks() const { return ticks_; }
    std::vector<std::string> calls;
    void Mix(int a, int b, int c, int d) {
        calls.push_back(fmt::format("{} {} {} {}", a, b, c, d));
    }
    int ticks_ = 0;
};

}  // namespace

// The marks decide how a member is shown. `paint` is registered through its getter and setter,
// while `Ticks` has a getter alone and so becomes read-only. `word` is a string like `title`, but
// its list mark turns it into a list. In `Mix` just the last parameter has a default, 7.
ENGINE_REGISTER(
    Knobs, engine::GameBehaviour, "Tests.DebugRows.Knobs", t.Field("title", &Knobs::title);
    t.Field("lives", &Knobs::lives);
    t.Field("speed", &Knobs::speed).Mark<SliderAttribute>(0.1f, 1.0f);
    t.Field("awake", &Knobs::awake);
    t.Property("paint", &Knobs::Paint, &Knobs::SetPaint).Mark<FixedAlphaAttribute>(0.5f);
    t.Field("many", &Knobs::many); t.Field("word", &Knobs::word).Mark<ShowAsListAttribute>();
    t.Property("Ticks", &Knobs::Ticks).Mark<UpdateEveryAttribute>(1.0f);
    t.Method("Mix", &Knobs::Mix, {"a", "b", "c", {"d", 7}}))

namespace {

class DebugRowsTest : public testkit::WorldTest {
protected:
    // Content has to be mounted before the row factory is loaded, because the factory comes from a
    // template in it. A failed load prints the log and the content errors, which tell why the
    // template did not resolve.
    void SetUp() override {
        MountContent("content");
        rows = engine::Resources::Load<MemberUIComponentFactory>("Quillmoth/RowFactory");
        ASSERT_NE(rows, nullptr) << log.Dump() << ::testing::PrintToString(world.contentErrors());
        parent = engine::SceneObject::Create("View")->AddComponent<engine::RectTransform>();
        knobs = Spawn<Knobs>("Knobs");
    }

    // The row of one member of `knobs`, made as a member tab makes it.
    engine::SceneObject* Row(const std::string& member) {
        // The dynamic scan is used because it also returns members that carry no debug mark, and
        // nothing in the registration above has one. The name compared is the registered one, not
        // the display name, so `many` is found as "many" although its row reads "Many".
        for (auto& d : Models::MemberDescriptorUtilities::GetDynamicDebugMembers(
                 Knobs::StaticType(), Models::InstanceBindingFlags,
                 DataProviders::InstanceDataProvider::InstanceDebugInfo::Tag()))
            if (d->Name() == member) {
                rows->CreateDebugUIComponent(parent, Models::MemberInstanceUtilities::Create(
                                                         d, Models::MemberTarget::Of(knobs)));
                // The factory adds the new row at the end of `parent`, so the last child is the
                // row just made. Rows from earlier calls stay in place, and asking twice for one
                // member gives two rows.
                return parent->GetChild(parent->childCount() - 1)->sceneObject();
            }
        // An unregistered name ends here. `Input` uses the row without a check, so tests must pass
        // a name that the registration lists.
        return nullptr;
    }
    template <class T>
    static T* Input(engine::SceneObject* row) {
        return row->GetComponentInChildren<T>(true);
    }
    static void Type(TextField* field, const std::string& text) {
        // Stands in for a user's entry: the text is replaced and then the edit is ended. The tests
        // read the model straight afterwards, so the write must happen within these calls and not
        // on a later frame.
        field->textInputField->SetText(text);
        field->textInputField->EndEdit();
    }

    MemberUIComponentFactory* rows = nullptr;
    engine::RectTransform* parent = nullptr;
    Knobs* knobs = nullptr;
};

TEST_F(DebugRowsTest, EachValueGetsItsInputAndEditsWriteThroughTheModel) {
    auto* title = Input<TextField>(Row("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->textInputField->text(), "robot");
    EXPECT_FALSE(title->textInputField->readOnly());
    Type(title, "pibbo");
    EXPECT_EQ(knobs->title, "pibbo");

    auto* lives = Input<TextField>(Row("lives"));
    EXPECT_EQ(lives->textInputField->contentType(),
              engine::RichTextInputField::ContentType::IntegerNumber);
    // Text set from code gets past the integer content type, so the row itself has to reject it.
    // The failed parse is logged and the model keeps 3; the next entry, 5, shows that the row
    // still works after an error.
    Type(lives, "abc");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Cannot set abc to type int"));
    EXPECT_EQ(knobs->lives, 3);
    EXPECT_EQ(lives->textInputField->text(), "abc");  // nothing raised: the display is left
    Type(lives, "5");
    EXPECT_EQ(knobs->lives, 5);

    auto* speed = Input<SliderField>(Row("speed"));
    ASSERT_NE(speed, nullptr);
    EXPECT_FLOAT_EQ(speed->sliderField->minValue(), 0.1f);
    EXPECT_FLOAT_EQ(speed->sliderField->maxValue(), 1.0f);
    speed->sliderField->SetValue(0.75f);
    EXPECT_FLOAT_EQ(knobs->speed, 0.75f);

    auto* awake = Input<ToggleField>(Row("awake"));
    ASSERT_NE(awake, nullptr);
    EXPECT_TRUE(awake->toggleField->isOn());
    awake->toggleField->SetIsOn(false);
    EXPECT_FALSE(knobs->awake);
}

TEST_F(DebugRowsTest, AnEightBitColourShowsItsChannelsAndWritesWithTheFixedAlpha) {
    auto* paint = Input<ColorField>(Row("paint"));
    ASSERT_NE(paint, nullptr);
    EXPECT_TRUE(paint->isAlphaFixed());
    EXPECT_FALSE(paint->alpha->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(paint->red->value(), 1.0f);
    // The text shows the stored alpha, FF, and not the fixed 0.5. The fixed alpha comes into play
    // when a channel is edited.
    EXPECT_EQ(paint->hexValue->text(), "#FF0000FF");
    EXPECT_EQ(knobs->paint, engine::Color32(255, 0, 0, 255));  // showing wrote nothing back
    // Half of 255 is 127.5, which is stored as 128. The same edit replaces the alpha of 255 with
    // the fixed 0.5, also 128, so one slider move changes two channels.
    paint->green->SetValue(0.5f);
    EXPECT_EQ(knobs->paint, engine::Color32(255, 128, 0, 128));
}

TEST_F(DebugRowsTest, ListsShowAtMostNinetyNineElementsAndTextOnlyWhenMarked) {
    knobs->many.resize(150);
    engine::SceneObject* row = Row("many");
    auto* list = row->GetComponent<DebugWindowListField>();
    ASSERT_NE(list, nullptr);
    // The label counts the whole list, not the part that is shown.
    EXPECT_EQ(list->label->text(), "Many (count: 150)");
    // 99 element rows and one closing line make 100 children. The closing line is therefore at
    // index 99, and it reports 150 - 99 = 51 hidden items.
    ASSERT_EQ(list->listRoot->childCount(), 100u);
    EXPECT_EQ(list->listRoot->GetChild(99)
                  ->sceneObject()
                  ->GetComponent<DebugWindowLabel>()
                  ->label->text(),
              "51 more item(s) not shown...");

    // Without the mark this string would get a text input, as `title` does. With it, each of the
    // three characters of "abc" counts as an element.
    auto* word = Row("word")->GetComponent<DebugWindowListField>();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->label->text(), "Word (count: 3)");
}

TEST_F(DebugRowsTest, AMethodRowPassesThreeInputsAndTheFourthsDefault) {
    engine::SceneObject* row = Row("Mix");
    auto* method = row->GetComponent<DebugWindowMethod>();
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(row->name(), "Mix");
    // The fourth parameter gets no input, so its value can come from its default alone.
    ASSERT_EQ(method->fieldContainer->childCount(), 3u);
    auto* second =
        method->fieldContainer->GetChild(1)->sceneObject()->GetComponentInChildren<TextField>(true);
    EXPECT_EQ(second->textInputField->text(), "0");  // no default: zero
    Type(second, "4");
    // The click gathers the inputs in parameter order: 0 untouched, 4 typed, 0 untouched, then the
    // default 7. `Mix` records them as "0 4 0 7".
    method->button->onClick().Invoke();
    EXPECT_THAT(knobs->calls, ElementsAre("0 4 0 7"));
}

TEST_F(DebugRowsTest, RefreshesFollowRealTimeAtTimeScaleZeroButWaitForAnEdit) {
    auto* ticks = Input<TextField>(Row("Ticks"));
    ASSERT_NE(ticks, nullptr);
    EXPECT_TRUE(ticks->textInputField->readOnly());  // no setter
    // With the time scale at zero, scaled time stands still, so a refresh can come about only if
    // the one-second interval is measured in real time.
    engine::Time::SetTimeScale(0);
    knobs->ticks_ = 9;
    // After 30 frames the interval is not yet over and the old text stays. The 40 further frames
    // bring the total to 70, which is past one second, and the row reads 9.
    Frames(30);
    EXPECT_EQ(ticks->textInputField->text(), "0");
    Frames(40);
    EXPECT_EQ(ticks->textInputField->text(), "9");
}

class LogTabTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        MountContent("content");
        // The history records messages as they arrive, so it must exist before the two logs below.
        // Both are written before the tab is instantiated, which makes its first rows depend on
        // stored messages and not on live ones.
        history = std::make_shared<ServiceStub>();
        DebugServiceContainer::Create(history);
        auto* original = engine::Resources::Load<ConsoleUI>("Quillmoth/LogTab");
        ASSERT_NE(original, nullptr);
        engine::Debug::Log("first");
        engine::Debug::LogWarning("careful");
        tab = engine::Instantiate(original);
        Frames(2);
    }
    // Smallest service the log tab can run on. Its history holds three messages, so a fourth
    // already pushes one out. Asking for the overlay aborts the run, which exposes a tab that
    // starts to depend on it.
    struct ServiceStub : IDebugService {
        LogHistoryService history{3};
        IDebugOverlay& DebugOverlay() override { std::abort(); }
        ILogHistory& LogHistory() override { return history; }
        bool TryGetAttributeMapping(std::shared_ptr<IDebugAttributeMapping>&) override {
            return false;
        }
        void Dispose() override {}
    };
    // Children without a `LogMessageUI` are skipped, so the result holds message rows alone, in
    // the order they have in the list.
    std::vector<LogMessageUI*> Rows() const {
        std::vector<LogMessageUI*> out;
        for (std::size_t i = 0; i < tab->logListParent->childCount(); ++i)
            if (auto* r =
                    tab->logListParent->GetChild(i)->sceneObject()->GetComponent<LogMessageUI>())
                out.push_back(r);
        return out;
    }
    std::shared_ptr<ServiceStub> history;
    ConsoleUI* tab = nullptr;
};

TEST_F(LogTabTest, RowsFollowTheHistoryNeverOutnumberItAndFilterByLevel) {
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[1]->logLevelLabel->text(), "[Warning]");
    // Four messages have now been logged and "first" is dropped, leaving "careful", "broken ✓" and
    // "more" as rows 0 to 2.
    engine::Debug::LogError("broken ✓");
    engine::Debug::Log("more");
    Frames(1);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);  // the history keeps three
    EXPECT_EQ(rows[0]->LogMessage().Message, "careful");
    // The row's label replaces the check mark with a box, while the message keeps the original
    // character, as the details text further down shows.
    EXPECT_EQ(rows[1]->logMessageLabel->text(), "broken \u25A1");

    // Setting the flag and applying it are separate steps. Filtering deactivates the warning's row
    // but does not remove it, so the pointers in `rows` stay usable.
    tab->SetShowWarnings(false);
    tab->UpdateForFilters();
    EXPECT_FALSE(rows[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(rows[1]->sceneObject()->activeSelf());

    rows[1]->button->onClick().Invoke();
    EXPECT_THAT(tab->detailedLogMessage(), ::testing::StartsWith("Error: broken ✓\n\n"));
    tab->CopyDetailedLogToClipboard();
    EXPECT_EQ(engine::Clipboard::Text(), tab->detailedLogMessage());
    // The copy's own line is in the history by now; the oldest entry went.
    tab->CopyLogHistoryToClipboard();
    EXPECT_THAT(engine::Clipboard::Text(), ::testing::StartsWith("Error: broken ✓\n\n"));
}

}  // namespace
