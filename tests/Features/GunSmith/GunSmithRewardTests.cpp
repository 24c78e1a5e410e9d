/*
 * Checks the gun smith's rewards against a booted game: one offers the building without buying it,
 * the other turns the camera to it. The fixture boots the game, finds the smith's model and
 * subscribes a journal to the context's camera focus bin. A test applies a reward to that context
 * and then reads the model or the journal to see the effect.
 */
#include "Features/GunSmith/GunSmithReward.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GunSmith/GunSmithRepository.h"
#include "Features/GunSmith/Private/GunSmithCore.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Minimap/IMapElement.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::GunSmith {
namespace {

using Focus = ::Orvane::Camera::FocusCameraProcess;

// Keeps a copy of each focus process added to the bin, so a test can count and inspect them after
// the reward has returned.
class FocusJournal final : public Core::IOnBinAddElem<Focus> {
public:
    std::vector<Focus> focuses;
    void OnBinAddElem(const Focus& process) override { focuses.push_back(process); }
};

// The booted city's gun smith, neither offered nor bought.
class GunSmithRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        auto* repository = ctx->Find<GunSmithRepository>();
        ASSERT_NE(repository, nullptr);
        smith = repository->model.get();
        Core::SubOnAdd(ctx->GetBin<Focus>(), static_cast<Core::IOnBinAddElem<Focus>*>(&journal));
    }
    // Runs before the members are destroyed, so the bin gives up its pointer to the journal while
    // both still exist.
    void TearDown() override {
        if (ctx != nullptr)
            Core::UnSubOnAdd(ctx->GetBin<Focus>(), static_cast<Core::IOnBinAddElem<Focus>*>(&journal));
    }
    // Gives null while the context holds no smith core, so callers assert on it before they
    // dereference it.
    GunSmithCore* SmithCore() {
        Core::KeyBin<GunSmithCore*>& cores = ctx->GetKeyBin<GunSmithCore*>();
        return cores.iteration.length > 0 ? Core::GetByIndex(cores, 0) : nullptr;
    }

    FocusJournal journal;
    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    GunSmithModel* smith = nullptr;
};

// The quests' reward offers the building without buying it; it has no silent form.
TEST_F(GunSmithRewardTest, TheRewardOffersTheBuildingAndHasNoSilentForm) {
    ASSERT_FALSE(smith->IsAvailable());
    GunSmithReward reward;
    reward.Construct(*ctx);
    EXPECT_EQ(reward.Icon(), "GunStore");
    reward.Apply(*ctx);
    EXPECT_TRUE(smith->IsAvailable());
    EXPECT_FALSE(smith->IsUnlocked());
    EXPECT_THROW(reward.ApplySilent(*ctx), std::logic_error);
}

// The tier reward points the camera at the smith only when its building can be paid for.
TEST_F(GunSmithRewardTest, TheTierRewardFocusesTheSmithOnlyWhenItsBuildingIsAffordable) {
    GunSmithTierAvailableReward reward(3);
    reward.Apply(*ctx);
    EXPECT_TRUE(journal.focuses.empty()) << "no money for the building";
    GameResources::ResourcesRepository::Of(*ctx).ModelOf("Money").Add(25.0);
    // The same reward is applied again; a single entry in all shows that the first call, made
    // without money, left nothing behind.
    reward.Apply(*ctx);
    ASSERT_EQ(journal.focuses.size(), 1u);
    EXPECT_EQ(journal.focuses[0].title, "Gun Smith Tier 3 unlocked");
    ASSERT_NE(SmithCore(), nullptr);
    EXPECT_EQ(journal.focuses[0].position, SmithCore()->Position());
}

TEST_F(GunSmithRewardTest, TheCitysSmithIsOnTheMinimap) {
    ASSERT_NE(SmithCore(), nullptr);
    // The bin holds interface pointers, so the core is cast to that interface before the search.
    const Core::Bin<Minimap::IMapElement*>& elements = ctx->GetBin<Minimap::IMapElement*>();
    EXPECT_GE(Core::IndexOf(elements, static_cast<Minimap::IMapElement*>(SmithCore())), 0);
}

}  // namespace
}  // namespace Orvane::Features::GunSmith
