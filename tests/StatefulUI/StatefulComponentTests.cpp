/*
 * Tests a view component that finds a window's controls by role, through its lookups, writers,
 * states, enabling, pooling, animation events and capture. The fixture builds an inactive window
 * before each test and keeps raw pointers to its controls, so a test can act through the view and
 * read the result from the control itself. Build order matters, because lookups give the first
 * entry of a role and some tests index the view's lists by position. The log capture tells a
 * silent miss from a reported one. Activating the window triggers localisation and the initial
 * state, so each test picks that moment itself.
 */
#include "StatefulUI/StatefulComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/ViewBuilder.h"
#include "Support/AllocationCounter.h"
#include "Support/AssetFolder.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"
#include "Support/ViewCapture.h"

namespace Orvane::StatefulUI {
namespace {

using Engine::GameObject;
using Engine::LogLevel;
using Tests::CaptureView;
using Tests::LogCapture;

// Phrases from a fixed table; a key it lacks gives the caller's default.
class TablePhrases final : public ILocalizationProvider {
public:
    // Taken by value and moved, so the provider owns its phrases and does not depend on the
    // caller's table staying alive.
    explicit TablePhrases(std::vector<std::pair<std::string, std::string>> table)
        : table_(std::move(table)) {}
    // Scans in table order, so the first of two equal keys would win. The phrase comes back as
    // stored: PRICE gives "{0} for {1}" with its placeholders still in it, and filling them is
    // left to the caller.
    std::string GetPhrase(std::string_view key, std::string_view defaultValue) override {
        for (const auto& [k, phrase] : table_)
            if (k == key)
                return phrase;
        return std::string(defaultValue);
    }

private:
    std::vector<std::pair<std::string, std::string>> table_;
};

// A shop window under a root named UI: two Close buttons, a title with a key and a price without,
// two icons, a panel, a nested view and two states.
class StatefulComponentTest : public Tests::SceneTest {
protected:
    // The order of the builder calls fixes the positions that tests use: Buttons holds Close,
    // CloseCorner, Upgrade; Texts holds Title, Price, PriceLine; States holds Active, Locked.
    // Inserting a control earlier in one of these groups shifts the indexes, such as Texts[2] for
    // PriceLine, and can change which entry a lookup by role finds first.
    void SetUp() override {
        LocalizationUtils::UseProvider(
            std::make_unique<TablePhrases>(std::vector<std::pair<std::string, std::string>>{
                {"SHOP_TITLE", "Shop"}, {"PRICE", "{0} for {1}"}}));
        ui = GameObject::Create("UI");
        window = GameObject::Create("ShopWindow", &ui->transform());
        // Deactivated before the view is added, so that nothing tied to enabling runs during the
        // build. Tests that need localised texts or the initial state call SetActive(true)
        // themselves.
        window->SetActive(false);
        ViewBuilder build(*window);
        view = &build.view();
        close = &build.Button(ButtonRole::Close, "Close");
        closeToo = &build.Button(ButtonRole::Close, "CloseCorner");
        // The one button that is not interactable, which gives the capture test a false value to
        // show.
        build.Button(ButtonRole::Upgrade, "Upgrade").interactable = false;
        title = &build.Text(TextRole::Title, "Title", "SHOP_TITLE");
        // Shares the Value role with the next text but has no key. The pair separates writers that
        // reach the whole role from those that need a key.
        price = &build.Text(TextRole::Value, "Price");
        pricePhrase = &build.Text(TextRole::Value, "PriceLine", "PRICE");
        icon = &build.Image(ImageRole::Icon, "Icon", "UI/Old");
        iconToo = &build.Image(ImageRole::Icon, "IconShadow", "UI/Old");
        panel = &build.Object(ObjectRole::Bar, "Bar");
        inner = &build.Inner(InnerComponentRole::Upgrade, "UpgradeCard");
        build.Slider(SliderRole::Progress, "Progress");
        build.State(StateRole::Active);
        build.State(StateRole::Locked);
    }

    // Filled in by SetUp and never deleted here. They point straight at the controls, so
    // expectations do not go through the lookups under test.
    GameObject* ui = nullptr;
    GameObject* window = nullptr;
    StatefulComponent* view = nullptr;
    Engine::Button* close = nullptr;
    Engine::Button* closeToo = nullptr;
    Engine::RichText* title = nullptr;
    Engine::RichText* price = nullptr;
    Engine::RichText* pricePhrase = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Image* iconToo = nullptr;
    GameObject* panel = nullptr;
    StatefulComponent* inner = nullptr;
    // Collects lines for the whole test, so tests that check several messages call Clear between
    // them or compare running counts.
    LogCapture log;
};

// Compares addresses rather than contents, since two entries share the Close role and only the
// pointer shows which one was found.
TEST_F(StatefulComponentTest, LookupsGiveTheFirstEntryOfTheRoleAndHasAsksSilently) {
    ASSERT_NE(view->GetButton(ButtonRole::Close), nullptr);
    EXPECT_EQ(view->GetButton(ButtonRole::Close)->Button.Get(), close);
    // The overload taking a plain number must find the same entry as the enumeration does.
    EXPECT_EQ(view->GetButton(static_cast<int32_t>(ButtonRole::Close)), &view->Buttons[0]);
    EXPECT_EQ(view->GetImage(ImageRole::Icon)->Image.Get(), icon);
    EXPECT_EQ(view->GetText(TextRole::Value)->RichLabel.Get(), price);
    EXPECT_EQ(view->GetObject(ObjectRole::Bar)->Object.Get(), panel);
    EXPECT_EQ(view->GetInnerComponent(InnerComponentRole::Upgrade), inner);
    EXPECT_EQ(view->GetInnerComponentReference(InnerComponentRole::Upgrade), &view->InnerComponents[0]);

    EXPECT_TRUE(view->HasButton(ButtonRole::Upgrade));
    EXPECT_TRUE(view->HasState(StateRole::Locked));
    EXPECT_TRUE(view->HasSlider(SliderRole::Progress));
    EXPECT_FALSE(view->HasButton(ButtonRole::Skip));
    EXPECT_FALSE(view->HasState(StateRole::Main));
    EXPECT_FALSE(view->HasContainer(ContainerRole::Inventory));
    EXPECT_FALSE(view->HasDropdown(DropdownRole::Language));
    EXPECT_FALSE(view->HasTextInput(TextInputRole::Opinion));
    EXPECT_FALSE(view->HasVideoPlayer(VideoPlayerRole::Unknown));
    // The silent lookups miss without a word.
    ContainerReference* container = &view->Containers.emplace_back();
    // The pointer starts out non-null, aimed at the entry just added, so the null check that
    // follows proves that a miss overwrites it.
    EXPECT_FALSE(view->TryGetContainer(ContainerRole::Inventory, container));
    EXPECT_EQ(container, nullptr);
    // These two getters return null without logging, unlike the getters in the next test, which
    // report an error on a miss.
    EXPECT_EQ(view->GetDropdown(DropdownRole::Language), nullptr);
    EXPECT_EQ(view->GetTextInput(TextInputRole::Opinion), nullptr);
    // The entry added above was never given a role, and the lookup finds it under Unknown, so that
    // is the role a new entry carries.
    EXPECT_TRUE(view->TryGetContainer(ContainerRole::Unknown, container));
    EXPECT_EQ(container, &view->Containers[0]);
    EXPECT_TRUE(log.Lines().empty());
}

// Runs one failing lookup for each kind of control and compares the whole log text, so a change to
// the wording, the role name or the path shows up here.
TEST_F(StatefulComponentTest, AMissingRoleLogsWhatWasAskedForAndWhereTheViewIs) {
    const std::string tail = ", scene path: /UI/ShopWindow";
    // The lookups return different types, so each is wrapped in a function that answers only
    // whether it missed. The message holds just the middle of the text; the loop adds the view's
    // name in front and the path behind.
    const struct {
        std::function<bool()> lookupIsNull;
        std::string message;
    } cases[] = {
        {[&] { return view->GetButton(ButtonRole::Skip) == nullptr; }, "button with role Skip"},
        {[&] { return view->GetObject(ObjectRole::Minimap) == nullptr; }, "object with role Minimap"},
        {[&] { return view->GetImage(ImageRole::Background) == nullptr; }, "image with role Background"},
        {[&] { return view->GetAnimator(AnimatorRole::Unknown) == nullptr; }, "animator with role Unknown"},
        {[&] { return view->GetSequencer(SequenceRole::FadeOut) == nullptr; }, "sequencer with role FadeOut"},
        {[&] { return view->GetContainer(ContainerRole::Stats) == nullptr; }, "container with role Stats"},
        {[&] { return view->GetSlider(SliderRole::Weight) == nullptr; }, "slider with role Weight"},
        {[&] { return view->GetToggle(ToggleRole::All) == nullptr; }, "toggle with role All"},
        {[&] { return view->GetText(TextRole::Ammo) == nullptr; }, "text with role Ammo"},
        {[&] { return view->GetVideoPlayer(VideoPlayerRole::Unknown) == nullptr; },
         "video player with role Unknown"},
        {[&] { return view->GetInnerComponentReference(InnerComponentRole::UpgradeCapacity) == nullptr; },
         "inner reference view with role UpgradeCapacity"},
        {[&] { return view->GetInnerComponent(InnerComponentRole::UpgradeProduction) == nullptr; },
         "inner reference view with role UpgradeProduction"},
        {[&] { return view->SetState(StateRole::Main) == 0.0f; }, "state with role Main"},
        // A number the enumeration does not declare.
        {[&] { return view->GetButton(12345) == nullptr; }, "button with role Unknown"},
    };
    // Cleared on each pass, and compared with a list of one, so a lookup that logged twice or not
    // at all would fail.
    for (const auto& c : cases) {
        log.Clear();
        EXPECT_TRUE(c.lookupIsNull()) << c.message;
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  std::vector<std::string>{"View ShopWindow does not contain " + c.message + tail});
    }
    // The view's own example: a window directly under the root.
    log.Clear();
    EXPECT_EQ(view->GetButton(ButtonRole::Inventory), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error)[0],
              "View ShopWindow does not contain button with role Inventory, scene path: /UI/ShopWindow");
    // SetState returns 0 for a missing state and also for states that apply at once, so the return
    // value cannot tell them apart. The history can: the table's attempt at Main left no entry.
    EXPECT_TRUE(view->StateHistory.empty()) << "an unknown state is not applied";
}

// The template argument picks which list is searched, and the role travels as a plain number, so
// the same number can mean different things for different reference types.
TEST_F(StatefulComponentTest, GenericLookupsDispatchOnTheReferenceKindAndRefuseOtherTypes) {
    EXPECT_EQ(view->GetItem<ButtonReference>(static_cast<int32_t>(ButtonRole::Close)), &view->Buttons[0]);
    EXPECT_EQ(view->GetItem<TextReference>(static_cast<int32_t>(TextRole::Title)), &view->Texts[0]);
    EXPECT_EQ(view->GetItem<InnerComponentReference>(static_cast<int32_t>(InnerComponentRole::Upgrade)),
              &view->InnerComponents[0]);
    EXPECT_TRUE(view->HasItem<ImageReference>(static_cast<int32_t>(ImageRole::Icon)));
    EXPECT_FALSE(view->HasItem<SequenceReference>(static_cast<int32_t>(SequenceRole::Timer)));
    EXPECT_TRUE(log.Lines().empty());

    // They log as the lookup they stand for does.
    EXPECT_EQ(view->GetItem<SliderReference>(static_cast<int32_t>(SliderRole::Weight)), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(view->GetItem<DropdownReference>(static_cast<int32_t>(DropdownRole::Language)), nullptr);
    // The log is not cleared in between, so the count staying at 1 shows that this miss added
    // nothing to the slider's error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the dropdown lookup is silent";

    // Turns the exception into its text for comparison. A call that throws nothing gives "no
    // error", and an exception of another type is not caught here and fails the test.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // A state reference belongs to the view as well, yet the generic lookup refuses it; states
    // have their own calls, such as HasState and SetState.
    EXPECT_EQ(message([&] { view->GetItem<StateReference>(0); }),
              "Type Orvane::StatefulUI::StateReference is not supported");
    // The expected name is how libstdc++ spells std::string, so this line depends on that standard
    // library.
    EXPECT_EQ(message([&] { view->HasItem<std::string>(0); }),
              "Type std::__cxx11::basic_string<char> is not supported");
}

TEST_F(StatefulComponentTest, TextWritersReachEveryTextOfTheRole) {
    view->SetText(TextRole::Value, "120");
    EXPECT_EQ(price->text(), "120");
    EXPECT_EQ(pricePhrase->text(), "120");
    // Numbers are accepted too and are written without trailing zeros, 2.5 becoming "2.5".
    view->SetRawTextByRole(TextRole::Value, 2.5);
    EXPECT_EQ(price->text(), "2.5");
    view->SetText(TextRole::Ammo, "nobody");  // no text has the role: silent
    EXPECT_TRUE(log.Lines().empty());

    // Only texts with a key take the formatted phrase.
    price->SetText("kept");
    // PriceLine's key PRICE gives "{0} for {1}"; 3 fills the first placeholder and Gold the
    // second, which makes "3 for Gold". Price has no key and therefore no pattern to fill.
    view->SetRawTextValuesByRole(TextRole::Value, 3, "Gold");
    EXPECT_EQ(pricePhrase->text(), "3 for Gold");
    EXPECT_EQ(price->text(), "kept");
    // A key without a phrase shows the default.
    view->Texts[2].Identificator = "NO_SUCH_KEY";
    // The table lacks this key, so GetPhrase hands back the default it was passed. That default
    // has no placeholder, so the 3 does not appear in the result.
    view->SetRawTextValuesByRole(TextRole::Value, 3);
    EXPECT_EQ(pricePhrase->text(), "---");
}

TEST_F(StatefulComponentTest, ImageWritersSetEveryImageOfTheRoleOrLogAndChangeNothing) {
    // Writes a real atlas to load from. A sprite is addressed by the atlas path below Sprites
    // followed by its own name, here UI/Currency/Gold.
    Tests::AssetFolder assets;
    assets
        .Write("Sprites/UI/Currency", R"({"kind": "atlas", "texture": "Textures/Currency.png", "sprites": [
                   {"name": "Gold", "rect": {"x": 0, "y": 0, "width": 64, "height": 64}}]})")
        .Open();

    view->SetImageByRawRole(ImageRole::Icon, "UI/Currency/Gold");
    EXPECT_EQ(icon->sprite, "UI/Currency/Gold");
    EXPECT_EQ(iconToo->sprite, "UI/Currency/Gold");
    // The cast selects the overload that takes a sprite pointer; a bare nullptr could also convert
    // to a string argument. A null sprite empties the image's sprite name.
    view->SetImageByRawRole(ImageRole::Icon, static_cast<const Engine::Sprite*>(nullptr));
    EXPECT_EQ(icon->sprite, "");
    EXPECT_TRUE(log.Lines().empty());

    // The atlas exists but holds no sprite called Diamond, so the failure lies in the name inside
    // it, and the error gives the full path that was asked for.
    view->SetImageByRawRole(ImageRole::Icon, "UI/Currency/Diamond");
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Can't load a sprite UI/Currency/Diamond for an image with a role "
                                       "Icon, scene path: /UI/ShopWindow"});
    EXPECT_EQ(icon->sprite, "") << "a failed load leaves the images as they were";

    log.Clear();
    // Gold can be loaded, so the only thing missing is the role. Both overloads must report it
    // with the same text, hence the expected list of two equal lines.
    view->SetImageByRawRole(ImageRole::SlotIcon, "UI/Currency/Gold");
    view->SetImageByRawRole(ImageRole::SlotIcon, static_cast<const Engine::Sprite*>(nullptr));
    EXPECT_EQ(
        log.Texts(LogLevel::Error),
        std::vector<std::string>(
            2, "View ShopWindow does not contain image with role SlotIcon, scene path: /UI/ShopWindow"));
}

TEST_F(StatefulComponentTest, StatesAreRecordedAsAppliedEvenBeforeTheViewIsEnabled) {
    EXPECT_FALSE(window->activeInHierarchy());
    // The state processor is created on first use: absent after the build, present once a state
    // has been set, with no need for the window to be active.
    EXPECT_FALSE(view->createdStateProcessor());
    EXPECT_EQ(view->SetState(StateRole::Locked), 0.0f);
    EXPECT_TRUE(view->createdStateProcessor());
    // ApplyState takes the reference itself, whereas SetState looks it up by role. Both add to the
    // history, giving Locked and then Active.
    EXPECT_EQ(view->ApplyState(view->States[0]), 0.0f);
    EXPECT_EQ(view->StateHistory, (std::vector<int32_t>{static_cast<int32_t>(StateRole::Locked),
                                                        static_cast<int32_t>(StateRole::Active)}));
    // The capture reports the state applied last.
    EXPECT_EQ(CaptureView(*view).state(), "Active");
}

TEST_F(StatefulComponentTest, EnablingLocalisesTheKeyedTextsAndAppliesTheInitialStateEachTime) {
    // The builder made no entry for Default, so its place in the history can only come from the
    // initial state set here.
    StateReference initial;
    initial.Role = static_cast<int32_t>(StateRole::Default);
    view->SetInitialState(initial);
    view->ApplyInitialStateOnEnable = true;
    price->SetText("120");

    // Each pass spoils the title before disabling the window, so the next pass succeeds only if
    // enabling localises again rather than just the first time.
    for (int i = 0; i < 3; ++i) {
        window->SetActive(true);
        EXPECT_EQ(title->text(), "Shop");
        EXPECT_EQ(price->text(), "120") << "a text without a key keeps what code wrote";
        // Enabling writes the phrase as it stands, with placeholders unfilled; values arrive only
        // through the raw text writers.
        EXPECT_EQ(pricePhrase->text(), "{0} for {1}");
        title->SetText("changed");
        window->SetActive(false);
    }
    EXPECT_EQ(view->StateHistory, std::vector<int32_t>(3, static_cast<int32_t>(StateRole::Default)));

    // A text whose key is not to be localised, and a view that does not localise on enable.
    view->Texts[2].Localize = false;
    pricePhrase->SetText("written");
    window->SetActive(true);
    EXPECT_EQ(pricePhrase->text(), "written");
    window->SetActive(false);
    title->SetText("changed");
    // Switches localisation off for the whole view, whereas the flag cleared above affects a
    // single text.
    view->LocalizeOnEnable = false;
    window->SetActive(true);
    EXPECT_EQ(title->text(), "changed");
}

TEST_F(StatefulComponentTest, AReclaimedViewIsParkedInactiveAndLocalisedAgainWhenEnabled) {
    window->SetActive(true);
    title->SetText("stale");
    Core::GameContext ctx;
    // Reclaiming deactivates the window and moves it far away but leaves its texts alone, so the
    // stale title stays until the next enabling replaces it.
    view->OnReclaim(ctx);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(window->transform().position(), Engine::Vector3(99999.0f, 99999.0f, 99999.0f));
    EXPECT_EQ(title->text(), "stale");

    view->OnGet(ctx);
    EXPECT_FALSE(window->activeSelf()) << "taking it changes nothing until the pool activates it";
    window->SetActive(true);
    EXPECT_EQ(title->text(), "Shop");
}

TEST_F(StatefulComponentTest, AnimationEventsReachTheViewsHandlers) {
    std::vector<std::string> heard;
    // The handler receives a string_view, so the name is copied into a string before it is kept.
    view->AnimationEvent.Add([&](std::string_view name) { heard.emplace_back(name); });
    view->OnAnimatorEvent("Shake");
    Engine::AnimationEventArgument argument;
    argument.kind = Engine::AnimationEventArgument::Kind::Text;
    argument.text = "Flash";
    // Here the event arrives by function name with its argument: the name selects the view's
    // method and the text becomes the event. The return value tells whether the view knew the
    // name, which is why Footstep gives false and is not heard.
    EXPECT_TRUE(view->OnAnimationEvent("OnAnimatorEvent", argument));
    EXPECT_FALSE(view->OnAnimationEvent("Footstep", argument));
    EXPECT_EQ(heard, (std::vector<std::string>{"Shake", "Flash"}));
}

TEST_F(StatefulComponentTest, LookupsByRoleAllocateNothing) {
    // Enabled before the counting scope opens, so that work done on enabling is not counted
    // against the lookups.
    window->SetActive(true);
    Tests::AllocationScope allocations;
    int found = 0;
    // Five of the seven lookups succeed on each pass, while the toggle and the dropdown miss, so
    // 100 passes give 500. Both misses are of the silent kind, so no error message has to be built
    // while allocations are counted.
    for (int i = 0; i < 100; ++i) {
        found += view->GetButton(ButtonRole::Close) != nullptr;
        found += view->GetText(TextRole::Value) != nullptr;
        found += view->GetInnerComponent(InnerComponentRole::Upgrade) != nullptr;
        found += view->GetItem<ImageReference>(static_cast<int32_t>(ImageRole::Icon)) != nullptr;
        found += view->HasState(StateRole::Active);
        found += view->HasItem<ToggleReference>(static_cast<int32_t>(ToggleRole::All));
        found += view->GetDropdown(DropdownRole::Language) != nullptr;
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(found, 500);
}

TEST_F(StatefulComponentTest, ACaptureShowsTheViewAsATable) {
    window->SetActive(true);
    panel->SetActive(false);
    closeToo->gameObject().SetActive(false);
    // Must follow the activation, because enabling writes the PRICE phrase into the second Value
    // text and would replace the 120.
    view->SetText(TextRole::Value, "120");
    view->SetState(StateRole::Locked);

    Tests::ViewCapture expected;
    // Rows are named after roles, not objects, and a further entry of the same role gets a number,
    // so PriceLine appears as Value#2.
    expected.texts = {{"Title", "Shop"}, {"Value", "120"}, {"Value#2", "120"}};
    expected.images = {{"Icon", "UI/Old"}, {"Icon#2", "UI/Old"}};
    // Close#2 is still interactable although its object is inactive. The flag here and the hidden
    // list below record separate things.
    expected.buttons = {{"Close", true}, {"Close#2", true}, {"Upgrade", false}};
    expected.objects = {{"Bar", false}};
    expected.hidden = {"button Close#2"};
    expected.states = {"Locked"};
    EXPECT_EQ(CaptureView(*view), expected);
}

}  // namespace
}  // namespace Orvane::StatefulUI
