/*
 * Runs the business unlock reward against a fully booted game. A journal listens to the bins for
 * rating requests and camera focuses, so the order in which the reward queues them can be compared
 * as plain strings. The first test follows one unlock from the model's flag, through the queued
 * processes, to the msgpack save on disk. The second checks that a refused unlock throws and
 * leaves both the model and the journal untouched. The fixture must boot the game before it can
 * find the repository or subscribe the journal.
 */
#include "Features/Business/BusinessReward.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Commands/IAsyncProcessRunner.h"
#include "Core/Context/Bin.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Features/Business/BusinessCore.h"
#include "Features/Business/BusinessRepository.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/RateUs/RateUsProcess.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Business {
namespace {

// What the reward queues, in order.
class QueueJournal final : public Core::IOnBinAddElem<RateUs::RateUsProcess>,
                           public Core::IOnBinAddElem<::Orvane::Camera::FocusCameraProcess> {
public:
    // Both overloads append here, so the order across the two process types is kept, which two
    // separate lists would lose.
    std::vector<std::string> entries;
    std::vector<::Orvane::Camera::FocusCameraProcess> focuses;
    void OnBinAddElem(const RateUs::RateUsProcess&) override { entries.push_back("RateUs"); }
    void OnBinAddElem(const ::Orvane::Camera::FocusCameraProcess& process) override {
        entries.push_back("Focus");
        focuses.push_back(process);
    }
};

// The booted game, whose city places the businesses "PawnShop" at (-25, 0, 10) and "Bar".
class BusinessRewardTest : public ::testing::Test {
protected:
    // The journal subscribes after the boot and one second of play, so anything queued during
    // startup stays out of it and the tests start from an empty list.
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        businesses = ctx->Find<BusinessRepository>();
        ASSERT_NE(businesses, nullptr);
        // The journal has two IOnBinAddElem bases; the cast picks the one that matches the bin's
        // element type.
        Core::SubOnAdd(ctx->GetBin<RateUs::RateUsProcess>(),
                       static_cast<Core::IOnBinAddElem<RateUs::RateUsProcess>*>(&journal));
        Core::SubOnAdd(ctx->GetBin<::Orvane::Camera::FocusCameraProcess>(),
                       static_cast<Core::IOnBinAddElem<::Orvane::Camera::FocusCameraProcess>*>(&journal));
    }
    // A null ctx means SetUp never got as far as the game context, so there is no bin to
    // unsubscribe from.
    void TearDown() override {
        if (ctx == nullptr)
            return;
        Core::UnSubOnAdd(ctx->GetBin<RateUs::RateUsProcess>(),
                         static_cast<Core::IOnBinAddElem<RateUs::RateUsProcess>*>(&journal));
        Core::UnSubOnAdd(ctx->GetBin<::Orvane::Camera::FocusCameraProcess>(),
                         static_cast<Core::IOnBinAddElem<::Orvane::Camera::FocusCameraProcess>*>(&journal));
    }

    // Fills in the key and nothing else; the business stays locked until Apply runs.
    static BusinessReward Unlock(std::string key) {
        BusinessReward reward;
        reward.key = std::move(key);
        return reward;
    }

    // Declared before the game so that it is destroyed after it: the bins hold pointers to the
    // journal.
    QueueJournal journal;
    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    BusinessRepository* businesses = nullptr;
};

TEST_F(BusinessRewardTest, UnlockingABusinessSavesItsFlagAsksForARatingAndShowsItsBuilding) {
    BusinessModel& pawnShop = businesses->ModelOf("PawnShop");
    ASSERT_FALSE(pawnShop.IsUnlocked());
    // The building is found by the hash of the business key and must share the repository's model
    // object, not hold a copy, or it would miss the unlock.
    BusinessCore* building = nullptr;
    ASSERT_TRUE(Core::TryGet(ctx->GetKeyBin<BusinessCore*>(), Core::StringHash("PawnShop"), building));
    EXPECT_EQ(building->model, &pawnShop);

    BusinessReward reward = Unlock("PawnShop");
    reward.Construct(*ctx);
    EXPECT_EQ(reward.Icon(), "Bucks_icon");
    EXPECT_EQ(reward.VisualName(), "PawnShop");
    reward.ShowIfUnique(*ctx);
    EXPECT_TRUE(journal.entries.empty()) << "an unlock has no window of its own";

    bool told = false;
    // The second argument is the new value. The lambda captures told by reference, so the
    // subscription is disposed while that local still exists.
    auto subscription = pawnShop.data->isUnlocked->Subscribe([&](bool, bool unlocked) { told = unlocked; });
    reward.Apply(*ctx);
    EXPECT_TRUE(pawnShop.IsUnlocked());
    EXPECT_TRUE(told) << "set through its variable, so the building's listeners hear it";
    subscription.Dispose();
    EXPECT_FALSE(businesses->ModelOf("Bar").IsUnlocked());
    // An assert rather than an expect, because focuses[0] is read next and exists only if "Focus"
    // was journaled.
    ASSERT_EQ(journal.entries, (std::vector<std::string>{"RateUs", "Focus"}));
    EXPECT_EQ(journal.focuses[0].title, "New business unlocked!");
    EXPECT_EQ(journal.focuses[0].position, (Engine::Vector3{-25.0f, 0.0f, 10.0f}));

    // Both take their turn in the one queue, which goes on behind them.
    game.AdvanceSeconds(2.0);
    // Two seconds are enough for both processes to finish: the rating bin and the runner queue
    // must be empty again.
    EXPECT_EQ(ctx->GetBin<RateUs::RateUsProcess>().elems.length, 0);
    EXPECT_EQ(ctx->GetBin<Core::IAsyncProcessRunner*>().elems.length, 0);

    // The save has to complete before the file is opened. Bar's flag must be written even while it
    // is false, since get<bool>() accepts nothing but a boolean.
    ASSERT_TRUE(game.SaveAndWait());
    std::ifstream file(game.DataFile("data"), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    const nlohmann::json saved = nlohmann::json::from_msgpack(bytes);
    EXPECT_TRUE(saved["main"]["businesses"]["PawnShop"]["opened"].get<bool>());
    EXPECT_FALSE(saved["main"]["businesses"]["Bar"]["opened"].get<bool>());
}

TEST_F(BusinessRewardTest, AnUnknownBusinessOrASilentUnlockIsAClearErrorThatChangesNothing) {
    BusinessReward casino = Unlock("Casino");
    // ADD_FAILURE records a failure without throwing, so reaching it means that Apply returned
    // normally. The message must quote the unknown key.
    try {
        casino.Apply(*ctx);
        ADD_FAILURE() << "an unknown business was unlocked";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("'Casino'"), std::string::npos) << e.what();
    }
    BusinessReward pawnShop = Unlock("PawnShop");
    // std::out_of_range derives from std::logic_error, so this handler would also take an
    // unknown-key error; the text check tells the two apart.
    try {
        pawnShop.ApplySilent(*ctx);
        ADD_FAILURE() << "a business was unlocked silently";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("business reward"), std::string::npos) << e.what();
    }
    // Checked after both throws, so neither may have set the flag or queued a process before
    // failing.
    EXPECT_FALSE(businesses->ModelOf("PawnShop").IsUnlocked());
    EXPECT_TRUE(journal.entries.empty());
}

}  // namespace
}  // namespace Orvane::Features::Business
