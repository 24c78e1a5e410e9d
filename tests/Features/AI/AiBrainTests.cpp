/*
 * Checks how the AI brain picks and runs one action for each of its units. In a step the solvers
 * score each unit and the best one is applied, then changed actions are ended and started, and
 * last the current actions run. Scripted solvers and recording actions write these calls to a
 * shared journal, so the tests can compare their exact order. Actions and solvers are added first,
 * then Init is called, and units follow. A last test covers reading a brain from JSON.
 */
#include "Features/AI/AiBrain.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/TypeRegistry.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Scene/GameObject.h"
#include "Features/Character/AiUnitCore.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::AI {
namespace {

class Unit final : public Character::AiUnitCore {
public:
    // Public so that a test can set it directly and steer the scores that depend on it.
    double health = 10.0;
    double Damage() const override { return 0.0; }
    double Health() const override { return health; }
    void Health(double value) override { health = value; }
    bool Aggressive() const override { return false; }
    void Aggressive(bool) override {}
    float AggressionTime() const override { return 0.0f; }
    void AggressionTime(float) override {}
};

// Scores what the test says, and counts its calls.
class ScriptedSolver final : public BaseActionSolver {
public:
    // Has no default, so a solver must be given a score before the brain steps.
    std::function<float(AiUnitCore&)> score;
    std::vector<std::string>* journal = nullptr;
    std::string name;
    float Solve(AiUnitCore& unit, BrainContext&, Core::GameContext&) override { return score(unit); }
    // The journal is written without a null check; AddSolver sets it, and solvers made by the JSON
    // reader are never stepped.
    void Apply(AiUnitCore&, BrainContext&) override { journal->push_back(name + ".Apply"); }
};

class RecordingAction final : public BaseAction {
public:
    std::vector<std::string>* journal = nullptr;
    std::string name;
    // False means that the action goes on; a test that wants it to finish replaces this with a
    // function that returns true.
    std::function<bool(AiUnitCore&)> run = [](AiUnitCore&) { return false; };
    void OnActionStart(Core::GameContext&, AiUnitCore& unit, BrainContext&) override {
        journal->push_back(name + ".Start " + unit.gameObject().name());
    }
    void OnActionEnd(AiUnitCore& unit, BrainContext&) override {
        journal->push_back(name + ".End " + unit.gameObject().name());
    }
    bool Run(Core::GameContext&, AiUnitCore& unit, BrainContext&, float) override {
        journal->push_back(name + ".Run " + unit.gameObject().name());
        return run(unit);
    }
};

class AiBrainTest : public Tests::SceneTest {
protected:
    RecordingAction& AddAction(const std::string& name) {
        auto action = std::make_unique<RecordingAction>();
        action->journal = &journal;
        action->name = name;
        // The reference stays good after the move, because the brain's list owns the object
        // through a pointer and growing the list does not move the object itself.
        RecordingAction& made = *action;
        brain.actions.push_back(std::move(action));
        return made;
    }
    ScriptedSolver& AddSolver(const std::string& name, int32_t target, std::function<float(AiUnitCore&)> score) {
        auto solver = std::make_unique<ScriptedSolver>();
        solver->journal = &journal;
        solver->name = name;
        // The target is an index into brain.actions, so the order of the AddAction calls decides
        // which action a solver selects.
        solver->targetState = target;
        solver->score = std::move(score);
        ScriptedSolver& made = *solver;
        brain.solvers.push_back(std::move(solver));
        return made;
    }
    Unit& AddUnit(const char* name) {
        Unit& unit = *Engine::GameObject::Create(name)->AddComponent<Unit>();
        brain.AddUnit(unit);
        return unit;
    }
    void Step() {
        // Clearing first means that the journal shows the latest step only.
        journal.clear();
        brain.Step(ctx, 0.016f);
    }

    Core::GameContext ctx;
    AiBrain brain;
    std::vector<std::string> journal;
};

TEST_F(AiBrainTest, TiesGoToTheEarlierSolverWhoseApplyRunsEveryFrameAndStartOnlyOnAChange) {
    AddAction("Idle");
    AddAction("Shoot");
    // The target 1 selects Shoot, the second action added, so the journal shows that the winner's
    // target is used and not its place among the solvers.
    AddSolver("first", 1, [](AiUnitCore&) { return 1.0f; });
    AddSolver("second", 0, [](AiUnitCore&) { return 1.0f; });
    // A NaN never beats a number, wherever it stands.
    AddSolver("nan", 0, [](AiUnitCore&) { return std::numeric_limits<float>::quiet_NaN(); });
    brain.Init(ctx);
    AddUnit("A");

    Step();
    // The two scores of 1.0 tie and the first solver wins; had the later one won, Idle would have
    // started.
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Apply", "Shoot.Start A", "Shoot.Run A"}));
    Step();
    // The state is already 1, so Start is not repeated, while Apply and Run still happen.
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Apply", "Shoot.Run A"}));
}

TEST_F(AiBrainTest, AFinishedActionEndsAtOnceAndStartsAgainTheNextFrame) {
    RecordingAction& once = AddAction("Once");
    once.run = [](AiUnitCore&) { return true; };
    AddSolver("only", 0, [](AiUnitCore&) { return 1.0f; });
    brain.Init(ctx);
    AddUnit("A");

    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"only.Apply", "Once.Start A", "Once.Run A", "Once.End A"}));
    // The state -1 means no current action. It is why the next step starts the same action afresh,
    // although the solver's choice has not changed.
    EXPECT_EQ(brain.brainContext[0].state, -1);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"only.Apply", "Once.Start A", "Once.Run A", "Once.End A"}));
}

TEST_F(AiBrainTest, AChangeEndsTheOldActionBeforeTheNewStarts) {
    AddAction("Idle");
    AddAction("Death");
    AddSolver("idle", 0, [](AiUnitCore&) { return 1.0f; });
    // A healthy unit scores 0 here and loses to the idle score of 1; at zero health the 100 wins.
    AddSolver("death", 1, [](AiUnitCore& unit) { return unit.Health() <= 0.0 ? 100.0f : 0.0f; });
    brain.Init(ctx);
    Unit& a = AddUnit("A");
    Step();
    a.health = 0.0;
    Step();
    // The journal was cleared at the start of the second step, so the first start of Idle does not
    // appear.
    EXPECT_EQ(journal, (std::vector<std::string>{"death.Apply", "Idle.End A", "Death.Start A", "Death.Run A"}));
}

// A unit that dies and is destroyed during its own action: every other unit still acts once.
TEST_F(AiBrainTest, AnActionThatRemovesItsOwnUnitLeavesTheOthersRunningOnce) {
    RecordingAction& act = AddAction("Act");
    AddSolver("act", 0, [](AiUnitCore&) { return 1.0f; });
    brain.Init(ctx);
    AddUnit("A");
    Unit& b = AddUnit("B");
    AddUnit("C");
    // The function is set after the units exist because it needs the address of B. It removes the
    // unit while the brain is still inside that unit's Run.
    act.run = [&](AiUnitCore& unit) {
        if (&unit == &b)
            brain.RemoveUnit(unit);
        return false;
    };
    Step();
    // Units start in the order A, B, C but run from last to first. Removing B therefore shifts
    // only C, which has already run, and A is still reached. The removal itself ends B's action,
    // and the brain must not use B's entry once Run returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"act.Apply", "act.Apply", "act.Apply", "Act.Start A", "Act.Start B",
                                                 "Act.Start C", "Act.Run C", "Act.Run B", "Act.End B", "Act.Run A"}));
    ASSERT_EQ(brain.brainContext.size(), 2u);
    Step();
    // Neither survivor starts again, so their states stayed with the right units when B's entry
    // was taken out.
    EXPECT_EQ(journal, (std::vector<std::string>{"act.Apply", "act.Apply", "Act.Run C", "Act.Run A"}));
}

TEST_F(AiBrainTest, AddedUnitsStartWithoutActionAtTheirPlaceAndHealth) {
    AddAction("Idle");
    AddSolver("idle", 0, [](AiUnitCore&) { return 1.0f; });
    brain.Init(ctx);
    // Built without the fixture's AddUnit, because health and position must be set before the
    // brain copies them.
    Unit& a = *Engine::GameObject::Create("A")->AddComponent<Unit>();
    a.health = 42.0;
    a.position = {3.0f, 0.0f, 4.0f};
    brain.AddUnit(a);
    ASSERT_EQ(brain.brainContext.size(), 1u);
    EXPECT_EQ(brain.brainContext[0].state, -1);
    EXPECT_EQ(brain.brainContext[0].id, UnitId(a));
    EXPECT_EQ(brain.brainContext[0].health, 42.0);
    // The spawn position is the unit's place at the moment it was added.
    EXPECT_EQ(brain.brainContext[0].spawnPos, a.position);
    // A unit that is not in the brain changes nothing.
    Unit& stranger = *Engine::GameObject::Create("S")->AddComponent<Unit>();
    brain.RemoveUnit(stranger);
    EXPECT_EQ(brain.brainContext.size(), 1u);
}

TEST(AiBrainAsset, ABrainWhoseSolverSelectsAMissingActionIsRefused) {
    // The reader finds classes by the name given as "type", so both test classes must be
    // registered before a brain is read.
    Core::TypeRegistry<BaseAction>::Register<RecordingAction>("RecordingAction");
    Core::TypeRegistry<BaseActionSolver>::Register<ScriptedSolver>("ScriptedSolver");
    const auto refused = [](const char* text) {
        const Engine::AssetDocument document = Engine::AssetDocument::Parse(text, "brain.json");
        EXPECT_THROW(AiBrain::Read("B", document.Root()), Engine::AssetError) << text;
    };
    // There is one action, so 0 is the only valid target and 1 points past the end.
    refused(R"({"actions": [{"type": "RecordingAction"}], "solvers": [{"type": "ScriptedSolver", "targetState": 1}]})");
    // A brain without solvers is refused too, even though its action is valid.
    refused(R"({"actions": [{"type": "RecordingAction"}], "solvers": []})");
    refused(R"({"actions": [{"type": "NoSuchAction"}], "solvers": [{"type": "ScriptedSolver", "targetState": 0}]})");
    // The same text as the first refused one except for target 0, which shows that the target
    // alone caused that refusal.
    const Engine::AssetDocument good = Engine::AssetDocument::Parse(
        R"({"actions": [{"type": "RecordingAction"}], "solvers": [{"type": "ScriptedSolver", "targetState": 0}]})",
        "brain.json");
    const auto brain = AiBrain::Read("B", good.Root());
    EXPECT_EQ(brain->actionNames, std::vector<std::string>{"RecordingAction"});
}

}  // namespace
}  // namespace Orvane::Features::AI
