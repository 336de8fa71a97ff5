/*
 * Feeds short marked-up strings to the rich text parser and compares the runs and colours that
 * come back. Parse starts from a given base style, and each run carries its text with the style
 * worked out from that base. The expected sizes, rises and alphas therefore hold only for the
 * numbers Base sets, and changing those means recalculating the tables.
 */
#include <gtest/gtest.h>

#include "engine/window/RichText.h"

namespace {

using engine::Color;
using engine::window::RichText;
using engine::window::TextRun;
using engine::window::TextStyle;

// The brackets show where runs split, so "[xy under]" also proves that a dropped tag does not cut
// the text in two.
std::string Joined(const std::vector<TextRun>& runs) {
    std::string s;
    for (const auto& r : runs) s += "[" + r.text + "]";
    return s;
}

// Size 20 makes 150% come to 30 and +4 to 24. The alpha of 0.5 shows whether a colour tag
// multiplies the fade or replaces it.
TextStyle Base() {
    TextStyle s;
    s.size = 20;
    s.color = {1, 1, 1, 0.5f};
    return s;
}

struct StyleCase {
    const char* text;
    const char* runs;  // texts of the runs, each in brackets
    // Counted from 0.
    int styledRun;     // the run whose style is checked
    bool bold, italic;
    float size, rise;
};

TEST(RichText, TagsStyleTheirRunsAndEndWhereTheyClose) {
    const StyleCase cases[] = {
        {"plain", "[plain]", 0, false, false, 20, 0},
        {"a <b>bold</b> word", "[a ][bold][ word]", 1, true, false, 20, 0},
        {"<i>lean <b>both</b></i> none", "[lean ][both][ none]", 1, true, true, 20, 0},
        {"<size=40>big</size>", "[big]", 0, false, false, 40, 0},
        {"<size=150%>half again</size>", "[half again]", 0, false, false, 30, 0},
        {"<size=+4>more</size>", "[more]", 0, false, false, 24, 0},
        {"v<sup>2</sup>", "[v][2]", 1, false, false, 12, 8},
        {"E<sub>k</sub>", "[E][k]", 1, false, false, 12, -3},
        // A closing tag without its opening one changes nothing; unknown tags are dropped.
        {"x</b>y <u>under</u>", "[xy under]", 0, false, false, 20, 0},
        // A '<' that opens no tag is text.
        {"a < b and 2<3", "[a < b and 2<3]", 0, false, false, 20, 0},
        {"line<br>next", "[line\nnext]", 0, false, false, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto runs = RichText::Parse(c.text, Base());
        EXPECT_EQ(Joined(runs), c.runs);
        // Stops the test before the index below could run past the list.
        ASSERT_LT(static_cast<size_t>(c.styledRun), runs.size());
        const TextStyle& s = runs[static_cast<size_t>(c.styledRun)].style;
        EXPECT_EQ(s.bold, c.bold);
        EXPECT_EQ(s.italic, c.italic);
        EXPECT_FLOAT_EQ(s.size, c.size);
        EXPECT_FLOAT_EQ(s.rise, c.rise);
    }
}

// The spaces between tags are runs too, hence five. The tag's alpha multiplies the base's: 0x80 is
// 128, so 0.5 * 128 / 255 is about 0.25. The last tag is never closed and holds to the end of the
// text.
TEST(RichText, ColoursKeepTheTextsFade) {
    auto runs = RichText::Parse("<color=#FF000080>red</color> <color=\"green\">g</color> <#00F>b", Base());
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "red");
    EXPECT_FLOAT_EQ(runs[0].style.color.r, 1);
    EXPECT_NEAR(runs[0].style.color.a, 0.5f * 128 / 255.f, 1e-4);
    EXPECT_FLOAT_EQ(runs[2].style.color.g, 0.5f);
    EXPECT_EQ(runs[4].text, "b");
    EXPECT_FLOAT_EQ(runs[4].style.color.b, 1);
    EXPECT_FLOAT_EQ(runs[4].style.color.a, 0.5f);
}

TEST(RichText, ColourValues) {
    struct Case {
        const char* value;
        bool ok;
        Color color;
    };
    const Case cases[] = {
        {"#fff", true, {1, 1, 1, 1}},
        {"#FF8000", true, {1, 128 / 255.f, 0, 1}},
        {"#00000000", true, {0, 0, 0, 0}},
        {"red", true, {1, 0, 0, 1}},
        {"Grey", true, {0.5f, 0.5f, 0.5f, 1}},
        {"#12", false, {}},
        {"#GG0000", false, {}},
        {"reddish", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // 9 lies outside every expected value, so a channel left unwritten on success fails the
        // comparison.
        Color out{9, 9, 9, 9};
        EXPECT_EQ(RichText::ParseColor(c.value, out), c.ok);
        if (c.ok) {
            EXPECT_NEAR(out.r, c.color.r, 1e-4);
            EXPECT_NEAR(out.g, c.color.g, 1e-4);
            EXPECT_NEAR(out.b, c.color.b, 1e-4);
            EXPECT_NEAR(out.a, c.color.a, 1e-4);
        }
    }
}

TEST(RichText, WithoutRichTextTagsAreText) {
    auto runs = RichText::Parse("<b>x</b>", Base(), false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_FALSE(runs[0].style.bold);
}

}  // namespace
