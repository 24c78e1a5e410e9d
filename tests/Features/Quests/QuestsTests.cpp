/*
 * Exercises quest progress, the bar that displays it, the mini-quest list and the saved form of
 * the quest and goal repositories. A repository is first built into an in-memory save tree, which
 * gives it its data nodes, and then initialised with a context; tests that imitate a loaded save
 * write those nodes between the two calls. Progress arrives either from a named trigger or from a
 * game property that a condition step follows. Results are read from the models, from the label
 * text or from the whole tree printed as text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Actions/ActionRepository.h"
#include "Features/BigGoal/BigGoalRepository.h"
#include "Features/CrimeGoals/CrimeGoalsModel.h"
#include "Features/GameProperties/GamePropertiesRepository.h"
#include "Features/MiniQuest/MiniQuestsModel.h"
#include "Features/Quests/Private/QuestConditionBar.h"
#include "Features/Quests/Private/QuestTriggerCommand.h"
#include "Features/Quests/QuestCommands.h"
#include "Features/Quests/QuestRepository.h"
#include "Support/MainSaveTree.h"
#include "Support/MsgPack.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::Quests {
namespace {

// Saves the tree to MessagePack bytes, unpacks them and prints the object through msgpack's stream
// operator, which gives JSON-like text. Comparing that string checks names, values and key order
// at once. The handle owns the decoded objects, so it must live until the printing is done.
std::string SavedText(const Tests::MainSaveTree& tree) {
    const std::vector<uint8_t> bytes = tree.Save();
    const msgpack::object_handle root =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::ostringstream text;
    text << root.get();
    return text.str();
}

// Makes a quest with a single trigger step. The description takes the progress as {0} and the goal
// as {1}, so 3 out of the goal of 5 reads "Break 3 of 5 crates".
std::unique_ptr<QuestStaticData> Quest(std::string key, bool activeByDefault, std::string trigger) {
    auto quest = std::make_unique<QuestStaticData>();
    quest->key = std::move(key);
    quest->activeByDefault = activeByDefault;
    auto step = std::make_unique<QuestStep>();
    step->description = "Break {0} of {1} crates";
    step->Trigger = std::move(trigger);
    step->goal = 5.0;
    quest->steps.push_back(std::move(step));
    return quest;
}

class QuestLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.Build(repository, {});
        repository.Init(ctx);
        trigger.OnAwake(ctx);
        trigger.OnStart(ctx);
    }
    void TearDown() override {
        trigger.Dispose();
        repository.Dispose(ctx);
    }
    QuestModel* Create(QuestStaticData& data) { return repository.Create(ctx, data); }

    // Members are destroyed in reverse order, so the context declared first outlives the
    // repository and the runner that were given it.
    Core::GameContext ctx;
    QuestRepository repository;
    Tests::MainSaveTree tree;
    QuestTriggerCommandRunner trigger;
};

TEST_F(QuestLineTest, TriggersBringProgressOnlyToTheRunningQuestsWaitingForThem) {
    auto crates = Quest("crates", true, "Crate");
    auto waiting = Quest("later", false, "Crate");
    auto kills = Quest("kills", true, "Enemy");
    QuestModel* running = Create(*crates);
    QuestModel* notStarted = Create(*waiting);
    QuestModel* other = Create(*kills);

    // A trigger is matched by the hash of the step's trigger name. The two Crate amounts add up to
    // 1 + 2 = 3 on the running quest, while the quest that waits for the same name but has not
    // started stays at 0.
    trigger.Run({{}, Core::StringHash("Crate"), 1.0}, ctx);
    trigger.Run({{}, Core::StringHash("Crate"), 2.0}, ctx);
    trigger.Run({{}, Core::StringHash("Nobody waits for this"), 7.0}, ctx);

    EXPECT_EQ(running->progress(), 3.0);
    EXPECT_EQ(notStarted->progress(), 0.0);
    EXPECT_EQ(other->progress(), 0.0);
    EXPECT_EQ(running->GetDescription(), "Break 3 of 5 crates");
    // Only "crates" and "kills" are active by default; "later" exists but is not in the running
    // list.
    ASSERT_EQ(repository.running->elems.length, 2);
    EXPECT_EQ(Create(*crates), running) << "a quest is created once";

    // A saved step past the table's steps has no description rather than reading past the list.
    running->data->step->Value(4);
    EXPECT_EQ(running->GetDescription(), "");
}

TEST_F(QuestLineTest, ConditionStepsFollowTheirPropertyUpwardsOnly) {
    GameProperties::GamePropertiesRepository properties;
    Tests::MainSaveTree propertyTree;
    propertyTree.Build(properties, {});
    properties.Init(ctx);
    ctx.Set<GameProperties::GamePropertiesRepository>(&properties);

    auto merges = Quest("merges", true, "Merge");
    auto step = std::make_unique<QuestConditionStep>();
    step->conditionGoal = 3.0;
    step->conditionProperty = GameProperties::GamePropertiesVars::MergesCount;
    step->npcKey = "smuggler";
    step->questKey = "merges";
    // Replaces the trigger step that the helper made, so this quest moves only by its condition.
    merges->steps[0] = std::move(step);
    QuestModel* quest = Create(*merges);

    QuestsSubsystem quests;
    QuestUpdateConditionSystem conditions;
    quests.OnAwake(ctx);
    conditions.OnAwake(ctx);
    conditions.OnStart(ctx);
    properties.Get(GameProperties::GamePropertiesVars::MergesCount)->data->intValue->Value(2);
    quests.OnUpdate({});
    conditions.OnUpdate({});
    EXPECT_EQ(quest->progress(), 2.0);
    EXPECT_FALSE(properties.Dirty);

    quest->SetProgress(5.0);
    // Marking the properties dirty by hand makes the systems look again. The property still holds
    // 2 while the progress is now 5, so simply copying the value would pull the quest back.
    properties.Dirty = true;
    quests.OnUpdate({});
    conditions.OnUpdate({});
    EXPECT_EQ(quest->progress(), 5.0) << "progress never falls";
    conditions.Dispose();
    quests.Dispose();
    properties.Dispose(ctx);
}

class QuestConditionBarTest : public Tests::SceneTest {};

TEST_F(QuestConditionBarTest, TheBarFollowsOnlyItsLatestPropertyAndStopsWhenItGoes) {
    Core::GameContext ctx;
    GameProperties::GamePropertiesRepository properties;
    Tests::MainSaveTree tree;
    tree.Build(properties, {});
    properties.Init(ctx);
    GameProperties::GamePropertyModel* merges =
        properties.Get(GameProperties::GamePropertiesVars::MergesCount);
    GameProperties::GamePropertyModel* levelUps =
        properties.Get(GameProperties::GamePropertiesVars::ItemLevelUpsCount);

    Engine::GameObject* object = Engine::GameObject::Create("Bar");
    auto* bar = object->AddComponent<QuestConditionBar>();
    bar->text = object->AddComponent<Engine::RichText>();
    merges->SetValue(2);
    // The label is filled as soon as the data is set, without waiting for a change: value 2
    // against goal 3 gives "2/3".
    bar->SetData(*merges, 3.0);
    EXPECT_EQ(bar->text->text(), "2/3");
    bar->SetData(*levelUps, 5.0);
    // Changing the first property after the bar has moved on would overwrite "0/5" if the old
    // subscription were still attached.
    merges->SetValue(3);
    EXPECT_EQ(bar->text->text(), "0/5") << "the earlier property no longer writes";
    levelUps->SetValue(4);
    EXPECT_EQ(bar->text->text(), "4/5");

    // Immediate destruction matters here, since the next lines change the property and count its
    // listeners within the same frame.
    Engine::DestroyImmediate(object);
    levelUps->SetValue(5);  // would write into the destroyed bar
    EXPECT_EQ(levelUps->data->intValue->onValueChanged.Count(), 0u);
    properties.Dispose(ctx);
}

// The save nodes of the quest and goal repositories, as a new game writes them.
TEST(QuestSaveNodesTest, ANewGameWritesEachNodeInItsShape) {
    struct Case {
        std::unique_ptr<Core::IModelRepository<>> repository;
        std::string expected;
    };
    // Filled by push_back because a Case holds a unique_ptr, which an initializer list would have
    // to copy.
    std::vector<Case> cases;
    cases.push_back({std::make_unique<Actions::ActionRepository>(), R"({"main":{"actions":{}}})"});
    cases.push_back({std::make_unique<BigGoal::BigGoalRepository>(),
                     R"({"main":{"big_goal_data":{"goals_data":[],"offer_data":{"bought":false,)"
                     R"("bought_tier_up_2":false,"bought_tier_up_3":false},"state":0,"completed":false}}})"});
    cases.push_back({std::make_unique<MiniQuest::MiniQuestsRepository>(),
                     R"({"main":{"MiniQuestsData":{"current_quest":0,"progress":0,"show":false}}})"});
    const std::string goal = R"({"claimed":false})";
    std::string goals;
    for (int i = 0; i < 7; ++i)
        goals += (i > 0 ? "," : "") + goal;
    // A new game has three such groups of seven unclaimed goals each.
    const std::string group = R"({"goal_data":[)" + goals + R"(],"claimed":false,"claimed_amount":0})";
    cases.push_back(
        {std::make_unique<CrimeGoals::CrimeGoalsRepository>(),
         R"({"main":{"CrimeGoalsData":{"goals_data":[)" + group + "," + group + "," + group + "]}}}"});
    for (Case& c : cases) {
        // Each case gets its own context and tree, so its text can hold no node of another
        // repository.
        Core::GameContext ctx;
        CrimeGoals::CrimeGoalsConfigProvider crimeGoals;
        crimeGoals.Provide(ctx).GetResult();
        // Goes before the context it publishes into.
        const std::unique_ptr<Core::IModelRepository<>> repository = std::move(c.repository);
        Tests::MainSaveTree tree;
        tree.Build(*repository, {});
        repository->Init(ctx);
        EXPECT_EQ(SavedText(tree), c.expected);
        repository->Dispose(ctx);
        crimeGoals.Dispose(ctx);
    }

    Core::GameContext ctx;
    QuestRepository quests;
    Tests::MainSaveTree tree;
    tree.Build(quests, {});
    quests.Init(ctx);
    auto table = Quest("first", true, "Crate");
    quests.Create(ctx, *table);
    // The quest is active by default, yet its saved active flag is false, so that flag alone does
    // not tell whether a quest is running.
    EXPECT_EQ(SavedText(tree),
              R"({"main":{"quests":{"first":{"completed":false,"active":false,"step":0,"progress":0,)"
              R"("hadFocus":false}}}})");
}

class CountedMiniQuest final : public MiniQuest::AMiniQuest {
public:
    std::string GetDescription() const override { return "count"; }
};

TEST(MiniQuestsTest, TheSavedIndexPicksTheCurrentQuestOnceSwitchedOn) {
    Core::GameContext ctx;
    MiniQuest::MiniQuestsConfig config;
    for (double goal : {5.0, 10.0}) {
        auto quest = std::make_unique<CountedMiniQuest>();
        quest->goal = goal;
        config.miniQuests.push_back(std::move(quest));
    }
    // The context is given a pointer to the config, which therefore has to outlive the
    // repositories made in the loop.
    ctx.Set<MiniQuest::MiniQuestsConfig>(&config);
    struct Case {
        bool show;
        int32_t index;
        double progress;
        int expectedQuest;  // -1: none
        bool claimable;
    };
    // The goals are 5 and 10. Progress 5 reaches the first goal exactly and can be claimed, but at
    // index 1 the same 5 falls short of 10. Index 2 equals the list's size, so no quest is
    // current.
    const Case cases[] = {
        {false, 0, 9.0, -1, false},  // switched off
        {true, 0, 4.0, 0, false},   {true, 0, 5.0, 0, true},
        {true, 1, 5.0, 1, false},   {true, 2, 5.0, -1, false},  // the list is done
    };
    for (const Case& c : cases) {
        MiniQuest::MiniQuestsRepository repository;
        Tests::MainSaveTree tree;
        tree.Build(repository, {});
        // The saved fields are set before Init, which picks the current quest from them.
        repository.data->show->Value(c.show);
        repository.data->currentQuest->Value(c.index);
        repository.data->progress->Value(c.progress);
        repository.Init(ctx);
        MiniQuest::AMiniQuest* current = repository.model->currentQuest.Value();
        if (c.expectedQuest < 0) {
            EXPECT_EQ(current, nullptr) << c.index;
            continue;
        }
        // Compared by address: the current quest is the config's own object, not a copy.
        ASSERT_EQ(current, config.miniQuests[static_cast<size_t>(c.expectedQuest)].get()) << c.index;
        EXPECT_EQ(current->canClaim.Value(), c.claimable) << c.index;
        // Without a mansion nobody can be recruited: nothing is claimed.
        repository.model->Claim(ctx);
        EXPECT_EQ(repository.data->currentQuest->Value(), c.index);
        repository.Dispose(ctx);
    }
}

}  // namespace
}  // namespace Orvane::Features::Quests
