// The pull reader's steps and the writer's output, including the round trip between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/xml/xml_reader.h"
#include "engine/xml/xml_writer.h"

namespace {

using engine::XmlException;
using engine::XmlNodeType;
using engine::XmlReader;
using engine::XmlReaderSettings;
using engine::XmlWriter;
using engine::XmlWriterSettings;

// Passed by tests that step from element to element, so that line breaks and comments in the
// sample text do not turn up as nodes of their own.
constexpr XmlReaderSettings kIgnoring{.IgnoreComments = true, .IgnoreWhitespace = true};

TEST(XmlReaderTest, StepsThroughElementsAttributesAndText) {
    XmlReader r(R"(<?xml version="1.0"?>
<Root a="1">
  <!-- note -->
  <Empty b="x &amp; y"/>
  <Item>hello <![CDATA[<raw>]]> world</Item>
  <Blank></Blank>
</Root>)");
    // A new reader stands before the first node. The IsStartElement below does more than ask: it
    // moves the reader past the declaration and on to Root.
    EXPECT_EQ(r.NodeType(), XmlNodeType::None);
    ASSERT_TRUE(r.IsStartElement("Root"));
    EXPECT_EQ(r.GetAttribute("a"), "1");
    EXPECT_EQ(r.GetAttribute("missing"), std::nullopt);
    // Consumes the start tag and goes on by a single node, which is the line break before the
    // comment and not yet Empty.
    r.ReadStartElement("Root");
    // Whitespace and the comment are nodes of their own, passed over by the content steps.
    EXPECT_EQ(r.NodeType(), XmlNodeType::Whitespace);
    ASSERT_TRUE(r.IsStartElement("Empty"));
    EXPECT_TRUE(r.IsEmptyElement());
    // Depth counts from 0 at the root element, so a child of Root is at 1.
    EXPECT_EQ(r.Depth(), 1);
    EXPECT_EQ(r.GetAttribute("b"), "x & y");
    r.Skip();
    // Text, CDATA and text are joined into one string: "hello ", "<raw>" and " world". The call
    // also consumes the end tag, which is why the reader can stand on Blank next.
    EXPECT_EQ(r.ReadElementContentAsString("Item"), "hello <raw> world");
    // <Blank></Blank> reads like <Blank/>.
    ASSERT_TRUE(r.IsStartElement("Blank"));
    EXPECT_TRUE(r.IsEmptyElement());
    // Even with nothing to return, this steps past the element. If it stayed put, the
    // ReadEndElement for Root below would throw.
    EXPECT_EQ(r.ReadElementContentAsString(), "");
    r.ReadEndElement();
    EXPECT_TRUE(r.Eof());
    EXPECT_FALSE(r.Read());
    EXPECT_EQ(r.NodeType(), XmlNodeType::None);
}

TEST(XmlReaderTest, SettingsDropCommentsAndWhitespaceNodes) {
    // The three line breaks with their indentation give three Whitespace nodes around the comment
    // and A. A is empty and so gives no EndElement; the only one reported belongs to R.
    const char* text = "<R>\n  <!-- c -->\n  <A/>\n</R>";
    XmlReader kept(text);
    XmlReader ignoring(text, kIgnoring);
    // Reads to the end of the document, so a reader can be handed to it only once.
    auto types = [](XmlReader& r) {
        std::string out;
        while (r.Read()) out += std::string(engine::XmlNodeTypeName(r.NodeType())) + " ";
        return out;
    };
    EXPECT_EQ(types(kept), "Element Whitespace Comment Whitespace Element Whitespace EndElement ");
    EXPECT_EQ(types(ignoring), "Element Element EndElement ");
}

TEST(XmlReaderTest, ReadStringStopsAtMarkupAndLeavesTheEndElement) {
    XmlReader r("<R><A>12</A><B/></R>", kIgnoring);
    r.ReadStartElement("R");
    r.ReadStartElement("A");
    // The text ends at </A>, which stays unread. The caller has to consume it, as ReadEndElement
    // does two lines on.
    EXPECT_EQ(r.ReadString(), "12");
    EXPECT_EQ(r.NodeType(), XmlNodeType::EndElement);
    r.ReadEndElement();
    // On an empty element: nothing, and the reader stays put.
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_TRUE(r.IsStartElement("B"));
}

TEST(XmlReaderTest, SkipPassesANestedElementWhole) {
    // The inner element has the same name as the outer one, so Skip has to follow the nesting.
    // Stopping at the first </A> would leave the reader on the text "t" instead of on C.
    XmlReader r("<R><A><A><B/></A>t</A><C/></R>", kIgnoring);
    r.ReadStartElement("R");
    r.Skip();
    EXPECT_TRUE(r.IsStartElement("C"));
}

TEST(XmlReaderTest, MalformedXmlThrowsWithItsPlace) {
    struct Case {
        const char* text;
        int line;
    };
    for (const Case& c : {Case{"<R>\n<A></B>\n</R>", 2}, Case{"<R/><S/>", 1}, Case{"", 1},
                          Case{"<!-- only a comment -->", 1}, Case{"<R a='1' a='2'/>", 1}}) {
        SCOPED_TRACE(c.text);
        try {
            // The constructor alone has to throw. No Read is called here, so a fault found only
            // while stepping would count as a failure.
            XmlReader r(c.text);
            ADD_FAILURE() << "no exception";
        } catch (const XmlException& e) {
            EXPECT_EQ(e.LineNumber(), c.line) << e.what();
        }
    }
}

// Nested(2) gives <a><a></a></a>. With depths counted from 0, the innermost element is at depth -
// 1.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
}

// The loop starts at 1 and leaves one place for `last`, so the element has exactly `count`
// attributes: 3 and "z" give a1, a2 and z. Passing "a1" as `last` makes a duplicate without
// changing the count.
std::string WithAttributes(std::size_t count, const std::string& last) {
    std::string text = "<R";
    for (std::size_t i = 1; i < count; ++i) text += " a" + std::to_string(i) + "='1'";
    return text + " " + last + "='1'/>";
}

// Documents come from outside: nesting, attributes and size are bounded, past the bounds the
// document is malformed, and no depth reaches the thread's stack.
TEST(XmlReaderTest, DocumentsPastTheLimitsAreMalformed) {
    int deepest = 0;
    // Exactly the permitted number of levels has to be read to the end, the deepest one being 255
    // for a limit of 256.
    for (XmlReader r(Nested(XmlReader::kMaxDepth)); r.Read();)
        deepest = std::max(deepest, r.Depth());
    EXPECT_EQ(deepest, XmlReader::kMaxDepth - 1);
    EXPECT_NO_THROW(XmlReader(WithAttributes(XmlReader::kMaxAttributes, "z")));

    // The body by itself is as large as a document may be, so the seven bytes of <R> and </R>
    // around it take the text past the limit.
    const std::string body(XmlReader::kMaxDocumentBytes, 'x');
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // Each case breaks one bound. The repeated attribute comes in an element with exactly the
    // permitted count, so the limit on attributes cannot be what refuses it, and the first and
    // last being the equal pair shows that more than neighbours are compared.
    const Case cases[] = {
        {"one level too deep", Nested(XmlReader::kMaxDepth + 1), "nest deeper than 256 levels"},
        {"far too deep", Nested(100000), "nest deeper than 256 levels"},
        {"one attribute too many", WithAttributes(XmlReader::kMaxAttributes + 1, "z"),
         "more than 256 attributes"},
        {"the last attribute repeats the first", WithAttributes(XmlReader::kMaxAttributes, "a1"),
         "the attribute 'a1' appears twice"},
        {"too large", "<R>" + body + "</R>", "larger than 16777216 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            XmlReader r(c.text);
            ADD_FAILURE() << "no exception";
        } catch (const XmlException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    std::istringstream large("<R>" + body + "</R>");
    EXPECT_THROW(XmlReader{large}, XmlException) << "a stream is read no further than the limit";
}

TEST(XmlReaderTest, StepsThatDoNotFitTheNodeThrow) {
    XmlReader r("<R><A>x<B/></A></R>", kIgnoring);
    // A refused step leaves the reader where it was: the ReadStartElement("R") that follows still
    // finds R.
    EXPECT_THROW(r.ReadStartElement("Other"), XmlException);
    r.ReadStartElement("R");
    EXPECT_THROW(r.ReadEndElement(), XmlException);
    EXPECT_THROW(r.ReadElementContentAsString("A"), XmlException);  // a child element inside
    try {
        XmlReader s("<R>\n  <A/>\n</R>");
        s.ReadStartElement("R");
        s.ReadEndElement();
        ADD_FAILURE() << "no exception";
    } catch (const XmlException& e) {
        EXPECT_EQ(e.LineNumber(), 2) << e.what();
        EXPECT_NE(std::string(e.what()).find("'A'"), std::string::npos) << e.what();
    }
}

TEST(XmlReaderTest, ReadsFromAStreamAndClosing_EndsIt) {
    std::istringstream in("<R><A/></R>");
    XmlReader r(in);
    EXPECT_TRUE(r.IsStartElement("R"));
    // After Close the reader behaves as at the end of the document: questions are answered with
    // false and do not throw.
    r.Close();
    EXPECT_TRUE(r.Eof());
    EXPECT_FALSE(r.IsStartElement());
}

// `body` is a plain function pointer, so the lambdas passed in cannot capture anything. Close
// comes before the text is taken because it ends the elements still open.
std::string Write(const XmlWriterSettings& settings, void (*body)(XmlWriter&)) {
    std::ostringstream out;
    XmlWriter w(out, settings);
    body(w);
    w.Close();
    return out.str();
}

TEST(XmlWriterTest, IndentsElementsButNotMixedText) {
    std::string text = Write({.Indent = true}, [](XmlWriter& w) {
        w.WriteStartElement("Configuration");
        w.WriteStartElement("Meta");
        w.WriteAttributeString("Key", "a<b");
        // The line break has to be written as &#xA;, since an XML parser turns a raw one inside an
        // attribute value into a space.
        w.WriteAttributeString("Value", "say \"hi\" & go\nnow");
        w.WriteEndElement();
        w.WriteStartElement("Text");
        // Once an element holds text, its children are no longer put on lines of their own: added
        // whitespace would become part of its content. Hence <B> follows "x " directly.
        w.WriteString("x ");
        w.WriteStartElement("B");
        w.WriteValue(true);
        w.WriteEndElement();
        w.WriteEndElement();
        w.WriteStartElement("Open");  // left to Close
    });
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Configuration>\n"
              "  <Meta Key=\"a&lt;b\" Value=\"say &quot;hi&quot; &amp; go&#xA;now\" />\n"
              "  <Text>x <B>true</B></Text>\n"
              "  <Open />\n"
              "</Configuration>");
}

TEST(XmlWriterTest, WithoutIndentOrDeclarationEverythingStaysOnOneLine) {
    std::string text = Write({.OmitXmlDeclaration = true}, [](XmlWriter& w) {
        w.WriteStartElement("R");
        w.WriteStartElement("I");
        w.WriteValue(-12);
        w.WriteEndElement();
        w.WriteStartElement("F");
        // Written as 0.1, the short form that reads back as the same float, without the digits a
        // conversion to double would bring out.
        w.WriteValue(0.1f);
        w.WriteEndElement();
        w.WriteStartElement("N");
        // XML Schema spells infinities INF and -INF, unlike the "inf" of the C++ streams.
        w.WriteValue(-std::numeric_limits<float>::infinity());
        w.WriteEndElement();
        w.WriteStartElement("E");
        // Writing an empty string still counts as content and closes the start tag, so the result
        // is <E></E>, where an untouched element ends as " />".
        w.WriteString("");
        w.WriteEndElement();
    });
    EXPECT_EQ(text, "<R><I>-12</I><F>0.1</F><N>-INF</N><E></E></R>");
}

TEST(XmlWriterTest, MisuseIsALogicError) {
    std::ostringstream out;
    XmlWriter w(out);
    EXPECT_THROW(w.WriteEndElement(), std::logic_error);
    EXPECT_THROW(w.WriteString("x"), std::logic_error);
    w.WriteStartElement("R");
    w.WriteString("x");
    // Attributes can be added only while the start tag is open, and the text just written has
    // closed it.
    EXPECT_THROW(w.WriteAttributeString("a", "b"), std::logic_error);
    EXPECT_THROW(w.WriteStartElement(""), std::logic_error);
    w.Close();
    EXPECT_THROW(w.WriteStartElement("S"), std::logic_error);
}

TEST(XmlRoundTripTest, AwkwardTextAndAttributesReadBackUnchanged) {
    // An XML parser turns a raw \r\n into \n, and raw tabs and line breaks in attributes into
    // spaces. The value comes back unchanged only if the writer escapes them. The last two bytes
    // are one UTF-8 character.
    const std::string value = "tab\there\r\nline \"q\" 'a' <&> \xC3\xA9";
    std::ostringstream out;
    {
        // Indenting is on to show that it adds nothing to the text of R. The inner scope ends the
        // writer before its output is read.
        XmlWriter w(out, {.Indent = true});
        w.WriteStartElement("R");
        w.WriteAttributeString("v", value);
        w.WriteString(value);
        w.WriteEndElement();
    }
    XmlReader r(out.str(), kIgnoring);
    ASSERT_TRUE(r.IsStartElement("R"));
    EXPECT_EQ(r.GetAttribute("v"), value);
    EXPECT_EQ(r.ReadElementContentAsString(), value);
}

}  // namespace
