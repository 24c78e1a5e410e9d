/*
 * Builds a whole view in code, instantiates it through a registered template and compares it with
 * a literal expectation. The phrase provider and the template are both set up before the
 * instantiation, since the view takes its localised title as it wakes. Lookups by role check the
 * parent, the declared state and the nested view first, and one capture then compares the controls
 * and the applied state together.
 */
#include "StatefulUI/ViewBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"
#include "StatefulUI/LocalizationUtils.h"
#include "Support/SceneFixture.h"
#include "Support/ViewCapture.h"

namespace Orvane::StatefulUI {
namespace {

class Phrases final : public ILocalizationProvider {
public:
    std::string GetPhrase(std::string_view key, std::string_view defaultValue) override {
        // Any key but REWARD_TITLE gives back its default, so a title reading "Reward" shows that
        // its key went through this provider.
        return key == "REWARD_TITLE" ? "Reward" : std::string(defaultValue);
    }
};

class ViewBuilderTest : public Tests::SceneTest {};

// A template written with the builder is a view whose controls are listed in declaration order, which
// wakes only once the whole tree is built: its texts are localised and its initial state applied once.
TEST_F(ViewBuilderTest, ATemplateDeclaredWithTheBuilderWakesAsAWholeView) {
    LocalizationUtils::UseProvider(std::make_unique<Phrases>());
    Engine::Templates::Register("RewardWindow", [](Engine::GameObject& root) {
        ViewBuilder view(root);
        Engine::GameObject& body = view.Panel("Body");
        view.Text(TextRole::Title, "Title", "REWARD_TITLE", &body.transform());
        view.Text(TextRole::Amount, "Amount", {}, &body.transform()).SetText("x5");
        view.Image(ImageRole::Icon, "Icon", "UI/Currency/Gold", &body.transform());
        view.Button(ButtonRole::Claim, "Claim");
        view.Object(ObjectRole::Bar, "Bar").SetActive(false);
        // A second builder on the inner component keeps Level in the card's own view: it is read
        // through GetInnerComponent, and the expected texts of the outer view leave it out.
        ViewBuilder card(view.Inner(InnerComponentRole::Upgrade, "Card"));
        card.Text(TextRole::Level, "Level").SetText("3");
        // Declared but not applied: HasState finds Claimed, while the capture lists NotClaimed
        // alone.
        view.State(StateRole::Claimed);
        view.InitialState(StateRole::NotClaimed);
    });

    Engine::GameObject* window = Engine::Templates::Instantiate("RewardWindow");
    auto* view = window->GetComponent<StatefulComponent>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(
        view->GetText(TextRole::Title)->RichLabel->gameObject().transform().parent()->gameObject().name(),
        "Body");
    EXPECT_TRUE(view->HasState(StateRole::Claimed));
    EXPECT_EQ(view->GetInnerComponent(InnerComponentRole::Upgrade)->GetText(TextRole::Level)->Value(), "3");

    Tests::ViewCapture expected;
    expected.texts = {{"Title", "Reward"}, {"Amount", "x5"}};
    expected.images = {{"Icon", "UI/Currency/Gold"}};
    expected.buttons = {{"Claim", true}};
    expected.objects = {{"Bar", false}};
    expected.states = {"NotClaimed"};
    EXPECT_EQ(Tests::CaptureView(*view), expected);
}

}  // namespace
}  // namespace Orvane::StatefulUI
