/*
 * Fills, extends, shrinks and clears a container of pooled item views and compares what three
 * places say afterwards: the list the container holds, the sibling order under its rectangle, and
 * the count of idle views in the pool. Each pooled test starts from a registered template, a pool
 * that creates views from it and a window whose container names the same key, so these must be set
 * up in that order. Further tests cover the size and positions a fill works out, and a failed pool
 * lookup. The last fixture runs the same calls on a baked container, whose views are placed
 * beforehand and are neither added nor taken away.
 */
#include "StatefulUI/ContainerView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentReference.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/ViewBuilder.h"
#include "Support/SceneFixture.h"

namespace Orvane::StatefulUI {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// A key's phrase is the key in brackets.
class Bracketed final : public ILocalizationProvider {
public:
    // Ignores the default phrase passed as second argument, so a text in brackets proves that its
    // key was looked up: "SLOT" becomes "[SLOT]".
    std::string GetPhrase(std::string_view key, std::string_view) override {
        return "[" + std::string(key) + "]";
    }
};

// A window with a "Slots" container of "Slot" item views: each has a keyed name, a plain amount and a
// nested badge with a keyed title. The container's rectangle also holds a header that is no item.
class ContainerViewTest : public Tests::SceneTest {
protected:
    // The template is registered before the pool that refers to it, and the pool before any test
    // fills the container, since a fill looks up its pool by the container's key.
    void SetUp() override {
        LocalizationUtils::UseProvider(std::make_unique<Bracketed>());
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("UI"));
        Engine::Templates::Register("Slot", [](GameObject& root) {
            ViewBuilder item(root);
            item.Text(TextRole::Title, "Name", "SLOT");
            item.Text(TextRole::Amount, "Amount");
            // The badge is a view of its own inside the item, so its title is reached through the
            // item's inner component and not through the item's own texts.
            ViewBuilder badge(item.Inner(InnerComponentRole::Mount, "Badge"));
            badge.Text(TextRole::Title, "BadgeTitle", "BADGE");
        });
        // No views are created up front, so the pool's idle count later equals the views made by
        // the fills minus those in use.
        ctx.Get<Core::CompositePool<StatefulComponent>>()
            ->RegisterPool(ctx, "Slot", Core::ComponentReference<StatefulComponent>("Slot"), false, 0)
            .GetResult();
        window = GameObject::Create("Window");
        ViewBuilder build(*window);
        container = &build.Container(ContainerRole::Slots, "Slots", "Slot");
        // Created before any fill, the header starts as the rectangle's first child. Its later
        // place tells whether items were put in front of it or behind it.
        GameObject::Create("Header", &Rect().transform());
    }
    // The pools are disposed while the scene still exists; the base class tears the scene down
    // after that.
    void TearDown() override {
        ctx.Get<Core::CompositePool<StatefulComponent>>()->Dispose();
        SceneTest::TearDown();
    }

    Engine::RectTransform& Rect() { return *container->rt.Get(); }
    Core::ComponentPool<StatefulComponent>& Pool() {
        return ctx.Get<Core::CompositePool<StatefulComponent>>()->GetPool("Slot");
    }

    // Builds the engine-style list that the value form of SetData takes, keeping the order and any
    // duplicates.
    static Core::List<std::string> Values(std::initializer_list<const char*> values) {
        Core::List<std::string> list;
        for (const char* value : values)
            Core::Add(list, std::string(value));
        return list;
    }
    static std::string Amount(StatefulComponent& item) {
        return std::string(item.GetText(TextRole::Amount)->Value());
    }
    // The bind form without an index. Tests that need the index pass a lambda with a third
    // parameter instead.
    static void BindAmount(StatefulComponent& item, const std::string& value) {
        item.SetText(TextRole::Amount, value);
    }

    // The amounts of the rectangle's item children in sibling order, "-" for a child that is no item.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        Engine::Transform& parent = Rect().transform();
        for (int32_t i = 0; i < parent.childCount(); ++i) {
            GameObject& child = parent.GetChild(i)->gameObject();
            auto* item = child.GetComponent<StatefulComponent>();
            // The header has no StatefulComponent and so gives "-". An inactive item gives no
            // entry at all, so a returned view still parented here would not be reported.
            if (item == nullptr)
                shown.push_back("-");
            else if (child.activeSelf())
                shown.push_back(Amount(*item));
        }
        return shown;
    }
    // Reads the container's own list, whose order is the order of filling and can differ from what
    // the sibling order shows once the header is counted. Each call also checks that the separate
    // counter instancesNum agrees with the list's length, so every use of this helper guards that
    // invariant too.
    std::vector<std::string> Held() {
        std::vector<std::string> held;
        for (int32_t i = 0; i < container->instances.length; ++i)
            held.push_back(Amount(*container->instances.data[i].Get()));
        EXPECT_EQ(container->instancesNum, container->instances.length);
        return held;
    }

    Core::GameContext ctx;
    GameObject* window = nullptr;
    ContainerView* container = nullptr;
};

TEST_F(ContainerViewTest, ARefillReturnsEveryHeldItemAndShowsTheNewOnesInOrder) {
    // With no flag given, this form of SetData replaces the content, as the next fill shows: three
    // values leave three items and not eight.
    container->SetData(ctx, Values({"a", "b", "c", "d", "e"}), BindAmount);
    EXPECT_EQ(Held(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    container->SetData(ctx, Values({"x", "y", "z"}), BindAmount);
    EXPECT_EQ(Held(), (std::vector<std::string>{"x", "y", "z"}));
    // The header was the first child and now comes last, because a replacing fill puts its items
    // at the front of the rectangle.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"x", "y", "z", "-"}))
        << "the items take sibling places 0 to 2";
    EXPECT_EQ(Pool().instances, 2) << "the two surplus item views wait idle in the pool";

    // An empty list is a valid fill that returns everything. The three items in use join the two
    // idle ones, which makes five, so the second fill reused views and created none.
    container->SetData(ctx, Values({}), BindAmount);
    EXPECT_TRUE(Held().empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-"}));
    EXPECT_EQ(Pool().instances, 5);
}

TEST_F(ContainerViewTest, AnItemIsLocalisedWithItsNestedViewsBeforeItsBind) {
    std::vector<std::string> seen;
    // The bind reads both titles at the moment it is called. For the first value it records
    // "[SLOT]", "[BADGE]" and "a0"; an item localised after its bind would record other titles.
    container->SetData(
        ctx, Values({"a", "b"}), [&](StatefulComponent& item, const std::string& value, int32_t index) {
            seen.push_back(
                std::string(item.GetText(TextRole::Title)->Value()) + " " +
                std::string(
                    item.GetInnerComponent(InnerComponentRole::Mount)->GetText(TextRole::Title)->Value()) +
                " " + value + std::to_string(index));
        });
    EXPECT_EQ(seen, (std::vector<std::string>{"[SLOT] [BADGE] a0", "[SLOT] [BADGE] b1"}));
}

// The last argument of the amount form chooses between appending (false) and replacing (true). The
// index passed to the bind is the position within this fill, not within the container.
TEST_F(ContainerViewTest, AnAmountFillCountsItsIndexesFromZeroAndAppends) {
    container->SetData(ctx, Values({"a", "b"}), BindAmount);
    std::vector<int32_t> indexes;
    container->SetData(
        ctx, 3,
        [&](StatefulComponent& item, int32_t index) {
            indexes.push_back(index);
            item.SetText(TextRole::Amount, "n" + std::to_string(index));
        },
        false);
    EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 2}));
    // The two held items keep their places and the three new ones follow, although their indexes
    // restarted at 0.
    EXPECT_EQ(Held(), (std::vector<std::string>{"a", "b", "n0", "n1", "n2"}));
    // Appended items become the last siblings and so land behind the header, while the items of
    // the replacing fill stay in front of it.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "-", "n0", "n1", "n2"}));

    // With true, the five held items are returned first and a single one remains.
    container->SetData(
        ctx, 1, [](StatefulComponent& item, int32_t) { item.SetText(TextRole::Amount, "only"); }, true);
    EXPECT_EQ(Held(), (std::vector<std::string>{"only"}));
}

TEST_F(ContainerViewTest, AddingAndRemovingOneItemKeepTheOthersAndTheSize) {
    container->recalcContentSize = true;
    container->itemSize = {50, 20, 0};
    container->SetData(ctx, Values({"a", "b", "c", "d"}), BindAmount);
    // The size for four items is kept for the comparison after one item has been added and another
    // removed.
    const Vector2 filled = Rect().sizeDelta();

    container->AddElement(ctx, std::string("e"), BindAmount);
    EXPECT_EQ(Held(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // AddElement appends like a fill with false does: the new item goes behind the header.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c", "d", "-", "e"}));

    // The index counts held items, so 1 takes out "b" and the later items move up by one. Its view
    // goes to the pool, which was empty until then.
    container->RemoveElement(ctx, 1);
    EXPECT_EQ(Held(), (std::vector<std::string>{"a", "c", "d", "e"}));
    EXPECT_EQ(Pool().instances, 1);
    // Four items are held again, so the content size must have been worked out anew after the
    // removal to match the first fill.
    EXPECT_EQ(Rect().sizeDelta(), filled);
    // With four items the valid indexes are 0 to 3. Index 4 throws before anything is changed, so
    // the held items stay as they were.
    EXPECT_THROW(container->RemoveElement(ctx, 4), std::out_of_range);
    EXPECT_EQ(Held().size(), 4u);

    container->Clear(ctx);
    EXPECT_TRUE(Held().empty());
    // The four held views join the one returned by the removal.
    EXPECT_EQ(Pool().instances, 5);
}

TEST_F(ContainerViewTest, ALinesFillSizesItsParentCountingAPartlyFilledLine) {
    struct Case {
        ContainerView::Layout layout;
        int32_t items;
        Vector2 expected;
    };
    // Lines are the items divided by elements, rounded up, and the length is lines * 100 plus 10
    // for each gap between lines. Five items in twos make three lines: 3 * 100 + 2 * 10 = 320.
    // Four make two lines, 210, and no items give 0 without a negative gap. Horizontal applies the
    // same sum to the width: three items make two lines, 210.
    const Case cases[] = {
        {ContainerView::Layout::Vertical, 5, {100, 320}},  // three lines: the last holds one item
        {ContainerView::Layout::Vertical, 4, {100, 210}}, {ContainerView::Layout::Vertical, 1, {100, 100}},
        {ContainerView::Layout::Vertical, 0, {100, 0}},   {ContainerView::Layout::Horizontal, 3, {210, 100}},
    };
    container->controlParentSize = true;
    container->elements = 2;
    container->size = 100;
    container->spacing = 10;
    for (const Case& c : cases) {
        // Each case starts from the same size, because the fill sets just the axis of its layout
        // and the other one must still read 100.
        Rect().SetSizeDelta({100, 100});
        container->layout = c.layout;
        container->SetData(
            ctx, c.items, [](StatefulComponent&, int32_t) {}, true);
        EXPECT_EQ(Rect().sizeDelta(), c.expected) << c.items << " items";
    }
}

TEST_F(ContainerViewTest, AContentFillLaysItsItemsInARowAndFitsThem) {
    container->recalcContentSize = true;
    container->controlParentSize = true;  // overwritten by the content size
    container->itemSize = {50, 20, 0};
    container->spacing = 5;
    container->layout = ContainerView::Layout::Vertical;
    // The indexed bind form also places its items. Three items 20 high with two gaps of 5 give a
    // height of 70, and the width is that of one item.
    container->SetData(ctx, Values({"a", "b", "c"}), [](StatefulComponent&, const std::string&, int32_t) {});
    EXPECT_EQ(Rect().sizeDelta(), Vector2(50, 70));
    // The step along x is the item width plus the spacing, 50 + 5, so the items stand at 0, 55 and
    // 110. They form a row even though the layout is Vertical, which here affects the content size
    // alone.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(container->instances.data[i]->RectLayout()->anchoredPosition(), Vector2(55.0f * i, 0)) << i;

    container->layout = ContainerView::Layout::Horizontal;
    container->SetData(ctx, Values({"a", "b"}), BindAmount);
    // Horizontal adds up the widths instead: 2 * 50 + 5 = 105, with the height of one item.
    EXPECT_EQ(Rect().sizeDelta(), Vector2(105, 20));
    EXPECT_EQ(container->instances.data[1]->RectLayout()->anchoredPosition(), Vector2(0, 0))
        << "only the indexed form places its items";

    container->SetData(ctx, Values({}), BindAmount);
    // Without items the length along the layout is 0, with no gap subtracted, while the other axis
    // keeps the item height.
    EXPECT_EQ(Rect().sizeDelta(), Vector2(0, 20)) << "an empty container takes no room";
}

TEST_F(ContainerViewTest, AnUnregisteredKeyStopsTheFill) {
    // The pool is looked up by this key at the time of the fill, so changing it after the
    // container was built takes effect.
    container->templateKey = "Missing";
    EXPECT_THROW(container->SetData(ctx, Values({"a"}), BindAmount), Core::PoolNotFoundError);
    // The failure leaves neither a half-added item nor a counter that disagrees with the list.
    EXPECT_TRUE(Held().empty());
}

TEST_F(ContainerViewTest, TheReferenceNamesItsContainerAndItsItemKey) {
    ContainerReference* reference =
        window->GetComponent<StatefulComponent>()->GetContainer(ContainerRole::Slots);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->container, container);
    EXPECT_EQ(reference->TemplateKey(), "Slot");
    // A reference without a container answers with an empty key instead of reading through a null
    // pointer.
    EXPECT_EQ(ContainerReference().TemplateKey(), "");
}

// Four item views placed by hand, each with an amount reading "baked".
class BakedContainerViewTest : public Tests::SceneTest {
protected:
    // The views are made by hand and entered in serializedInstances, as saved view data would list
    // them. No pool or template is registered, so a baked fill has to work without either.
    void SetUp() override {
        GameObject* root = GameObject::Create("Stars");
        baked = root->AddComponent<BakedContainerView>();
        for (int32_t i = 0; i < 4; ++i) {
            ViewBuilder star(*GameObject::Create("Star" + std::to_string(i), &root->transform()));
            star.Text(TextRole::Amount, "Amount").SetText("baked");
            baked->serializedInstances.push_back(&star.view());
        }
    }
    // Reads the serialised views and not the container's instances, so it shows all four whatever
    // the last fill bound.
    std::vector<std::string> Amounts() {
        std::vector<std::string> amounts;
        for (const auto& star : baked->serializedInstances)
            amounts.emplace_back(star->GetText(TextRole::Amount)->Value());
        return amounts;
    }

    Core::GameContext ctx;
    BakedContainerView* baked = nullptr;
};

TEST_F(BakedContainerViewTest, ItBindsAsManyBakedViewsAsThereAreValuesAndNeverChangesItsViews) {
    baked->Init();  // as the view helpers do before the first fill
    Core::List<int32_t> six;
    for (int32_t i = 1; i <= 6; ++i)
        Core::Add(six, i);
    // Writes value and index together, so "3@2" means that the value 3 was bound to the third
    // view.
    auto bind = [](StatefulComponent& star, const int32_t& value, int32_t index) {
        star.SetText(TextRole::Amount, std::to_string(value) + "@" + std::to_string(index));
    };
    // Six values meet four views: the first four are bound and the values 5 and 6 are dropped
    // without an error.
    baked->SetData(ctx, six, bind);
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"1@0", "2@1", "3@2", "4@3"}));

    Core::List<int32_t> two;
    Core::Add(two, 7);
    Core::Add(two, 8);
    // With fewer values than views, the surplus views are not touched. The last two keep the texts
    // of the previous fill and stay visible.
    baked->SetData(ctx, two, [](StatefulComponent& star, const int32_t& value) {
        star.SetText(TextRole::Amount, std::to_string(value));
    });
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"7", "8", "3@2", "4@3"}));

    baked->Clear(ctx);
    baked->RemoveElement(ctx, 0);
    // The amount form calls no bind here, even with true, so filling by count does nothing on a
    // baked container.
    baked->SetData(
        ctx, 2, [](StatefulComponent&, int32_t) { ADD_FAILURE() << "a baked container adds nothing"; }, true);
    baked->AddElement(ctx, 1, [](StatefulComponent&, const int32_t&) {
        ADD_FAILURE() << "a baked container adds nothing";
    });
    // The list keeps its four views through Clear and RemoveElement. The counter stays 0, so the
    // equality of both that holds for a pooled container must not be assumed here.
    EXPECT_EQ(baked->instances.length, 4);
    EXPECT_EQ(baked->instancesNum, 0);
    for (const auto& star : baked->serializedInstances)
        EXPECT_TRUE(star->gameObject().activeSelf());
}

}  // namespace
}  // namespace Orvane::StatefulUI
