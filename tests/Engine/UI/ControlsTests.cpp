/*
 * Checks the UI controls without drawing or pointer input, by calling their methods and reading
 * the state and events that follow. Controls are created under one shared window, so a group or
 * canvas on the window applies to them as well. Values are clamped before they are compared, and
 * an event is raised only when the stored value really changes. The quiet setters skip the event
 * but still refresh the linked text or graphic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "UIFixture.h"

using namespace Orvane::Engine;

namespace {

class ControlsTest : public Orvane::Tests::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        window = MakeRect("Window", nullptr, {400, 300});
    }
    // Makes a rectangle under the window and adds the control to its object. The parent matters:
    // tests lock or fade a control through components placed on the window.
    template <class Control>
    Control* Make(const std::string& name) {
        return MakeRect(name, window)->gameObject().AddComponent<Control>();
    }
    RectTransform* window = nullptr;
};

TEST_F(ControlsTest, APressClicksOnlyAnOperableButtonWhileInvokeAlwaysCalls) {
    auto* button = Make<Button>("Close");
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Adding 10 instead of 1 makes the sum tell which listeners ran: 11 means both did, once each.
    button->onClick.AddListener([&] { clicks += 10; });
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 11) << "every listener, in order";

    auto* group = window->gameObject().AddComponent<CanvasGroup>();
    struct Case {
        const char* name;
        bool interactable, groupInteractable, groupEnabled, active;
        bool clicks;
    };
    // A press needs the button interactable and active and no enabled group above it that is
    // locked. Disabling the locked group takes it out of the decision, so the press works again.
    const Case cases[] = {
        {"operable", true, true, true, true, true},
        {"not interactable", false, true, true, true, false},
        {"inside a locked group", true, false, true, true, false},
        {"inside a disabled locked group", true, false, false, true, true},
        {"inactive", true, true, true, false, false},
    };
    // Every case sets all four switches again, so none carries over from the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->interactable = c.interactable;
        group->interactable = c.groupInteractable;
        group->SetEnabled(c.groupEnabled);
        button->gameObject().SetActive(c.active);
        clicks = 0;
        EXPECT_EQ(button->Press(), c.clicks);
        EXPECT_EQ(clicks, c.clicks ? 11 : 0);
        // Raising the event directly skips those conditions: it adds 11 in each case, giving 22
        // after a successful press and 11 after a refused one.
        button->onClick.Invoke();
        EXPECT_EQ(clicks, c.clicks ? 22 : 11) << "code raising the event is not held back";
    }

    button->onClick.RemoveAllListeners();
    button->onClick.Invoke();
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

TEST_F(ControlsTest, ListenersAddedOrRemovedDuringAClickWaitForTheNextOne) {
    auto* button = Make<Button>("Buy");
    std::vector<std::string> calls;
    // Captured by reference, because the first listener is added before the second one has an id.
    UIEvent<>::ListenerId second = 0;
    button->onClick.AddListener([&] {
        calls.push_back("first");
        button->onClick.RemoveListener(second);
        button->onClick.AddListener([&] { calls.push_back("late"); });
    });
    second = button->onClick.AddListener([&] { calls.push_back("second"); });
    button->onClick.Invoke();
    // The second listener was removed during this call and still runs, while the late one was
    // added and does not. The set of listeners is settled when the event is raised.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    EXPECT_FALSE(button->onClick.RemoveListener(second));
    // Ids count from 1, so this removes the first listener. Otherwise the next call would add yet
    // another late one.
    button->onClick.RemoveListener(1);
    button->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(ControlsTest, ASliderClampsAndNotifiesOnlyRealChanges) {
    auto* slider = Make<Slider>("Volume");
    RectTransform* fill = MakeRect("Fill", RectTransform::Of(slider->gameObject()));
    slider->fillRect = fill;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float value) { heard.push_back(value); });
    // Set before the steps so that 4 and 7 lie inside the range.
    slider->SetMaxValue(10);

    struct Step {
        const char* name;
        float set;
        bool notify;
        float value;
    };
    // 15 is clamped to 10 and notifies. 12 is then clamped to the same 10, so the comparison after
    // clamping finds no change and stays silent.
    const Step steps[] = {
        {"inside", 4, true, 4},           {"above the maximum", 15, true, 10},
        {"the same again", 12, true, 10}, {"below the minimum", -3, true, 0},
        {"quietly", 7, false, 7},
    };
    std::vector<float> expected;
    float previous = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.notify ? slider->SetValue(s.set) : slider->SetValueWithoutNotify(s.set);
        EXPECT_EQ(slider->value(), s.value);
        if (s.notify && s.value != previous)
            expected.push_back(s.value);
        // Updated by the quiet step too, because that step changes the stored value even though
        // nobody hears of it.
        previous = s.value;
        EXPECT_EQ(heard, expected);
    }
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.7f) << "the fill shows the value's fraction";

    slider->SetWholeNumbers(true);
    // Whole numbers round to the nearest, so 2.6 becomes 3. Lowering the maximum to 2 then clamps
    // the stored value and notifies.
    slider->SetValue(2.6f);
    EXPECT_EQ(slider->value(), 3);
    slider->SetMaxValue(2);
    EXPECT_EQ(slider->value(), 2) << "a smaller range clamps the value again";
    EXPECT_EQ(heard.back(), 2);
    slider->SetMinValue(2);
    // With minimum and maximum both 2 the fraction would be 0 / 0, so it is defined as 0.
    EXPECT_EQ(slider->normalizedValue(), 0) << "an empty range";
}

TEST_F(ControlsTest, AToggleNotifiesWhenItFlips) {
    auto* toggle = Make<Toggle>("Music");
    auto* check = MakeRect("Check", window)->gameObject().AddComponent<Image>();
    toggle->graphic = check;
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    // The second call sets the same state and must not be heard again.
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_TRUE(check->enabled());
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn());
    // The check mark follows the state even when the change is quiet.
    EXPECT_FALSE(check->enabled());
    EXPECT_EQ(heard.size(), 1u);

    // A press flips the toggle from off to on and notifies. Once it is not interactable, a press
    // is refused and the state stays.
    EXPECT_TRUE(toggle->Press());
    toggle->interactable = false;
    EXPECT_FALSE(toggle->Press());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST_F(ControlsTest, ADropdownSetsItsIndexWithOrWithoutNotification) {
    auto* dropdown = Make<RichDropdown>("Language");
    auto* caption = MakeRect("Caption", window)->gameObject().AddComponent<RichText>();
    dropdown->captionText = caption;
    std::vector<int32_t> heard;
    dropdown->onValueChanged.AddListener([&](int32_t index) { heard.push_back(index); });

    // Without options the index stays 0 and no event is raised, as the list of heard values below
    // confirms.
    dropdown->SetValue(2);
    EXPECT_EQ(dropdown->value(), 0) << "nothing to choose from";
    dropdown->AddOptions({"English", "Deutsch", "Español"});
    EXPECT_EQ(caption->text(), "English");

    dropdown->SetValue(2);
    dropdown->SetValue(2);
    EXPECT_EQ(heard, (std::vector<int32_t>{2}));
    EXPECT_EQ(caption->text(), "Español");
    // The caption changes with the index, although the listener hears nothing.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(caption->text(), "Deutsch");
    EXPECT_EQ(heard.size(), 1u);
    // 9 is clamped to index 2, which differs from the quiet 1 and so notifies; -4 is clamped to 0
    // and notifies as well.
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->value(), 2) << "clamped to the last option";
    dropdown->SetValue(-4);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(heard, (std::vector<int32_t>{2, 2, 0}));

    dropdown->SetOptions({{"Solo", ""}});
    // Clearing the options must also clear the caption, or it would show a choice that no longer
    // exists.
    dropdown->ClearOptions();
    EXPECT_EQ(caption->text(), "");
}

TEST_F(ControlsTest, AnInputFieldMirrorsItsTextAndEndsEditingOnce) {
    auto* field = Make<InputField>("Name");
    auto* shown = MakeRect("Shown", window)->gameObject().AddComponent<Text>();
    field->textComponent = shown;
    std::vector<std::string> changed;
    std::vector<std::string> ended;
    field->onValueChanged.AddListener([&](const std::string& text) { changed.push_back(text); });
    field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });

    field->SetText("Vic");
    field->SetText("Vic");
    // Updates the linked text component but leaves the change list alone.
    field->SetTextWithoutNotify("Vico");
    EXPECT_EQ(changed, (std::vector<std::string>{"Vic"}));
    EXPECT_EQ(shown->text(), "Vico");

    EXPECT_TRUE(field->ActivateInputField());
    EXPECT_TRUE(field->isFocused());
    field->DeactivateInputField();
    // The field has already lost focus, so this call must not report the end of editing a second
    // time.
    field->DeactivateInputField();
    EXPECT_EQ(ended, (std::vector<std::string>{"Vico"}));
    field->interactable = false;
    EXPECT_FALSE(field->ActivateInputField());
}

TEST_F(ControlsTest, CanvasGroupsMultiplyAndTheNearestCanvasEncloses) {
    auto* outer = window->gameObject().AddComponent<CanvasGroup>();
    auto* canvas = window->gameObject().AddComponent<Canvas>();
    RectTransform* panel = MakeRect("Panel", window);
    auto* inner = panel->gameObject().AddComponent<CanvasGroup>();
    RectTransform* icon = MakeRect("Icon", panel);
    outer->alpha = 0.5f;
    inner->alpha = 0.4f;
    // The alphas of the groups on the way up are multiplied: 0.4 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(icon->gameObject()), 0.2f);
    // Affects the panel and what lies below it; the window above still blocks.
    inner->blocksRaycasts = false;
    EXPECT_FALSE(CanvasGroup::BlocksRaycasts(icon->gameObject()));
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(window->gameObject()));
    EXPECT_EQ(Canvas::Enclosing(icon->gameObject()), canvas);

    auto* nested = panel->gameObject().AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 5;
    EXPECT_EQ(Canvas::Enclosing(icon->gameObject()), nested);
    // A disabled canvas is passed over, so the search goes on up to the window's canvas.
    nested->SetEnabled(false);
    EXPECT_EQ(Canvas::Enclosing(icon->gameObject()), canvas);
}

TEST_F(ControlsTest, AnImageFillStaysInRange) {
    auto* image = Make<Image>("Bar");
    image->sprite = "ui/bar_fill";
    image->type = Image::Type::Filled;
    // The amount is a fraction of the image, held between 0 and 1; values inside pass unchanged.
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-0.5f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    image->SetFillAmount(0.25f);
    EXPECT_EQ(image->fillAmount(), 0.25f);
}

}  // namespace
