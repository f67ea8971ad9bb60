// Scroll views that follow one finger or hand drags to their outer view, the button that tints
// several images, and the Arabic line order.
#include <gtest/gtest.h>

#include <string>

#include "engine/l10n/localization_manager.h"
#include "engine/ui/text.h"
#include "tests/ui/widgets_test.h"
#include "ui/widgets/multi_event_multi_touch_scroll_rect.h"
#include "ui/widgets/multi_image_button.h"
#include "ui/widgets/multi_line_arabic_fixer.h"
#include "ui/widgets/scroll_rect_nested.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

class ScrollAndTextWidgetsTest : public uitest::WidgetsTest {
protected:
    // A scroll view of type T over a 400 x 400 view at `at` holding content of `contentSize`.
    template <class T>
    T* ScrollView(engine::Component* parent, Vector2 at, Vector2 contentSize, bool horizontal,
                  bool vertical) {
        engine::Image* view = Box("View", parent, at, {400, 400});
        RectTransform* content = Rectangle("Content", view, at, contentSize);
        content->sceneObject()->AddComponent<engine::Image>();
        auto* scroll = view->sceneObject()->AddComponent<T>();
        scroll->SetContent(content);
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(vertical);
        // Without inertia the content stops where the drag leaves it, so positions can be compared
        // exactly, even after the finger is up.
        scroll->SetInertia(false);
        return scroll;
    }
    static Vector2 ContentAt(engine::ScrollRect* scroll) {
        return scroll->content()->anchoredPosition();
    }
};

TEST_F(ScrollAndTextWidgetsTest, AScrollFollowsTheFingerThatBeganIt) {
    using Tamblin::UI::MultiEventMultiTouchScrollRect;
    auto* scroll = ScrollView<MultiEventMultiTouchScrollRect>(MakeCanvas(), {960, 540}, {400, 1600},
                                                              false, true);
    int begins = 0, drags = 0, ends = 0;
    scroll->onBeginDrag.AddListener([&](engine::PointerEventData*) { ++begins; });
    scroll->onDrag.AddListener([&](engine::PointerEventData*) { ++drags; });
    scroll->onEndDrag.AddListener([&](engine::PointerEventData*) { ++ends; });

    // The drag begins at the first movement, at y = 550, and not at the press at 500. Moving on to
    // 600 therefore shifts the content by 50, and 650 later makes it 100.
    Down({960, 500}, 0);
    MoveTo({960, 550}, 0);
    MoveTo({960, 600}, 0);
    // The view follows from where the drag began, at the first movement.
    const Vector2 first = ContentAt(scroll);
    EXPECT_EQ(first.y, 50.0f);
    // A second finger drags too: the content stays with the first.
    Down({900, 400}, 1);
    MoveTo({900, 700}, 1);
    EXPECT_EQ(ContentAt(scroll), first);
    // Lifting the second finger must not end the drag, which belongs to the finger that began it.
    Up({900, 700}, 1);
    EXPECT_TRUE(scroll->isDragged);
    MoveTo({960, 650}, 0);
    EXPECT_EQ(ContentAt(scroll).y, 100.0f);
    // The owner's release ends the drag and clears `pid`, so no finger holds the view any longer.
    Up({960, 650}, 0);
    EXPECT_FALSE(scroll->isDragged);
    EXPECT_EQ(scroll->pid, MultiEventMultiTouchScrollRect::kNoPointer);
    EXPECT_EQ(begins, 1);
    // Finger 0 moved three times, to 550, 600 and 650. The totals fit that finger alone: one
    // begin, three drags and one end, with nothing added by finger 1.
    EXPECT_EQ(drags, 3);
    EXPECT_EQ(ends, 1);
}

TEST_F(ScrollAndTextWidgetsTest, AListInAPagerPassesCrossWiseDragsToThePager) {
    engine::Canvas* canvas = MakeCanvas();
    auto* pager = ScrollView<engine::ScrollRect>(canvas, {960, 540}, {1600, 400}, true, false);
    auto* list = ScrollView<Tamblin::UI::ScrollRectNested>(pager->content(), {960, 540},
                                                           {400, 1600}, false, true);
    // The list hands its cross-wise drags to this view, so the link must be set before the first
    // press.
    list->parentScrollRect = pager;

    Down({960, 540});
    // The first movement decides who gets the drag: 60 pixels across against 5 up makes it
    // horizontal, which the vertical list does not scroll.
    MoveTo({900, 545});  // mostly horizontal: the pager's
    MoveTo({800, 560});
    Up({800, 560});
    // The drag began at x = 900 and ended at 800, hence -100. Counting from the press at 960 would
    // give -160.
    EXPECT_EQ(ContentAt(pager).x, -100.0f);  // from where the drag began
    EXPECT_EQ(ContentAt(list).y, 0.0f);
    // The routing choice lasts for one drag. Were it kept, the vertical drag below would go to the
    // pager as well.
    EXPECT_FALSE(list->shouldRouteEventToParent);

    Down({800, 400});
    // Now 5 across against 60 up, so the list keeps the drag. It scrolls from 460 to 560, which is
    // 100, and the pager stays where the first drag left it.
    MoveTo({805, 460});  // mostly vertical: the list's
    MoveTo({820, 560});
    Up({820, 560});
    EXPECT_EQ(ContentAt(list).y, 100.0f);
    EXPECT_EQ(ContentAt(pager).x, -100.0f);
}

TEST_F(ScrollAndTextWidgetsTest, AMultiImageButtonTintsTheTargetAndItsSiblings) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* group = Rectangle("Group", canvas, {960, 540}, {300, 300});
    engine::Image* target = Box("Face", group, {960, 540}, {300, 300});
    engine::Image* left = Box("Left", group, {900, 540}, {20, 20});
    engine::Image* right = Box("Right", group, {1020, 540}, {20, 20});
    auto* button = target->sceneObject()->AddComponent<Tamblin::UI::MultiImageButton>();
    button->SetTargetGraphic(target);
    // The button gathers the target and the two images that share its parent, without being given
    // them.
    EXPECT_EQ(button->Graphics().size(), 3u);
    auto tints = [&] {
        // The tint is read from the canvas renderer, where the button's colour transition is
        // applied, and not from the image's own colour.
        return std::vector<engine::Color>{target->canvasRendererColor(),
                                          left->canvasRendererColor(),
                                          right->canvasRendererColor()};
    };
    const engine::Color pressed = button->colors().pressedColor();
    const engine::Color normal = button->colors().normalColor();

    Down({960, 540});
    // The colours fade over time, so the exact comparison has to wait until the transition has
    // ended.
    Seconds(0.2);
    EXPECT_EQ(tints(), std::vector<engine::Color>(3, pressed));
    Up({960, 540});
    Seconds(0.2);
    EXPECT_EQ(tints(), std::vector<engine::Color>(3, normal));
    eventSystem->SetSelectedSceneObject(button->sceneObject());
    Seconds(0.2);
    // Selecting the object tints all three images black, whereas a release brings back the normal
    // colour.
    EXPECT_EQ(tints(), std::vector<engine::Color>(3, engine::Color::black()));
}

class ArabicLinesTest : public ScrollAndTextWidgetsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::LocalizationManager::LoadTerms(
            R"({"languages": ["English", {"name": "Arabic", "code": "ar"}], "terms": {}})"));
    }
    engine::Text* FixedText(const std::string& text) {
        engine::SceneObject* go = engine::SceneObject::CreateWith<RectTransform>("Text");
        auto* t = go->AddComponent<engine::Text>();
        // Four characters to a line wrap "aaa bbb ccc" into "aaa ", "bbb " and "ccc", each line
        // keeping its trailing space. Reversed and joined by line breaks, they read "ccc\nbbb
        // \naaa ".
        t->SetCharactersPerLine(4);
        t->SetText(text);
        // The fixer comes last, when the text and the line width that decide the wrapping are
        // already in place.
        go->AddComponent<Tamblin::UI::MultiLineArabicFixer>();
        return t;
    }
};

TEST_F(ArabicLinesTest, WrappedLinesAreReversedAFrameAfterTheStartInArabicOnly) {
    engine::Text* english = FixedText("aaa bbb ccc");
    Frames(3);
    EXPECT_EQ(english->text(), "aaa bbb ccc");

    // The language is changed before the next texts are made; the English one above has already
    // had its frames and stays as it was.
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("Arabic"));
    engine::Text* three = FixedText("aaa bbb ccc");
    engine::Text* one = FixedText("aaa");
    Frames(1);  // started
    EXPECT_EQ(three->text(), "aaa bbb ccc");
    // The rewrite comes one frame after the start, so the first frame still shows the text in its
    // original order.
    Frames(1);
    EXPECT_EQ(three->text(), "ccc\nbbb \naaa ");
    // A single line has nothing to swap with and gains no line break.
    EXPECT_EQ(one->text(), "aaa");
    Frames(3);
    // A second pass would reverse the lines again, so the text has to hold over further frames.
    EXPECT_EQ(three->text(), "ccc\nbbb \naaa ");  // once only
}

}  // namespace
