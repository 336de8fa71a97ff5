/*
 * Checks wrapping, alignment, line breaks, raised text and best fit against positions worked out
 * by hand. The measure handed to the layout makes a character half as wide as its text size, so
 * expected widths are plain arithmetic. Lay parses its text at size 10, giving 5 px a character,
 * while the best-fit case starts from size 40 and has its own layout call. Places count y
 * downwards from the top of the box.
 */
#include <gtest/gtest.h>

#include "engine/window/TextLayout.h"

namespace {

using engine::TextAnchor;
using engine::window::RichText;
using engine::window::TextBlock;
using engine::window::TextLayout;
using engine::window::TextStyle;

// Every character half as wide as the text is high.
float Fixed(const std::string& s, const TextStyle& st) { return static_cast<float>(s.size()) * st.size / 2; }

TextBlock Lay(const std::string& text, float w, float h, TextAnchor a, bool wrap = true) {
    TextStyle base;
    base.size = 10;
    return TextLayout::Layout(RichText::Parse(text, base), w, h, a, 1.f, wrap, Fixed);
}

TEST(TextLayout, WordsWrapAtTheBoxWidthAndLinesAlign) {
    // "aaaa bbbb" is 45 px wide at 5 px a character; a 30 px box holds one word a line.
    TextBlock b = Lay("aaaa bbbb", 30, 100, TextAnchor::UpperLeft);
    ASSERT_EQ(b.lines, 2);
    ASSERT_EQ(b.runs.size(), 2u);
    EXPECT_EQ(b.runs[0].text, "aaaa");  // the space at the break takes no room
    EXPECT_EQ(b.runs[1].text, "bbbb");
    EXPECT_FLOAT_EQ(b.runs[1].x, 0);
    EXPECT_FLOAT_EQ(b.runs[1].y, TextLayout::LineHeight(10));

    struct Case {
        TextAnchor anchor;
        float x, y;
    };
    float lh = TextLayout::LineHeight(10);
    // "ab" is 10 px wide and one line high in a 100 x 50 box, so LowerRight gives x = 100 - 10 =
    // 90 and y = 50 - lh.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::MiddleCenter, (100 - 10) / 2.f, (50 - lh) / 2},
        {TextAnchor::LowerRight, 100 - 10, 50 - lh},
        {TextAnchor::UpperRight, 90, 0},
        {TextAnchor::MiddleLeft, 0, (50 - lh) / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        TextBlock one = Lay("ab", 100, 50, c.anchor);
        ASSERT_EQ(one.runs.size(), 1u);
        EXPECT_FLOAT_EQ(one.runs[0].x, c.x);
        EXPECT_FLOAT_EQ(one.runs[0].y, c.y);
    }
}

TEST(TextLayout, LineBreaksAndTheCaretPlace) {
    TextBlock b = Lay("ab\ncde", 100, 100, TextAnchor::UpperLeft);
    EXPECT_EQ(b.lines, 2);
    // The end is taken on the last line: "cde" is 3 x 5 = 15 px, which is also the widest line.
    EXPECT_FLOAT_EQ(b.endX, 15);
    EXPECT_FLOAT_EQ(b.endY, TextLayout::LineHeight(10));
    EXPECT_FLOAT_EQ(b.width, 15);
    // Without wrapping a long line stays one line.
    EXPECT_EQ(Lay("aaaa bbbb cccc", 20, 100, TextAnchor::UpperLeft, false).lines, 1);
}

TEST(TextLayout, SmallerRunsSitOnTheLineAndRisesMoveThem) {
    TextBlock b = Lay("v<sup>2</sup>", 100, 100, TextAnchor::UpperLeft);
    ASSERT_EQ(b.runs.size(), 2u);
    EXPECT_FLOAT_EQ(b.runs[1].x, 5);
    EXPECT_LT(b.runs[1].y, b.runs[0].y + 10 - 6);  // above the small text's baseline place
}

TEST(TextLayout, BestFitShrinksUntilTheTextFits) {
    TextStyle base;
    base.size = 40;
    auto runs = RichText::Parse("a long label here", base);
    TextBlock b = TextLayout::LayoutBestFit(runs, 120, 60, TextAnchor::MiddleCenter, 1.f, Fixed);
    EXPECT_LE(b.height, 60.5f);
    EXPECT_LE(b.width, 120.5f);
    // At size 40 a character is 20 px wide, so these words would need at least three lines in 120
    // px.
    EXPECT_LT(b.runs[0].style.size, 40);
}

}  // namespace
