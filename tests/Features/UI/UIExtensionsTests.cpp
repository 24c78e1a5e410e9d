/*
 * Tests the shared UI helpers in two parts, each with its own fixture. The first opens a pooled
 * window through UIModule and checks that binding its close buttons repeatedly leaves one
 * listener, which plays a sound and closes the window. The second builds a reward view by hand and
 * passes it rewards of several test types; SetUpRewardView constructs the reward, writes the title
 * and hands over to the function registered for the concrete type. Expected colours come from a
 * rarity table with a deliberate gap, so an untouched background can be told from a styled one.
 */
#include <gtest/gtest.h>
#include <stdexcept>

#include <memory>
#include <string>
#include <vector>

#include "Core/Context/AssetObjects.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentReference.h"
#include "Core/Pools/CompositePool.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/FrameDriver.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Templates.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Features/Sounds/SoundCommands.h"
#include "Features/UI/StyleConfigs.h"
#include "Features/UI/UIExtensions.h"
#include "Features/UI/UIModule.h"
#include "Features/UI/UiConstants.h"
#include "Features/UI/WindowTemplates.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/IconData.h"
#include "Support/SceneFixture.h"
#include "Support/TwoLanguages.h"

namespace Orvane::Features::UI {
namespace {

using Engine::GameObject;
using Inventory::Rarity;
using StatefulUI::ButtonRole;
using StatefulUI::ImageRole;
using StatefulUI::StateRole;
using StatefulUI::TextRole;

// A window with two close buttons, as some designers make them (a cross and a "back" band).
void TwoCloseButtons(GameObject& root) {
    // Two buttons share the role Close, so code that looks up a single button by role would miss
    // one of them. Continue is there to show that other roles are left unbound.
    StatefulUI::ViewBuilder view = BuildWindowRoot(root);
    view.Button(ButtonRole::Close, "Cross");
    view.Button(ButtonRole::Close, "Back");
    view.Button(ButtonRole::Continue, "Continue");
}

class ClosingPresenter final : public BasePresenter {
public:
    void Bind(Core::GameContext& context, UIView& root) override {
        // The base call comes first: BindCloseButtons receives no view, just the presenter, and
        // has to find the buttons through the view bound to it.
        BasePresenter::Bind(context, root);
        UIExtensions::BindCloseButtons(*this, context);
    }
};

class BindCloseButtonsTest : public Tests::SceneTest {
protected:
    // Order matters here: the pool is placed in the context before the module is initialised, the
    // template is registered before the pool that refers to it by name, and the presenter has its
    // key before it is registered. The name "Shop" ties template, pool and presenter together.
    void SetUp() override {
        Engine::SceneLoop::Attach(driver);
        // The service is global and is handed the address of a fixture member, so the former one
        // is kept and put back in TearDown.
        previous = Engine::Services::SetLocalization(&languages);
        StatefulUI::LocalizationUtils::UseProvider(std::make_unique<Tests::ServicePhrases>());
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("UI"));
        ctx.Set<Core::CompositePool<UIView>>(&pools);
        module.Init(ctx);
        Engine::Templates::Register("Shop", TwoCloseButtons);
        pools.RegisterPool(ctx, "Shop", Core::ComponentReference<UIView>("Shop"), false, 0).GetResult();
        presenter.key = "Shop";
        RegisterPresenter(ctx, presenter);
    }
    // Undoes SetUp from the user down to what it uses: the module goes before the pools its
    // windows come from, the pools are disposed before they leave the context, and the scene is
    // torn down last.
    void TearDown() override {
        module.Dispose(ctx);
        pools.Dispose();
        ctx.Unset<Core::CompositePool<UIView>>(&pools);
        Engine::Services::SetLocalization(previous);
        SceneTest::TearDown();
    }

    // Goes through the whole button list, because GetButton returns a single reference for a role.
    // Roles are stored as integers, hence the cast. The view must already be bound, so the window
    // has to have been opened.
    std::vector<Engine::Button*> CloseButtons() {
        std::vector<Engine::Button*> buttons;
        for (auto& reference : presenter.view->view->Buttons)
            if (reference.Role == static_cast<int32_t>(ButtonRole::Close))
                buttons.push_back(reference.Button.Get());
        return buttons;
    }

    Engine::FrameDriver driver;
    Tests::TwoLanguages languages;
    Engine::ILocalization* previous = nullptr;
    Core::GameContext ctx;
    Core::CompositePool<UIView> pools;
    UIModule module;
    ClosingPresenter presenter;
};

TEST_F(BindCloseButtonsTest, EveryCloseButtonKeepsOneListenerThatPlaysTheSoundAndCloses) {
    // The window is opened twice and then bound once more by hand, so the close buttons are bound
    // repeatedly before their listeners are counted.
    module.Open("Shop");
    module.Close("Shop", ctx);
    module.Open("Shop");
    UIExtensions::BindCloseButtons(presenter, ctx);
    const std::vector<Engine::Button*> buttons = CloseButtons();
    ASSERT_EQ(buttons.size(), 2u);
    for (Engine::Button* button : buttons)
        EXPECT_EQ(button->onClick.listenerCount(), 1u) << "rebinding replaced, not added";
    EXPECT_EQ(presenter.view->view->GetButton(ButtonRole::Continue)->Button->onClick.listenerCount(), 0u);

    for (Engine::Button* button : buttons) {
        ASSERT_TRUE(presenter.Opened);
        button->onClick.Invoke();
        EXPECT_FALSE(presenter.Opened) << button->gameObject().name();
        // Opened again because the next button needs an open window to close.
        module.Open("Shop");
    }
    const auto& sounds = ctx.GetBin<Sounds::PlaySoundCommand>().elems;
    // Two clicks give two sounds. The direct module.Close at the start and the openings add none,
    // so the sound belongs to the button and not to closing as such.
    ASSERT_EQ(sounds.length, 2);
    EXPECT_EQ(sounds.data[0].key, "UI_Close");
    EXPECT_EQ(sounds.data[1].key, "UI_Close");
}

// A reward of any kind: the fields every kind has, and those a few kinds add.
class TestReward : public GameReward::IReward {
public:
    std::string icon, key;
    double amount = 0.0;
    Inventory::Rarity rarity = Inventory::Rarity::Common;
    // Counts the Construct calls, so tests can check that setting up a view constructs the reward
    // exactly once.
    int32_t constructs = 0;

    const std::string& Icon() const override { return icon; }
    void Icon(std::string value) override { icon = std::move(value); }
    double Amount() const override { return amount; }
    void Amount(double value) override { amount = value; }
    const std::string& Key() const override { return key; }
    void Key(std::string value) override { key = std::move(value); }
    // Returns the key, so the expected title is the same string whether a view asks for Key or
    // VisualName.
    std::string VisualName() const override { return key; }
    Inventory::Rarity Rarity() const override { return rarity; }
    void Rarity(Inventory::Rarity value) override { rarity = value; }
    std::unique_ptr<GameReward::IReward> Clone() const override {
        // Throws so that a view that copies its reward fails the test instead of passing
        // unnoticed.
        throw std::logic_error("these tests never copy a reward");
    }
    void Construct(Core::GameContext&) override { ++constructs; }
    void Apply(Core::GameContext&) override {}
    void ShowIfUnique(Core::GameContext&) override {}
    void ApplySilent(Core::GameContext&) override {}
};
// The kinds are separate types even where they add no field, since the view function is chosen by
// the concrete type of the reward.
struct ItemKind final : TestReward {
    int32_t district = 0;
};
struct ResourceKind final : TestReward {};
struct CompanionKind final : TestReward {};
struct WeaponModKind final : TestReward {};
struct RandomWeaponModKind final : TestReward {
    int32_t min = 0, max = 0;
};
// Left out of RegisterTestKinds on purpose, to exercise a reward whose type has no view function.
struct UnlistedKind final : TestReward {};

// Ties each listed test type to one of the shared set-up functions. The callbacks receive the
// concrete type, which is how district, min and max are reached although SetUpRewardView is called
// with a base reference. It runs before each test of the fixture, so registering a type again has
// to be accepted.
void RegisterTestKinds() {
    UIExtensions::RegisterRewardView<ItemKind>(
        [](Core::GameContext& ctx, ItemKind& reward, StatefulUI::StatefulComponent& c) {
            UIExtensions::SetUpItemRewardView(ctx, reward, c, reward.district);
        });
    UIExtensions::RegisterRewardView<ResourceKind>(
        [](Core::GameContext& ctx, ResourceKind& reward, StatefulUI::StatefulComponent& c) {
            UIExtensions::SetUpAmountRewardView(ctx, reward, c);
        });
    UIExtensions::RegisterRewardView<CompanionKind>(
        [](Core::GameContext& ctx, CompanionKind& reward, StatefulUI::StatefulComponent& c) {
            UIExtensions::SetUpCompanionRewardView(ctx, reward, c);
        });
    UIExtensions::RegisterRewardView<WeaponModKind>(
        [](Core::GameContext& ctx, WeaponModKind& reward, StatefulUI::StatefulComponent& c) {
            UIExtensions::SetUpWeaponModRewardView(ctx, reward, c);
        });
    UIExtensions::RegisterRewardView<RandomWeaponModKind>(
        [](Core::GameContext& ctx, RandomWeaponModKind& reward, StatefulUI::StatefulComponent& c) {
            UIExtensions::SetUpRandomWeaponModRewardView(ctx, reward, c, reward.min, reward.max);
        });
}

// A colour that Shade cannot produce, as its green is 0.5 and Shade's is 0.2. Finding it after a
// call proves that the background was not written.
const Engine::Color Untouched{0.5f, 0.5f, 0.5f, 1.0f};
// Encodes the rarity in the red channel, so a wrong table entry shows up as a different colour:
// rarity 3 gives red 0.03.
Engine::Color Shade(int32_t rarity) {
    return {0.01f * static_cast<float>(rarity), 0.2f, 0.3f, 1.0f};
}

class RewardViewTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Engine::AssetDatabase::InitShipped();
        RegisterTestKinds();
        // Rarities 0 to 14 but 5, whose items keep their background.
        for (int32_t r = 0; r <= 14; ++r)
            if (r != 5)
                rarities[static_cast<Rarity>(r)].color = Shade(r);
        ctx.Set<RaritiesConfig>(&rarities);
        // The context stores pointers into the icons vector, so the vector must not grow or shrink
        // afterwards.
        for (StatefulUISupport::IconData& icon : icons)
            Core::Add(ctx.GetKeyBin<StatefulUISupport::IconData*>(), Core::StringHash(icon.key), &icon);

        // Builds by hand the texts, images and states that the reward views write to, with the
        // Stars component nested inside the item.
        GameObject* root = GameObject::Create("RewardItem");
        StatefulUI::ViewBuilder item(*root);
        item.Text(TextRole::Title, "Title");
        item.Text(TextRole::Amount, "Amount");
        item.Image(ImageRole::Background, "Background").color = Untouched;
        item.Image(ImageRole::Icon, "Icon");
        item.Image(ImageRole::SlotIcon, "SlotIcon");
        item.State(StateRole::Item);
        item.State(StateRole::Default);
        StatefulUI::ViewBuilder(item.Inner(StatefulUI::InnerComponentRole::Stars, "Stars"))
            .State(StateRole::Inactive);
        view = &item.view();
        // A marker that shows whether a view function wrote the amount. A function that clears the
        // text leaves it empty, which differs from "before".
        view->SetText(TextRole::Amount, "before");
    }
    void TearDown() override {
        Core::AssetObjects::Clear();
        SceneTest::TearDown();
    }

    std::string Text(TextRole role) { return std::string(view->GetText(role)->Value()); }
    std::string Sprite(ImageRole role) { return view->GetImage(role)->Image->sprite; }
    Engine::Color Background() { return view->GetImage(ImageRole::Background)->Image->color; }
    // Returns 0 when no state has been set, because back on an empty vector is undefined.
    int32_t LastState() { return view->StateHistory.empty() ? 0 : view->StateHistory.back(); }

    Core::GameContext ctx;
    RaritiesConfig rarities;
    std::vector<StatefulUISupport::IconData> icons{{"Bucks_icon", "UI/Icons/All/Bucks_icon"},
                                                   {"Gem_icon", "UI/Icons/All/Gem_icon"}};
    StatefulUI::StatefulComponent* view = nullptr;
};

TEST_F(RewardViewTest, AnItemShowsItsIconRarityNumeralAndTheStyleOfItsDistrict) {
    struct Case {
        int32_t district;
        Rarity rarity;
        std::string amount;
        Engine::Color background;
    };
    // Two inputs act independently: the numeral comes from the reward's rarity and the background
    // from its district minus one. District 4 with Epic shows III, the value of Epic, and
    // Shade(3); district 0 with Rare shows II but takes Shade(0).
    const Case cases[] = {
        {1, Rarity::Common, "", Shade(0)},  // the roman numeral of 0 is empty
        {0, Rarity::Rare, "II", Shade(0)},  // district 0 also takes rarity 0
        {4, Rarity::Epic, "III", Shade(3)},
        {6, Rarity::Legendary, "IV", Untouched},  // rarity 5 has no style: the colour stays
        {15, Rarity::Antique, "XIV", Shade(14)},
        {20, Rarity::Antique, "XIV", Shade(14)},  // beyond the last rarity: the last one's style
    };
    for (const Case& c : cases) {
        // The view is shared by the cases, so the previous colour is wiped; otherwise the case
        // that expects no change would see an older style.
        view->GetImage(ImageRole::Background)->Image->color = Untouched;
        ItemKind item;
        item.key = "AK";
        item.icon = "Gem_icon";
        item.rarity = c.rarity;
        item.district = c.district;
        UIExtensions::SetUpRewardView(ctx, item, *view);
        EXPECT_EQ(item.constructs, 1);
        EXPECT_EQ(Text(TextRole::Title), "AK");
        EXPECT_EQ(LastState(), static_cast<int32_t>(StateRole::Item));
        EXPECT_EQ(view->GetInnerComponent(StatefulUI::InnerComponentRole::Stars)->StateHistory.back(),
                  static_cast<int32_t>(StateRole::Inactive));
        EXPECT_EQ(Sprite(ImageRole::SlotIcon), "UI/Icons/All/Gem_icon");
        EXPECT_EQ(Text(TextRole::Amount), c.amount) << c.district;
        EXPECT_EQ(Background(), c.background) << c.district;
    }
}

TEST_F(RewardViewTest, OtherKindsShowTheirIconAmountAndBackground) {
    ResourceKind resource;
    resource.key = "Money";
    resource.icon = "Bucks_icon";
    resource.amount = 1234.0;
    CompanionKind companion;
    companion.key = "Dog";
    companion.icon = "Bucks_icon";
    companion.amount = 5.0;
    companion.rarity = Rarity::Epic;
    WeaponModKind mod;
    mod.key = "Silencer_1";
    mod.icon = "Bucks_icon";
    mod.rarity = Rarity::Mythical;  // no style: the background stays
    RandomWeaponModKind randomMod;
    randomMod.key = "Box";
    randomMod.icon = "Bucks_icon";
    randomMod.rarity = Rarity::Uncommon;
    randomMod.min = 2;
    randomMod.max = 4;

    struct Case {
        TestReward* reward;
        std::string amount;
        Engine::Color background;
    };
    // These kinds have no district. A resource takes the fixed item background, the others the
    // style of their own rarity without subtracting one: Epic is 3 and gives Shade(3), Uncommon is
    // 1 and gives Shade(1). Amounts differ as well: 1234 is shortened to x1.23K, a mod clears the
    // text, and a random mod shows its range.
    const Case cases[] = {
        {&resource, "x1.23K", UiConstants::Colors::ItemBgColor},
        {&companion, "x5", Shade(3)},
        {&mod, "", Untouched},
        {&randomMod, "2-4", Shade(1)},
    };
    for (const Case& c : cases) {
        view->GetImage(ImageRole::Background)->Image->color = Untouched;
        // All four rewards use the same icon, so without clearing it a view that failed to set the
        // sprite would pass on the one left by the case before.
        view->GetImage(ImageRole::Icon)->Image->sprite.clear();
        UIExtensions::SetUpRewardView(ctx, *c.reward, *view);
        EXPECT_EQ(Text(TextRole::Title), c.reward->key);
        EXPECT_EQ(LastState(), static_cast<int32_t>(StateRole::Default));
        EXPECT_EQ(Sprite(ImageRole::Icon), "UI/Icons/All/Bucks_icon") << c.reward->key;
        EXPECT_EQ(Text(TextRole::Amount), c.amount) << c.reward->key;
        EXPECT_EQ(Background(), c.background) << c.reward->key;
    }
    EXPECT_EQ(UiConstants::Colors::ItemBgColor * 255.0f, Engine::Color(124.0f, 157.0f, 194.0f, 255.0f));
}

TEST_F(RewardViewTest, AKindWithoutAViewOfItsOwnChangesOnlyTheTitle) {
    // Amount and icon are filled in to show that they are ignored. Without a registered function
    // the reward is still constructed and its title written, while the amount stays "before", no
    // state is set, and the icon and background keep their initial values.
    UnlistedKind gate;
    gate.key = "Gate_3";
    gate.icon = "Bucks_icon";
    gate.amount = 9.0;
    UIExtensions::SetUpRewardView(ctx, gate, *view);
    EXPECT_EQ(gate.constructs, 1);
    EXPECT_EQ(Text(TextRole::Title), "Gate_3");
    EXPECT_EQ(Text(TextRole::Amount), "before");
    EXPECT_TRUE(view->StateHistory.empty());
    EXPECT_EQ(Sprite(ImageRole::Icon), "");
    EXPECT_EQ(Background(), Untouched);
}

}  // namespace
}  // namespace Orvane::Features::UI
