#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Pools/ListPool.h"
#include "Core/SaveTree/DataVar.h"
#include "Engine/Animation/AnimationSequence.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Features/Buildings/BarPhrases.h"
#include "Features/Buildings/BuildingCore.h"
#include "Features/Buildings/IUnlockableBuildingModel.h"
#include "Features/GameResources/ResourcesFixture.h"
#include "Features/UI/WorldBarsScene.h"

namespace Orvane::Tests {

// A building over a bool variable of its own that notes every call the framework makes of it.
class JournalBuilding final : public Features::Buildings::BuildingCore {
public:
    Core::DataVar<bool> state;
    std::vector<std::string> calls;

    void Init(Core::GameContext& context) override {
        BuildingCore::Init(context);
        hudAction = std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::House, this, context, "");
    }
    Core::DataVar<bool>& GetState() override { return state; }
    bool IsUnlocked() const override { return state.Value(); }
    bool IsLocked() const override { return !IsUnlocked(); }
    void OnBuildingEnter(Core::GameContext&) override { calls.push_back("enter"); }
    void OnBuildingExit(Core::GameContext&) override { calls.push_back("exit"); }
    void OnScreen(Core::GameContext&) override { calls.push_back("on"); }
    void OffScreen(Core::GameContext&) override { calls.push_back("off"); }
    void OnActionZoneEnter(Core::GameContext&) override { calls.push_back("zone in"); }
    void OnActionZoneExit(Core::GameContext&) override { calls.push_back("zone out"); }

    // A building object with one dressing child for each state and an animation.
    static JournalBuilding& Create(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* core = object->AddComponent<JournalBuilding>();
        core->tr = &object->transform();
        core->turnOff.push_back(Engine::GameObject::Create("Locked", &object->transform()));
        core->turnOn.push_back(Engine::GameObject::Create("Unlocked", &object->transform()));
        core->stateChangeAnimation = object->AddComponent<Engine::AnimationSequence>();
        return *core;
    }
};

// An unlockable model that counts what is asked of it.
class CountingUnlockable final : public Features::Buildings::IUnlockableBuildingModel {
public:
    double price = 100.0;
    int costAsked = 0;
    int unlockTried = 0;
    bool lastWithBuy = false;

    bool CanUnlock(Core::GameContext&, bool) override { return true; }
    void TryUnlock(Core::GameContext&, bool withBuy) override {
        ++unlockTried;
        lastWithBuy = withBuy;
    }
    std::unique_ptr<Features::GameResources::CostList> GetUnlockCost() override {
        ++costAsked;
        auto cost = Core::ListPool<Features::GameResources::ResourceData>::Rent();
        Core::Add(*cost, Features::GameResources::ResourceData("Money", price));
        return cost;
    }
};

// The world canvas stepping its frames, the player's resources ("Money", sold in the store) and a
// building in front of the camera, so that bars over it are switched on and their buttons can be pressed.
class BuildingBarsScene : public WorldBarsScene {
protected:
    void SetUp() override {
        WorldBarsScene::SetUp();
        Core::Add(loop.updates, static_cast<Core::IUpdate*>(&canvasSubsystem));
        building = Engine::GameObject::Create("Building");
        building->transform().SetPosition({0.0f, 0.0f, 10.0f});
        resourceData.data = {ResourcesFixture::Resource("Money", "Bucks_icon", true)};
        resourceData.Provide(ctx).GetResult();
        repository.Setup(root);
        repository.Init(ctx);
    }

    // The pool of a bar made by `build` under `key`.
    template <class Provider>
    void Pool(Provider& provider, std::string_view key, void (*build)(Engine::GameObject&)) {
        Engine::Templates::Register(std::string(key), build);
        provider.asset = typename Provider::Asset(std::string(key));
        provider.Provide(ctx).GetResult();
    }
    // As a bar's owner gives it back.
    template <class Bar>
    void Remove(Bar* bar) {
        Core::Remove(ctx.GetBin<Game::UI::IWorldCanvasElement*>(),
                     static_cast<Game::UI::IWorldCanvasElement*>(bar));
        Core::Reclaim(*ctx.Get<Core::ComponentPool<Bar>>(), bar, ctx, true);
    }

    // No phrase unless a test gives some.
    BarLanguages phrases;
    ResourcesFixture::Root root;
    Features::GameResources::ResourceStaticDataProvider resourceData;
    Features::GameResources::ResourcesRepository repository;
    Engine::GameObject* building = nullptr;
};

}  // namespace Orvane::Tests
