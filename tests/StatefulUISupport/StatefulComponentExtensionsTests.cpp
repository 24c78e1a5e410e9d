/*
 * Exercises the helpers that reach a view's controls by role, from a stateful component, from the
 * window's root view and from a component placed beside the view. The fixture builds one shop
 * window with a repeated text role and a repeated image role, and the tests share its component
 * and root pointers. Lookups come in forms that answer quietly, log an error or throw, and the
 * tests tell them apart by reading the captured log. Localisation and icon data are set up before
 * the window, so both are ready when a test writes a text or an image.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Features/UI/UIViewExtensions.h"
#include "Features/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/IconData.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"
#include "StatefulUISupport/StatefulView.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"
#include "Support/TwoLanguages.h"

namespace Orvane::StatefulUISupport {
namespace {

using Engine::GameObject;
using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::TextInputRole;
using StatefulUI::TextRole;

// Keeps both ways into the same window: `root` for the helpers that take a UIView and `component`
// for those that take the stateful component. Both are set in SetUp and point into the scene.
class AccessorsTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Engine::AssetDatabase::InitShipped();
        // The service is handed the address of a fixture member, so the earlier one is kept for
        // TearDown to put back.
        previous = Engine::Services::SetLocalization(&languages);
        StatefulUI::LocalizationUtils::UseProvider(std::make_unique<Tests::ServicePhrases>());
        // Icons are found by the hash of their key. The bin holds a pointer to `gem`, which is a
        // fixture member and so lives as long as `ctx`.
        Core::Add(ctx.GetKeyBin<IconData*>(), Core::StringHash(gem.key), &gem);
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("UI"));

        GameObject* object = GameObject::Create("Shop");
        StatefulUI::ViewBuilder view = Features::UI::BuildWindowRoot(*object);
        view.Button(ButtonRole::Close, "Close");
        view.Text(TextRole::Title, "Title");
        view.Text(TextRole::Amount, "First");
        // A second text under the same role, like the second Icon below, gives the plural forms
        // more than one reference to list.
        view.Text(TextRole::Amount, "Second");
        view.Image(ImageRole::Icon, "Icon", "UI/Icons/Lock");
        view.Image(ImageRole::Icon, "OtherIcon");
        view.Container(ContainerRole::Items, "Items", "Row");
        root = object->GetComponent<Features::UI::UIView>();
        component = root->view;
    }
    void TearDown() override {
        // Puts the earlier localisation back before the fixture's `languages` is destroyed, so the
        // service is not left pointing at a dead object.
        Engine::Services::SetLocalization(previous);
        SceneTest::TearDown();
    }

    Tests::TwoLanguages languages;
    Engine::ILocalization* previous = nullptr;
    Core::GameContext ctx;
    IconData gem{"Gem_icon", "UI/Icons/All/Gem_icon"};
    Features::UI::UIView* root = nullptr;
    StatefulUI::StatefulComponent* component = nullptr;
};

TEST_F(AccessorsTest, AMissingControlIsLoggedAndTheFormsThatGiveTheControlThrow) {
    Tests::LogCapture log;
    EXPECT_FALSE(HasButton(*component, ButtonRole::Continue));
    EXPECT_FALSE(Features::UI::HasImage(*root, ImageRole::Background));
    EXPECT_EQ(GetTextInput(*component, TextInputRole::Unknown), nullptr);
    EXPECT_EQ(log.Lines().size(), 0u) << "Has and the text-input lookup stay silent";

    EXPECT_EQ(GetButton(*component, ButtonRole::Continue), nullptr);
    EXPECT_THROW(Features::UI::Get(*root, ButtonRole::Continue), MissingRoleError);
    // One error comes from GetButton, which returns null, and one from Get, which logs as well as
    // throws. The count must hold before the second text is indexed.
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_NE(log.Texts(Engine::LogLevel::Error)[1].find("does not contain button with role Continue"),
              std::string::npos);

    Engine::Button& close = Features::UI::Get(*root, ButtonRole::Close);
    EXPECT_EQ(&close, component->GetButton(ButtonRole::Close)->Button.Get());
}

// The first listener adds 100 and the later ones add 1, so the final count shows which survived: 1
// means the last alone, 2 would mean both SetButton listeners, and 100 or more that the first was
// still attached.
TEST_F(AccessorsTest, ButtonsAreClearedOrSetToOneListener) {
    int taps = 0;
    Engine::Button& close = Features::UI::Get(*root, ButtonRole::Close);
    close.onClick.AddListener([&] { taps += 100; });
    // With false the listener already there is kept; with true the same lookup clears it.
    EXPECT_EQ(Features::UI::GetButton(*root, ButtonRole::Close, false).onClick.listenerCount(), 1u);
    EXPECT_EQ(Features::UI::GetButton(*root, ButtonRole::Close, true).onClick.listenerCount(), 0u);
    Features::UI::SetButton(*root, ButtonRole::Close, [&] { ++taps; });
    Features::UI::SetButton(*root, ButtonRole::Close, [&] { ++taps; }).onClick.Invoke();
    EXPECT_EQ(taps, 1);
}

TEST_F(AccessorsTest, PluralFormsListEveryReferenceOfTheRoleInOrder) {
    const std::vector<StatefulUI::TextReference*> texts = Features::UI::GetTexts(*root, TextRole::Amount);
    ASSERT_EQ(texts.size(), 2u);
    // Title was declared first and takes index 0, so the two Amount texts are at 1 and 2 in
    // declaration order.
    EXPECT_EQ(texts[0], &component->Texts[1]);
    EXPECT_EQ(texts[1], &component->Texts[2]);
    EXPECT_EQ(GetImages(*component, ImageRole::Icon).size(), 2u);
    EXPECT_TRUE(GetImages(*component, ImageRole::Background).empty());

    Features::UI::SetText(*root, TextRole::Amount, 42);
    // Reading the second reference shows that SetText by role does not stop at the first match.
    EXPECT_EQ(texts[1]->Value(), "42");
}

TEST_F(AccessorsTest, ATextIdentifierIsShownAtOnceAndLocalisedFromThenOn) {
    SetTextIdentifier(*component, TextRole::Title, "SHOP_TITLE");
    StatefulUI::TextReference* title = component->GetText(TextRole::Title);
    EXPECT_EQ(title->Identificator, "SHOP_TITLE");
    EXPECT_TRUE(title->Localize);
    // Copied into a string, because the label's value is replaced when the language changes below.
    const std::string shown(title->Value());
    EXPECT_EQ(shown, StatefulUI::LocalizationUtils::GetPhrase("SHOP_TITLE"));
    ASSERT_TRUE(languages.SelectLocale("de"));
    // The text is written again by this explicit call, after the new locale has been selected.
    component->Localize();
    EXPECT_NE(std::string(title->Value()), shown) << "a new language writes the new phrase";
}

TEST_F(AccessorsTest, IconKeysSetTheRegisteredSpriteAndBlankKeysChangeNothing) {
    Tests::LogCapture log;
    for (const char* blank : {"", "  "})
        SetImage(*component, ImageRole::Icon, blank, ctx);
    EXPECT_EQ(component->GetImage(ImageRole::Icon)->Image->sprite, "UI/Icons/Lock");
    EXPECT_EQ(log.Lines().size(), 0u);

    // A key that is not blank but unknown also leaves the sprite alone, though it logs one error
    // naming the key.
    SetImage(*component, ImageRole::Icon, "Nothing", ctx);
    EXPECT_EQ(component->GetImage(ImageRole::Icon)->Image->sprite, "UI/Icons/Lock");
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"No icon is registered under the key Nothing"});

    Features::UI::SetImage(*root, ImageRole::Icon, "Gem_icon", ctx);
    // Both images take the sprite from `gem`, including OtherIcon, which was declared without one.
    for (StatefulUI::ImageReference* image : GetImages(*component, ImageRole::Icon))
        EXPECT_EQ(image->Image->sprite, "UI/Icons/All/Gem_icon");
}

TEST_F(AccessorsTest, AViewComponentFindsTheStatefulViewBesideItAndInitialisesContainers) {
    auto* view = component->gameObject().AddComponent<StatefulView>();
    // The new component sits on the same object as the stateful component and resolves to that
    // very instance, so its lookups reach the window's controls.
    EXPECT_EQ(&view->view(), component);
    EXPECT_EQ(&view->Get(ButtonRole::Close), component->GetButton(ButtonRole::Close)->Button.Get());
    EXPECT_THROW(view->GetImage(ImageRole::Background), MissingRoleError);

    StatefulUI::BaseContainerView& items = view->Get(ContainerRole::Items);
    EXPECT_TRUE(items.inited);
}

}  // namespace
}  // namespace Orvane::StatefulUISupport
