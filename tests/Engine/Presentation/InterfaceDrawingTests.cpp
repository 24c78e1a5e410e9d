/*
 * These tests build small canvas trees, turn them into a DrawList and check what lands in it: the
 * order of the items, their colours, and their rectangles in pixels. The fixture's helpers make
 * canvases and images, and its draw step fits the screen canvases before it collects the items, so
 * a test can change the scene or the screen and simply draw again. Images carry a number in their
 * red channel, which lets a whole drawing order be compared as a list of integers. The last test
 * stands apart from the fixture and checks the initials and colours of sprite placeholders.
 */
#include "Engine/Presentation/InterfaceDrawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Presentation/DrawList.h"
#include "Engine/Presentation/SpriteLook.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UIFixture.h"

using namespace Orvane::Engine;
using namespace Orvane::Engine::Presentation;

namespace {

class InterfaceDrawingTest : public Orvane::Tests::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The pixel numbers expected below are worked out from this size, such as 300 for the left
        // edge of a 100 wide image held at the right.
        Screen::SetSize(400, 300);
    }

    // A canvas at the top (or under `parent`) covering its parent.
    static Canvas* MakeCanvas(const std::string& name, int32_t order, RectTransform* parent = nullptr) {
        RectTransform* rect = MakeRect(name, parent);
        // A canvas without a parent is left unstretched here, since FitScreenCanvases gives it its
        // size when Draw runs.
        if (parent != nullptr)
            Stretch(*rect);
        auto* canvas = rect->gameObject().AddComponent<Canvas>();
        canvas->sortingOrder = order;
        return canvas;
    }
    // Anchors on the parent's opposite corners with no extra size make the rectangle follow the
    // parent whatever its size. The anchored position is not reset, so call this on a rectangle
    // that has not been moved.
    static void Stretch(RectTransform& rect) {
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
    }
    // An image named by its colour's red channel, so the drawing order reads as a list of numbers.
    static Image* MakeImage(RectTransform& parent, int id, Vector2 size = {10, 10}) {
        RectTransform* rect = MakeRect("Image" + std::to_string(id), &parent, size);
        auto* image = rect->gameObject().AddComponent<Image>();
        image->color = {static_cast<float>(id) / 100.0f, 0, 0, 1};
        return image;
    }
    static RectTransform& RectOf(Component& component) { return *RectTransform::Of(component.gameObject()); }

    static DrawList Draw() {
        // Fitting comes first because the items' rectangles are worked out from the canvases'
        // sizes; without it a change of screen size would not show in the list.
        FitScreenCanvases();
        DrawList list;
        DrawInterface(list);
        return list;
    }
    static std::vector<int> Ids(const DrawList& list) {
        std::vector<int> ids;
        // Adding a half rounds instead of cutting off: a product of 2.9999 becomes 3.4999 and
        // gives 3, not 2. The numbers mean something only for items that came from MakeImage.
        for (const DrawItem& item : list.items)
            ids.push_back(static_cast<int>(item.color.r * 100.0f + 0.5f));
        return ids;
    }
};

TEST_F(InterfaceDrawingTest, CanvasesDrawBySortingOrderAndNestedOnesInTheirParentsPassUnlessTheyOverride) {
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 1);
    MakeImage(RectOf(*top), 1);
    Canvas* nested = MakeCanvas("Nested", 0, &RectOf(*top));  // no override: drawn where it stands
    MakeImage(RectOf(*nested), 2);
    Canvas* raised = MakeCanvas("Raised", 3, &RectOf(*top));
    raised->overrideSorting = true;
    MakeImage(RectOf(*raised), 3);
    MakeImage(RectOf(*bottom), 4);
    // Added to Top after Nested, so that image 2 has to come out between 1 and 5. Had Nested's own
    // order of 0 counted, 2 would have come first of all.
    MakeImage(RectOf(*top), 5);
    Canvas* tie = MakeCanvas("Tie", 5, &RectOf(*bottom));
    tie->overrideSorting = true;
    MakeImage(RectOf(*tie), 6);

    // Bottom at 1 gives 4, Raised at 3 gives 3, Top at 5 gives 1, 2, 5 with Nested inside it, and
    // Tie at 5 gives 6.
    EXPECT_EQ(Ids(Draw()), (std::vector<int>{4, 3, 1, 2, 5, 6}))
        << "by order; the tie with the top canvas goes after it, being nested";
    // Top takes Nested along to the front of the list, while Raised stays at 3 and Tie at 5,
    // because an overriding canvas does not move with its parent.
    top->sortingOrder = 0;
    EXPECT_EQ(Ids(Draw()), (std::vector<int>{1, 2, 5, 4, 3, 6}));
}

TEST_F(InterfaceDrawingTest, GroupAlphasMultiplyAndHiddenThingsAreNotDrawn) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    RectTransform* panel = MakeRect("Panel", &RectOf(*canvas));
    panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* inner = MakeRect("Inner", panel);
    inner->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* faded = MakeImage(*inner, 1);
    faded->color.a = 0.8f;

    // From here each image is hidden in its own way: an inactive object, a disabled component, a
    // colour with no alpha, and a group with no alpha above it.
    Image* inactive = MakeImage(*panel, 2);
    inactive->gameObject().SetActive(false);
    MakeImage(*panel, 3)->SetEnabled(false);
    MakeImage(*panel, 4)->color.a = 0.0f;
    RectTransform* gone = MakeRect("Gone", panel);
    gone->gameObject().AddComponent<CanvasGroup>()->alpha = 0.0f;
    MakeImage(*gone, 5);
    // A toggle that is off hides its check mark.
    Image* check = MakeImage(*panel, 6);
    auto* toggle = panel->gameObject().AddComponent<Toggle>();
    toggle->graphic = check;
    // Turning it on first makes the next call a real change to off, whatever state a new toggle
    // starts in.
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);

    const DrawList list = Draw();
    ASSERT_EQ(Ids(list), (std::vector<int>{1}));
    // The two groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(list.items[0].color.a, 0.2f, 1e-6f);
    toggle->SetIsOn(true);
    EXPECT_EQ(Ids(Draw()), (std::vector<int>{1, 6}));
}

TEST_F(InterfaceDrawingTest, AScreenCanvasCoversTheScreenAndRectanglesLandInPixelsFromTheTopLeft) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* corner = MakeImage(RectOf(*canvas), 1, {100, 50});
    RectTransform& rect = RectOf(*corner);
    // With anchors and pivot all at the top right, the image's right edge sits on the screen's: x
    // is 400 - 100 = 300, and y is 0 because the list counts downwards from the top.
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetAnchoredPosition({0, 0});
    Image* backdrop = MakeImage(RectOf(*canvas), 2);
    Stretch(RectOf(*backdrop));
    backdrop->type = Image::Type::Filled;
    // The fill travels in the item as a fraction and does not shrink the rectangle, whose width is
    // still the full 400 below.
    backdrop->SetFillAmount(0.25f);
    backdrop->sprite = "UI/Icons/Lock";

    DrawList list = Draw();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].kind, DrawKind::Rect) << "an image without a sprite is a plain rectangle";
    EXPECT_FLOAT_EQ(list.items[0].x, 300.0f);
    EXPECT_FLOAT_EQ(list.items[0].y, 0.0f);
    EXPECT_FLOAT_EQ(list.items[0].width, 100.0f);
    EXPECT_FLOAT_EQ(list.items[0].height, 50.0f);
    EXPECT_EQ(list.items[1].kind, DrawKind::Image);
    EXPECT_EQ(list.items[1].sprite, "UI/Icons/Lock");
    EXPECT_FLOAT_EQ(list.items[1].fill, 0.25f);
    EXPECT_FLOAT_EQ(list.items[1].width, 400.0f);
    EXPECT_FLOAT_EQ(list.items[1].height, 300.0f);

    // A resized window lays the interface out again.
    Screen::SetSize(800, 600);
    list = Draw();
    // The corner image keeps its 100 pixels and follows the right edge: 800 - 100 = 700.
    EXPECT_FLOAT_EQ(list.items[0].x, 700.0f);
    EXPECT_FLOAT_EQ(list.items[1].width, 800.0f);
}

TEST_F(InterfaceDrawingTest, ARawImageDrawsItsTexturesPicturesOverItsRectangleAsTheyAreNow) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    RectTransform* box = MakeRect("Preview", &RectOf(*canvas), {200, 100});
    box->SetAnchorMin({0, 1});
    box->SetAnchorMax({0, 1});
    box->SetPivot({0, 1});
    box->SetAnchoredPosition({0, 0});
    auto* raw = box->gameObject().AddComponent<RawImage>();
    EXPECT_TRUE(Draw().items.empty()) << "no texture, nothing drawn";

    RenderTexture texture(400, 300, 32);
    raw->texture = &texture;
    EXPECT_TRUE(Draw().items.empty()) << "an empty texture draws nothing";
    // Pictures are placed in fractions of the texture, so the box decides the pixels and not the
    // texture's 400 x 300. On the 200 x 100 box the second one, at 0.5, 0.5 and half the size,
    // lands at x 100, y 50 and is 50 high.
    texture.Draw({"Back", "", 0.0f, 0.0f, 1.0f, 1.0f, Color(0.5f)});
    texture.Draw({"Skin Pavel", "Skins/Pavel", 0.5f, 0.5f, 0.5f, 0.5f, Color(1.0f)});
    raw->color.a = 0.5f;
    DrawList list = Draw();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].kind, DrawKind::Rect);
    EXPECT_FLOAT_EQ(list.items[0].width, 200.0f);
    EXPECT_FLOAT_EQ(list.items[0].color.a, 0.25f) << "the image's tint multiplies the picture's";
    EXPECT_EQ(list.items[1].kind, DrawKind::Image);
    EXPECT_EQ(list.items[1].sprite, "Skins/Pavel");
    EXPECT_FLOAT_EQ(list.items[1].x, 100.0f);
    EXPECT_FLOAT_EQ(list.items[1].y, 50.0f);
    EXPECT_FLOAT_EQ(list.items[1].height, 50.0f);
    EXPECT_EQ(texture.Describe(), "Back, Skin Pavel");

    const uint64_t before = texture.version();
    texture.Clear();
    // Clearing has to raise the version as well, so that a comparison of versions notices a
    // texture that was only emptied.
    EXPECT_GT(texture.version(), before);
    EXPECT_TRUE(Draw().items.empty()) << "a redrawn texture shows only its new picture";
}

TEST_F(InterfaceDrawingTest, LabelsAreDrawnAtTheSizeTheModelResolves) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    RectTransform* rect = MakeRect("Label", &RectOf(*canvas), {200, 40});
    auto* label = rect->gameObject().AddComponent<RichText>();
    label->SetText("<color=#FFC83D>1,250</color> <sprite=\"Cash\" index=0>");
    label->SetAutoSize(true);
    label->SetFontSizeMax(60);
    label->SetFontSizeMin(10);
    label->horizontalAlignment = HorizontalAlignment::Center;
    const DrawList list = Draw();
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    EXPECT_EQ(item.kind, DrawKind::Text);
    EXPECT_EQ(item.text, label->text());
    // Compared with the label's own answer and not with a fixed number, so the test does not hang
    // on the font's measurements.
    EXPECT_FLOAT_EQ(item.fontSize, label->resolvedFontSize());
    EXPECT_LT(item.fontSize, 60.0f) << "auto-sized to fit";
    EXPECT_TRUE(item.rich);
    EXPECT_EQ(item.horizontal, HorizontalAlignment::Center);
    // The same font object is expected, not an equal one: the item points at the label's font,
    // which must therefore outlive the list.
    EXPECT_EQ(item.font, &label->resolvedFont());
}

TEST_F(InterfaceDrawingTest, AWorldCanvasShowsWhereTheMainCameraSeesIt) {
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>()->SetFieldOfView(90.0f);
    Canvas* canvas = MakeCanvas("HealthBar", 0);
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->transform().SetPosition({0, 0, 10});
    // The scale turns the 100 x 20 image into 1 x 0.2 units, which at 15 pixels a unit gives the
    // 15 x 3 expected below.
    canvas->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    MakeImage(RectOf(*canvas), 1, {100, 20});

    DrawList list = Draw();
    ASSERT_EQ(list.items.size(), 1u);
    // At depth 10 a unit spans 300 / 20 = 15 pixels; the bar is one unit wide, centred on the screen.
    EXPECT_NEAR(list.items[0].width, 15.0f, 1e-3f);
    EXPECT_NEAR(list.items[0].height, 3.0f, 1e-3f);
    EXPECT_NEAR(list.items[0].x + list.items[0].width / 2, 200.0f, 1e-3f);
    EXPECT_NEAR(list.items[0].y + list.items[0].height / 2, 150.0f, 1e-3f);

    canvas->transform().SetPosition({0, 0, -10});
    EXPECT_TRUE(Draw().items.empty()) << "behind the camera";
}

TEST(SpriteLook, PlaceholdersShowTheKeysInitialsOnAColourOfTheirOwn) {
    // Only the part after the last slash counts. A new word starts after an underscore, hyphen or
    // space, or at a capital following a small letter, so the capitals in "HUDIcon" stay one word
    // and digits start none. At most two initials are kept, in capitals: "x-ray vision" has three
    // words and gives "XR".
    const std::pair<const char*, const char*> cases[] = {
        {"UI/Icons/Lock", "L"},
        {"UI/Currency/GoldCoin", "GC"},
        {"sharpening_stone", "SS"},
        {"Item42", "I"},
        {"HUDIcon", "H"},
        {"", ""},
        {"UI/", ""},
        {"x-ray vision", "XR"},
    };
    for (const auto& [key, initials] : cases)
        EXPECT_EQ(SpriteInitials(key), initials) << key;
    EXPECT_EQ(PlaceholderColor("Cash"), PlaceholderColor("Cash"));
    EXPECT_NE(PlaceholderColor("Cash"), PlaceholderColor("Gold"));
}

}  // namespace
