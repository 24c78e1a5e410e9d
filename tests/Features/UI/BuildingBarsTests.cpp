/*
 * Checks the two bars that hang over buildings, from their creation on the world canvas to their
 * return to a pool. The fixture registers their templates, lets both providers load them and makes
 * a building to hang the bars on. The tests fill a bar, reclaim it and check what it lets go of
 * and where it is parked.
 */
#include "Features/UI/Private/BuildingBars.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLabel.h"
#include "Features/FreshBusiness/FreshBusinessModel.h"
#include "Game/UI/WorldCanvas.h"
#include "StatefulUISupport/IconData.h"
#include "Support/WorldCanvasScene.h"

namespace Orvane::Features::UI {
namespace {

// Stands in for a subscription and adds one to the test's counter when disposed. The counter is
// held by reference, so it must outlive the object.
class CountedDisposal final : public Core::IDisposable {
public:
    explicit CountedDisposal(int& count) : count_(count) {}
    void Dispose() override { ++count_; }

private:
    int& count_;
};

class BuildingBarsTest : public Tests::WorldCanvasScene {
protected:
    // The templates are registered before the providers run, because the assets refer to them by
    // name. GetResult finishes the loading here, so the tests can create bars straight away.
    void SetUp() override {
        WorldCanvasScene::SetUp();
        Engine::Templates::Register(std::string(BusinessBarTemplate), BuildBusinessBar);
        Engine::Templates::Register(std::string(QuestItemBarTemplate), BuildQuestItemBar);
        business.asset = BusinessBarDataProvider::Asset(std::string(BusinessBarTemplate));
        quest.asset = QuestItemBarProvider::Asset(std::string(QuestItemBarTemplate));
        business.Provide(ctx).GetResult();
        quest.Provide(ctx).GetResult();
        building = Engine::GameObject::Create("Building");
    }
    // The providers are disposed while the context they were given still stands, so the base scene
    // goes last.
    void TearDown() override {
        business.Dispose(ctx);
        quest.Dispose(ctx);
        WorldCanvasScene::TearDown();
    }

    BusinessBarDataProvider business;
    QuestItemBarProvider quest;
    Engine::GameObject* building = nullptr;
};

TEST_F(BuildingBarsTest, TheBusinessBarShowsItsIconAndRemainingProgressAndLetsGoOfItsSubscription) {
    StatefulUISupport::IconData cafe{"cafe", "Sprites/cafe"};
    // The bin holds a pointer to the local icon under the hash of its key, and the bar finds it
    // through the same key in its config.
    Core::Add(ctx.GetKeyBin<StatefulUISupport::IconData*>(), Core::StringHash(cafe.key), &cafe);
    auto* bar = WorldCanvas::Create<BusinessBarView>(ctx, &building->transform(), {0.0f, 2.0f, 0.0f});
    FreshBusiness::FreshBusinessConfig config;
    FreshBusiness::FreshBusinessModel model;
    model.staticData = &config;
    config.iconKey = "cafe";
    bar->Init(model, ctx);
    EXPECT_EQ(bar->icon->sprite, "Sprites/cafe");
    // A key without a registered icon leaves the sprite from the previous Init in place.
    config.iconKey = "unknown";
    bar->Init(model, ctx);
    EXPECT_EQ(bar->icon->sprite, "Sprites/cafe");
    // The fill shows what remains: 30 of 120 have passed, so 1 - 30/120 = 0.75.
    bar->UpdateProgress(30, 120.0);
    EXPECT_FLOAT_EQ(bar->fill->fillAmount(), 0.75f);

    int disposed = 0;
    bar->sub = std::make_unique<CountedDisposal>(disposed);
    // The bar is taken off the canvas by hand before it is reclaimed; the quest item bar in the
    // next test leaves the canvas through the reclaim itself.
    Core::Remove(ctx.GetBin<IWorldCanvasElement*>(), static_cast<IWorldCanvasElement*>(bar));
    Core::Reclaim(*ctx.Get<Core::ComponentPool<BusinessBarView>>(), bar, ctx, true);
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(bar->Transform().position(), Engine::Vector3(ParkedBuildingBarPosition));

    // The reclaimed bar still exists, parked, so it can be given a second subscription. The count
    // going from 1 to 2 shows that the first was disposed once and not again.
    bar->sub = std::make_unique<CountedDisposal>(disposed);
    Engine::DestroyImmediate(&bar->gameObject());
    EXPECT_EQ(disposed, 2) << "destroying the bar disposes its subscription too";
}

TEST_F(BuildingBarsTest, AReclaimedQuestItemBarLeavesTheWorldCanvas) {
    auto* bar = WorldCanvas::Create<QuestItemBar>(ctx, &building->transform(), {0.0f, 2.0f, 0.0f});
    bar->Init("Find the key");
    EXPECT_EQ(bar->tmp->text(), "Find the key");
    // Makes sure that the bar was on the canvas, as the zero after the reclaim would otherwise
    // prove nothing.
    ASSERT_EQ(ctx.GetBin<IWorldCanvasElement*>().elems.length, 1);
    Core::Reclaim(*ctx.Get<Core::ComponentPool<QuestItemBar>>(), bar, ctx, true);
    EXPECT_EQ(ctx.GetBin<IWorldCanvasElement*>().elems.length, 0);
    EXPECT_EQ(bar->Transform().position(), Engine::Vector3(QuestItemBar::ParkedPosition));
}

}  // namespace
}  // namespace Orvane::Features::UI
