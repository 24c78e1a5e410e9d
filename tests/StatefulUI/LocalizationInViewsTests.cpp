/*
 * Checks which texts of a view tree receive phrases and at which moment: when the view is enabled,
 * when the language changes under a subscription, and when localisation is called directly. The
 * main fixture builds a window with three nested list levels and a nested panel, fills them in
 * English and then switches languages to see how deep the pass reaches. The other fixture keeps
 * its window inactive, so each test picks the provider and texts before enabling it. The last test
 * covers the text export, which walks the same views.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentReference.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "Support/SceneFixture.h"
#include "Support/TwoLanguages.h"

namespace Orvane::StatefulUI {
namespace {

using Engine::GameObject;

using Tests::ServicePhrases;
using Tests::TwoLanguages;

// A window (a keyed title, a keyed text code writes, a nested panel with a list) whose list holds rows,
// each row a list of cells, each cell a list of leaves; every view has a keyed title.
class LocalizeTest : public Tests::SceneTest {
protected:
    // The language service and the provider come first, since views look up their phrases as they
    // are enabled. Templates and pools follow, and the window with its fills comes last.
    void SetUp() override {
        // Setting the service hands back the one in place before, which TearDown restores.
        previous = Engine::Services::SetLocalization(&languages);
        LocalizationUtils::UseProvider(std::make_unique<ServicePhrases>());
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("UI"));
        for (const char* key : {"Row", "Cell", "Leaf"}) {
            // Names the template each item's list uses: Row holds Cell, Cell holds Leaf, and Leaf
            // gets an empty name and therefore no container.
            std::string inner = key == std::string("Row") ? "Cell" : key == std::string("Cell") ? "Leaf" : "";
            // Both captures are copies because the template runs later, when the fills create
            // items. The copied key pointer stays valid since it points to a string literal.
            Engine::Templates::Register(key, [key, inner](GameObject& root) {
                ViewBuilder item(root);
                item.Text(TextRole::Title, "Title", key);
                if (!inner.empty())
                    item.Container(ContainerRole::Items, "Items", inner);
            });
            Pools()
                ->RegisterPool(ctx, key, Core::ComponentReference<StatefulComponent>(key), false, 0)
                .GetResult();
        }
        GameObject* root = GameObject::Create("Window");
        // The window stays inactive while it is put together, so enabling it finds all its texts
        // and flags in place.
        root->SetActive(false);
        ViewBuilder build(*root);
        window = &build.view();
        build.Text(TextRole::Title, "Title", "WINDOW");
        build.Text(TextRole::Amount, "Count", "COUNT");
        // Applies to the text added just before, so this line must directly follow it. Cleared
        // before the window is enabled, the flag keeps the phrase for "COUNT" from replacing what
        // code writes.
        window->Texts.back().Localize = false;
        rows = &build.Container(ContainerRole::Items, "Rows", "Row");
        ViewBuilder panel(build.Inner(InnerComponentRole::Mount, "Panel"));
        panel.Text(TextRole::Title, "Title", "PANEL");
        panelList = &panel.Container(ContainerRole::Items, "List", "Leaf");
        root->SetActive(true);
        window->SetText(TextRole::Amount, "12");

        // Each bind fills the list of the item it is given, so the nesting yields two rows, four
        // cells and four leaves. The panel's own list adds a fifth leaf.
        rows->SetData(
            ctx, 2,
            [this](StatefulComponent& row, int32_t) {
                Inner(row).SetData(
                    ctx, 2,
                    [this](StatefulComponent& cell, int32_t) {
                        Inner(cell).SetData(
                            ctx, 1, [](StatefulComponent&, int32_t) {}, false);
                    },
                    false);
            },
            false);
        panelList->SetData(
            ctx, 1, [](StatefulComponent&, int32_t) {}, false);
    }
    // The service is a member of this fixture, so the global pointer must be put back before the
    // fixture is destroyed. Pooled views are disposed before that, while the service is still in
    // place.
    void TearDown() override {
        Pools()->Dispose();
        Engine::Services::SetLocalization(previous);
        SceneTest::TearDown();
    }

    Core::CompositePool<StatefulComponent>* Pools() {
        return ctx.Get<Core::CompositePool<StatefulComponent>>();
    }
    // Needs a view with an Items container, so it works for the window, rows, cells and the panel
    // but not for a leaf.
    static BaseContainerView& Inner(StatefulComponent& view) {
        return *view.GetContainer(ContainerRole::Items)->container;
    }
    static std::string Title(StatefulComponent& view) {
        return std::string(view.GetText(TextRole::Title)->Value());
    }

    // The titles of the window, a row, a cell, a leaf, the panel and the panel's leaf.
    std::vector<std::string> Titles() {
        // Takes the second row and its second cell, so a pass that reached just the first item of
        // a list would be noticed.
        StatefulComponent& row = *rows->instances.data[1].Get();
        StatefulComponent& cell = *Inner(row).instances.data[1].Get();
        StatefulComponent& leaf = *Inner(cell).instances.data[0].Get();
        return {Title(*window),
                Title(row),
                Title(cell),
                Title(leaf),
                Title(*window->GetInnerComponent(InnerComponentRole::Mount)),
                Title(*panelList->instances.data[0].Get())};
    }

    TwoLanguages languages;
    Engine::ILocalization* previous = nullptr;
    Core::GameContext ctx;
    StatefulComponent* window = nullptr;
    BaseContainerView* rows = nullptr;
    BaseContainerView* panelList = nullptr;
};

TEST_F(LocalizeTest, ALanguageChangeRelocalisesTheWindowTwoListLevelsAndItsNestedViewsOnly) {
    EXPECT_EQ(Titles(),
              (std::vector<std::string>{"en:WINDOW", "en:Row", "en:Cell", "en:Leaf", "en:PANEL", "en:Leaf"}));
    {
        // The inner block limits the subscription's lifetime. Its destructor must unsubscribe,
        // which the subscriber count after the block confirms.
        LocaleChangeLocalization subscription(*window);
        ASSERT_TRUE(languages.SelectLocale("de"));
        // Starting at the window, rows are the first list level and cells the second, and both
        // change. The leaves below the cells keep "en:", and so does the leaf in the panel's list,
        // although the panel's own title changes.
        EXPECT_EQ(Titles(), (std::vector<std::string>{"de:WINDOW", "de:Row", "de:Cell", "en:Leaf", "de:PANEL",
                                                      "en:Leaf"}))
            << "a third list level and the lists of nested views are left for their next enable";
        EXPECT_EQ(window->GetText(TextRole::Amount)->Value(), "12")
            << "a text not to localise keeps what code wrote";
    }
    EXPECT_EQ(languages.subscribers(), 0u);
    ASSERT_TRUE(languages.SelectLocale("en"));
    EXPECT_EQ(Titles()[0], "de:WINDOW") << "dropped, the subscription localises nothing";
}

TEST_F(LocalizeTest, ASubscriptionOutlivingItsViewDoesNothing) {
    LocaleChangeLocalization subscription(*window);
    // The subscription still exists when the language changes, so its callback runs and has to
    // notice that the view is gone.
    Engine::DestroyImmediate(&window->gameObject());
    EXPECT_TRUE(languages.SelectLocale("de"));
}

class PlainViewTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        root = GameObject::Create("Window");
        // Inactive from the start, so a test can finish the texts and provider before the view is
        // enabled.
        root->SetActive(false);
    }
    GameObject* root = nullptr;
};

TEST_F(PlainViewTest, AMissingPhraseShowsTheDefault) {
    LocalizationUtils::UseProvider(std::make_unique<EmptyLocalizationProvider>());
    ViewBuilder build(*root);
    // The designer text stands in the label beforehand, so "---" can only come from the lookup
    // made on enabling. A missing key therefore overwrites what the designer typed.
    build.Text(TextRole::Title, "Title", "NO_SUCH_KEY").SetText("designer text");
    root->SetActive(true);
    EXPECT_EQ(build.view().GetText(TextRole::Title)->Value(), "---");
}

TEST_F(PlainViewTest, ABakedListIsRelocalisedBeforeItsFirstFill) {
    ViewBuilder build(*root);
    root->SetActive(true);
    GameObject& stars = build.Panel("Stars");
    // Neither Init nor a fill is called on this container, so the pass has to find its views
    // through serializedInstances.
    auto* baked = stars.AddComponent<BakedContainerView>();
    ViewBuilder star(*GameObject::Create("Star", &stars.transform()));
    star.Text(TextRole::Title, "Title", "STAR").SetText("designer text");
    baked->serializedInstances.push_back(&star.view());
    // The container was added by hand and not by the builder, so its reference has to be entered
    // by hand for the view to know it.
    build.view().Containers.push_back({.role = 0, .container = baked});

    LocalizationUtils::UseProvider(std::make_unique<EmptyLocalizationProvider>());
    build.view().LocalizeRecursively();
    EXPECT_EQ(star.view().GetText(TextRole::Title)->Value(), "---");
}

TEST_F(PlainViewTest, TheExportListsOwnThenNestedThenStatePhrases) {
    ViewBuilder build(*root);
    build.Text(TextRole::Title, "Title", "K").SetText("T");
    // Each exported line holds the quoted key, a tab and the quoted text currently in the label.
    // The window is never enabled here, so the labels keep the texts set by the test.
    EXPECT_EQ(build.view().CopyLocalization(), "\"K\"\t\"T\"\n");

    build.Text(TextRole::Amount, "Count").SetText("code writes this");
    build.Text(TextRole::Power, "Power", "P").SetText("p");
    // Two kinds of text are left out of the export: the Count text, which has no key, and this
    // one, which has the key "P" but is not to be localised.
    build.view().Texts.back().Localize = false;
    ViewBuilder panel(build.Inner(InnerComponentRole::Mount, "Panel"));
    panel.Text(TextRole::Title, "Title", "N").SetText("nested");
    Engine::RichText& stateLabel = build.Text(TextRole::Amount, "StateLabel");
    stateLabel.SetText("won");
    // The label has no key of its own, so it is not exported among the view's texts. It appears
    // through this entry, as "S" with the label's text, after the nested panel's phrase.
    build.view().PhrasesFromStates.push_back({.Role = 0, .Identificator = "S", .RichLabel = &stateLabel});
    EXPECT_EQ(build.view().CopyLocalization(), "\"K\"\t\"T\"\n\"N\"\t\"nested\"\n\"S\"\t\"won\"\n");
}

}  // namespace
}  // namespace Orvane::StatefulUI
