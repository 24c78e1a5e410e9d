/*
 * Measures text with a real font and checks what labels derive from it: line breaks, markup, the
 * automatic font size and the sizes reported to layout groups. Expected values mostly come from
 * the font's own advances and line height or from a second measurement, so few of them are tied to
 * the glyph shapes. Measure takes a font size and a wrapping width, where 0 means no limit. The
 * font tests also cover files that can't be loaded and the listing of a font folder.
 */
#include "Engine/UI/TextLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Font.h"
#include "Engine/UI/LayoutGroup.h"
#include "Support/TempDirectory.h"
#include "UIFixture.h"

using namespace Orvane::Engine;

namespace {

class TextLabelTest : public Orvane::Tests::UITest {
protected:
    RichText* Label(const std::string& text, Vector2 size = {200, 50}) {
        RectTransform* rect = MakeRect("Label", nullptr, size);
        auto* label = rect->gameObject().AddComponent<RichText>();
        label->SetText(text);
        return label;
    }
    // The box width is the wrapping width as well as the limit, and the 0.01 allows for float
    // rounding.
    static bool Fits(const TextLabel& label, float size, Vector2 box) {
        const TextMetrics m = label.Measure(size, box.x);
        return m.width <= box.x + 0.01f && m.height <= box.y + 0.01f;
    }
};

TEST_F(TextLabelTest, AMissingOrBrokenFontIsAClearError) {
    Orvane::Tests::TempDirectory dir;
    const std::string missing = dir / "NoSuchFont.ttf";
    FontSettings::Current().SetDefaultFontPath(missing);
    // Creating the label and setting its text lie outside the try block, so the missing font has
    // to surface at Measure and not before.
    RichText* label = Label("Gold");
    try {
        label->Measure(20, 0);
        FAIL() << "measured without a font";
    } catch (const FontError& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }

    const std::string junk = dir / "Junk.ttf";
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // Load opens it.
    std::ofstream(junk) << "not a font at all";
    EXPECT_THROW(Font::Load(junk), FontError);
    std::ofstream(dir / "Empty.ttf").flush();
    EXPECT_THROW(Font::Load(dir / "Empty.ttf"), FontError);
}

TEST_F(TextLabelTest, TheDefaultFontMeasuresRealGlyphs) {
    const Font& font = FontSettings::Current().DefaultFont();
    EXPECT_EQ(font.name(), "DejaVuSans");
    EXPECT_TRUE(font.HasGlyph('W'));
    EXPECT_GT(font.Advance('W', 20), font.Advance('i', 20)) << "proportional";
    EXPECT_NEAR(font.Advance('W', 40), 2 * font.Advance('W', 20), 1e-3f);
    EXPECT_GT(font.LineHeight(20), 20.0f);
}

TEST_F(TextLabelTest, InstalledFontsAreListedFromTheirFolder) {
    Orvane::Tests::TempDirectory dir;
    std::filesystem::create_directories(dir.Path() / "truetype" / "serif");
    // Each file holds just an x, so the listing has to go by name. It searches subfolders, takes
    // .otf, .ttf and .TTF, leaves out .txt and returns the paths sorted.
    for (const char* name : {"truetype/serif/Serif.TTF", "truetype/Sans.ttf", "Mono.otf", "readme.txt"})
        std::ofstream(dir / name) << "x";
    FontSettings& settings = FontSettings::Current();
    settings.SetInstalledFontsDirectory(dir.Path().string());
    EXPECT_EQ(settings.InstalledFontPaths(),
              (std::vector<std::string>{dir / "Mono.otf", dir / "truetype/Sans.ttf",
                                        dir / "truetype/serif/Serif.TTF"}));
    settings.SetInstalledFontsDirectory(dir / "missing");
    EXPECT_TRUE(settings.InstalledFontPaths().empty());
}

TEST_F(TextLabelTest, WordsWrapAtTheWidthAndLongWordsBreakInside) {
    RichText* label = Label("Collect your reward");
    const Font& font = label->resolvedFont();
    const TextMetrics oneLine = label->Measure(20, 0);
    EXPECT_EQ(oneLine.lines, 1);
    EXPECT_NEAR(oneLine.height, font.LineHeight(20), 1e-3f);

    // One unit too narrow for the whole line, so the last word moves down and the first line stays
    // the widest. The space at the break adds nothing to its width.
    const TextMetrics wrapped = label->Measure(20, oneLine.width - 1);
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_NEAR(wrapped.height, 2 * font.LineHeight(20), 1e-3f);
    label->SetText("Collect your");
    EXPECT_NEAR(wrapped.width, label->Measure(20, 0).width, 1e-3f)
        << "the break is at the last space that fits";

    label->SetText("Supercalifragilistic");
    const TextMetrics broken = label->Measure(20, 50);
    EXPECT_GT(broken.lines, 2);
    EXPECT_LE(broken.width, 50.01f);

    label->SetText("One\nTwo\n");
    EXPECT_EQ(label->Measure(20, 0).lines, 3) << "line feeds break, a trailing one opens an empty line";
    label->SetWordWrapping(false);
    label->SetText("Collect your reward");
    EXPECT_EQ(label->Measure(20, 10).lines, 1);
}

TEST_F(TextLabelTest, RichMarkupStaysInTheTextAndIsReadWhenMeasured) {
    const std::string marked = "<color=#FFD700>Gold</color> <sprite=\"coin\" index=0>";
    RichText* label = Label(marked);
    EXPECT_EQ(label->text(), marked);
    // The space between the tags counts, the color tags take no width, and the sprite adds 20 at
    // font size 20.
    const float goldAndSpace = Label("Gold")->Measure(20, 0).width + label->resolvedFont().Advance(' ', 20);
    EXPECT_NEAR(label->Measure(20, 0).width, goldAndSpace + 20, 1e-2f) << "a sprite is one em wide";

    label->SetText("<size=200%>Gold</size>");
    RichText* plain = Label("Gold");
    EXPECT_NEAR(label->Measure(20, 0).width, plain->Measure(40, 0).width, 1e-3f);
    EXPECT_NEAR(label->Measure(20, 0).height, plain->Measure(40, 0).height, 1e-3f);

    label->SetText("<wobble>Gold");
    EXPECT_GT(label->Measure(20, 0).width, plain->Measure(20, 0).width) << "unknown tags are text";
    // The color tag took no width in the first check, so the extra width here comes from switching
    // rich text off.
    label->SetText("<color=white>Gold");
    label->SetRichText(false);
    EXPECT_GT(label->Measure(20, 0).width, plain->Measure(20, 0).width)
        << "without rich text, markup is text";
}

// The chosen size is a whole number, tested from both sides: it fits the box and the next one up
// doesn't. When even the minimum is too large, the minimum is still returned, as with 10 in the
// 20x5 box.
TEST_F(TextLabelTest, AutoSizePicksTheLargestSizeThatFits) {
    struct Case {
        const char* name;
        const char* text;
        Vector2 box;
        float expected;  // 0: somewhere strictly between the limits
    };
    const Case cases[] = {
        {"fits at the maximum", "Ok", {300, 120}, 60},
        {"wraps to fit", "Collect the daily reward now", {200, 50}, 0},
        {"fits nowhere: the minimum", "Collect the daily reward now", {20, 5}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichText* label = Label(c.text, c.box);
        label->SetFontSize(33);
        EXPECT_EQ(label->resolvedFontSize(), 33) << "without auto-size the size is the font size";
        label->SetAutoSize(true);
        label->SetFontSizeMin(10);
        label->SetFontSizeMax(60);
        const float chosen = label->resolvedFontSize();
        if (c.expected != 0) {
            EXPECT_EQ(chosen, c.expected);
            // The fit checks below hold just for a size between the limits: at the maximum the
            // next size may fit too, and at the minimum the text may overflow.
            continue;
        }
        EXPECT_GT(chosen, 10);
        EXPECT_LT(chosen, 60);
        EXPECT_EQ(chosen, std::floor(chosen));
        EXPECT_TRUE(Fits(*label, chosen, c.box));
        EXPECT_FALSE(Fits(*label, chosen + 1, c.box));
    }

    RichText* label = Label("Ok", {300, 120});
    label->SetAutoSize(true);
    label->SetFontSizeMin(10);
    label->SetFontSizeMax(60);
    // Reading the size here gives the label a result that could go stale, which the changes of
    // text and rectangle below then test.
    EXPECT_EQ(label->resolvedFontSize(), 60);
    label->SetText("A much longer line that has to shrink");
    EXPECT_LT(label->resolvedFontSize(), 60) << "a new text is measured again";
    const float shrunk = label->resolvedFontSize();
    RectTransform::Of(label->gameObject())->SetSizeDelta({600, 240});
    EXPECT_GT(label->resolvedFontSize(), shrunk) << "so is a new rectangle";
}

TEST_F(TextLabelTest, LayoutSizesComeFromTheMeasuredText) {
    RichText* label = Label("Collect your reward", {100, 50});
    label->SetFontSize(20);
    EXPECT_NEAR(label->preferredWidth(), label->Measure(20, 0).width, 1e-3f);
    EXPECT_NEAR(label->preferredHeight(), label->Measure(20, 100).height, 1e-3f) << "wrapped at the width";
    EXPECT_GT(label->preferredHeight(), label->Measure(20, 0).height);
    label->SetAutoSize(true);
    label->SetFontSizeMax(30);
    EXPECT_NEAR(label->preferredWidth(), label->Measure(30, 0).width, 1e-3f)
        << "auto-size lays out at the maximum";

    // A column that sizes its children gives the label the height its wrapped text takes at the column's
    // width.
    RectTransform* column = MakeRect("Column", nullptr, {120, 400});
    auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    // With the height expanded, the label would be stretched over the column's 400 instead of
    // keeping the height of its text.
    group->SetChildForceExpandHeight(false);
    RectTransform* rect = RectTransform::Of(label->gameObject());
    rect->transform().SetParent(&column->transform(), false);
    // Back to the fixed size of 20, so the heights can be compared with Measure(20, 120).
    label->SetAutoSize(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
    EXPECT_NEAR(rect->rect().width, 120, 1e-3f);
    // The preferred height wraps at the rectangle's width, so the pass has to set the width to 120
    // before it asks for the height.
    EXPECT_NEAR(rect->rect().height, label->Measure(20, 120).height, 1e-3f);
    EXPECT_EQ(label->Measure(20, 120).lines, 2);
}

}  // namespace
