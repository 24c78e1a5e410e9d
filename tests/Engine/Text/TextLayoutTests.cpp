/*
 * Checks how marked-up text becomes positioned glyphs and lines. Each test calls LayOutText with
 * the shared font and layout, then reads the glyphs' colour, scale, style and pen position, or the
 * line and total measures. Tags open and close spans that the glyphs between them inherit, while
 * text that does not parse as a tag stays visible. A width limit of zero leaves the text on one
 * line, and a positive one wraps it.
 */
#include "Engine/Text/TextLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/Font.h"
#include "Support/TempDirectory.h"

using namespace Orvane::Engine;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    const Font& font = FontSettings::Current().DefaultFont();
    // Reused by successive calls within a test, which relies on each call replacing the previous
    // result.
    TextLayout layout;

    // The code points of the laid-out glyphs, sprites as '#'.
    std::string Glyphs() const {
        std::string out;
        // The cast to char suits the ASCII texts used here; a larger code point would not survive
        // it.
        for (const TextGlyph& glyph : layout.glyphs)
            out += glyph.sprite ? '#' : static_cast<char>(glyph.codepoint);
        return out;
    }
};

TEST_F(TextLayoutTest, TheGamesMarkupGivesColouredSizedRunsAndInlineIcons) {
    LayOutText("Get <color=#FF8000>50 <sprite=\"Gold\" index=2></color> <size=210%>now</size><color=white>!",
               true, font, 20.0f, 0.0f, layout);
    ASSERT_EQ(Glyphs(), "Get 50 # now!");
    // Indexes follow the visible text "Get 50 # now!": 4 is the '5', 7 the icon, 8 the space after
    // it, 9 the 'n' and 12 the '!'.
    const auto& g = layout.glyphs;
    EXPECT_FALSE(g[0].colored) << "before any colour tag: the label's colour";
    EXPECT_TRUE(g[4].colored);
    EXPECT_NEAR(g[4].color.r, 1.0f, 1e-6f);
    EXPECT_NEAR(g[4].color.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(g[4].color.b, 0.0f, 1e-6f);
    EXPECT_TRUE(g[7].sprite);
    EXPECT_EQ(g[7].spriteKey, "Gold");
    EXPECT_EQ(g[7].spriteIndex, 2);
    EXPECT_FALSE(g[8].colored) << "</color> ends the span";
    EXPECT_FLOAT_EQ(g[9].scale, 2.1f);
    EXPECT_FLOAT_EQ(g[12].scale, 1.0f) << "</size> ends the size";
    EXPECT_TRUE(g[12].colored);
    EXPECT_EQ(g[12].color, glm::vec4(1.0f));

    // Pen positions run left to right; the icon is one em of its size wide.
    for (size_t k = 1; k < g.size(); ++k)
        EXPECT_GT(g[k].x, g[k - 1].x) << k;
    EXPECT_NEAR(g[8].x - g[7].x, 20.0f, 0.01f);
    // The line is as tall as its largest glyph.
    ASSERT_EQ(layout.lines.size(), 1u);
    // The 210% span raises the 20 unit size to 42, and that one word sets the height and ascent of
    // the whole line.
    EXPECT_NEAR(layout.lines[0].height, font.LineHeight(42.0f), 1e-3f);
    EXPECT_NEAR(layout.lines[0].ascent, font.Ascent(42.0f), 1e-3f);
}

TEST_F(TextLayoutTest, TagsAreReadOnlyInRichTextAndUnknownOnesStayText) {
    struct Case {
        std::string_view text;
        bool rich;
        std::string glyphs;
    };
    // A tag with an unreadable size stays text, as does an unknown one. In "<<color=#fff>a" the
    // first bracket is plain text and the tag after it is still read.
    const Case cases[] = {
        {"<color=red>a</color>", false, "<color=red>a</color>"},
        {"<b>a</b><i>b</i>", true, "ab"},
        {"<blink>a", true, "<blink>a"},
        {"a < b > c", true, "a < b > c"},
        {"<size=abc>a", true, "<size=abc>a"},
        {"<<color=#fff>a", true, "<a"},
        {"<sprite name=\"Cash\">", true, "#"},
    };
    for (const Case& c : cases) {
        LayOutText(c.text, c.rich, font, 20.0f, 0.0f, layout);
        EXPECT_EQ(Glyphs(), c.glyphs) << c.text;
    }
    LayOutText("<sprite name=\"Cash\">", true, font, 20.0f, 0.0f, layout);
    EXPECT_EQ(layout.glyphs[0].spriteKey, "Cash");
}

// Bold and italic spans nest and pick the family's faces, which measure their own glyphs: bold is wider.
TEST_F(TextLayoutTest, BoldAndItalicSpansAreMeasuredWithTheirOwnFaces) {
    EXPECT_EQ(font.Styled(FontStyleRegular).name(), "DejaVuSans");
    EXPECT_EQ(font.Styled(FontStyleBold).name(), "DejaVuSans-Bold");
    EXPECT_EQ(font.Styled(FontStyleItalic).name(), "DejaVuSans-Oblique");
    EXPECT_EQ(font.Styled(FontStyleBoldItalic).name(), "DejaVuSans-BoldOblique");

    LayOutText("a<b>b<I>c</b>d</i>e</i></b>f", true, font, 20.0f, 0.0f, layout);
    ASSERT_EQ(Glyphs(), "abcdef");
    std::vector<int> styles;
    for (const TextGlyph& glyph : layout.glyphs)
        styles.push_back(glyph.style);
    EXPECT_EQ(styles, (std::vector<int>{0, FontStyleBold, FontStyleBoldItalic, FontStyleItalic, 0, 0}))
        << "an end without its start changes nothing";

    LayOutText("Wide Street", true, font, 20.0f, 0.0f, layout);
    const float regular = layout.metrics.width;
    LayOutText("<b>Wide Street</b>", true, font, 20.0f, 0.0f, layout);
    EXPECT_GT(layout.metrics.width, regular + 5.0f);
}

// A face with no bold or italic file beside it draws those styles with itself.
TEST_F(TextLayoutTest, AFamilyWithoutStyledFilesDrawsEveryStyleWithItsRegularFace) {
    Orvane::Tests::TempDirectory dir;
    std::filesystem::copy_file(font.path(), dir / "Solo.ttf");
    // A file with the bold face's name but no font data must count as absent, so the lookup falls
    // back instead of failing.
    std::ofstream(dir / "Solo-Bold.ttf") << "not a font";
    const Font& solo = FontSettings::Current().Get(dir / "Solo.ttf");
    for (uint8_t style : {FontStyleBold, FontStyleItalic, FontStyleBoldItalic})
        EXPECT_EQ(&solo.Styled(style), &solo) << int(style);
}

TEST_F(TextLayoutTest, ColoursByHexOrNameAndAnUnreadableOneKeepsTheSpanBalanced) {
    struct Case {
        std::string_view value;
        bool read;
        glm::vec4 color;
    };
    // Three digits are doubled, so #f00 is full red; eight digits carry alpha, here 0x80 or 128 of
    // 255. Quotes around the value are dropped and names ignore case. A wrong digit count, a
    // non-hex digit or an unknown name is refused.
    const Case cases[] = {
        {"#FFFFFF", true, {1, 1, 1, 1}},
        {"#00FF0080", true, {0, 1, 0, 128.0f / 255.0f}},
        {"#f00", true, {1, 0, 0, 1}},
        {"\"#0000ff\"", true, {0, 0, 1, 1}},
        {"White", true, {1, 1, 1, 1}},
        {"black", true, {0, 0, 0, 1}},
        {"#12345", false, {}},
        {"#GG0000", false, {}},
        {"mauve", false, {}},
    };
    for (const Case& c : cases) {
        // Starts outside the range of a colour, so a component that is never written fails the
        // comparison.
        glm::vec4 color(-1.0f);
        EXPECT_EQ(ParseTextColor(c.value, color), c.read) << c.value;
        if (c.read) {
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(color[i], c.color[i], 1e-6f) << c.value;
        }
    }
    // An unreadable colour opens a span all the same: its end closes it, not the readable one outside.
    LayOutText("<color=red>a<color=mauve>b</color>c</color>d", true, font, 20.0f, 0.0f, layout);
    ASSERT_EQ(Glyphs(), "abcd");
    // 'b' stands in the unreadable span and keeps the red around it. The first </color> closes
    // only that span, so 'c' is still coloured and 'd' is not.
    EXPECT_EQ(layout.glyphs[1].color, glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(layout.glyphs[2].colored);
    EXPECT_FALSE(layout.glyphs[3].colored);
}

TEST_F(TextLayoutTest, WrappedLinesHoldTheirGlyphsWithoutTheBreakingSpace) {
    const std::string_view text = "Buy the garage\nfor <sprite=\"Cash\"> 1,000 today";
    LayOutText(text, true, font, 20.0f, 120.0f, layout);
    // The newline forces one break and the width of 120 must force at least one more.
    ASSERT_GE(layout.lines.size(), 3u);
    float height = 0.0f;
    for (const TextLine& line : layout.lines) {
        // The small margin allows for rounding in the summed advances.
        EXPECT_LE(line.width, 120.01f);
        EXPECT_FLOAT_EQ(layout.glyphs[line.begin].x, 0.0f) << "each line starts at its left edge";
        if (line.end > line.begin) {
            // The space at which a line breaks belongs to neither line's start, otherwise the next
            // line would look indented.
            EXPECT_NE(layout.glyphs[line.begin].codepoint, ' ');
        }
        height += line.height;
    }
    EXPECT_EQ(layout.metrics.lines, static_cast<int32_t>(layout.lines.size()));
    EXPECT_FLOAT_EQ(layout.metrics.height, height);
}

}  // namespace
