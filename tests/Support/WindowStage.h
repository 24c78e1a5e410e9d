#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentReference.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/FrameDriver.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Templates.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/LocalizationUtils.h"
#include "Support/SceneFixture.h"
#include "Support/TwoLanguages.h"

namespace Orvane::Tests {

// A window manager on a scene of its own, without the game: a test declares the window it tests, puts
// the few models its presenter reads into `ctx` and opens it typed (Game::UI::Open<P>).
class WindowStage : public SceneTest {
protected:
    void SetUp() override {
        Engine::SceneLoop::Attach(driver);
        driver.SetFrameStep(0.1f);
        previous_ = Engine::Services::SetLocalization(&languages);
        StatefulUI::LocalizationUtils::UseProvider(std::make_unique<ServicePhrases>());
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("UI"));
        ctx.Set<Core::CompositePool<Game::UI::UIView>>(&pools);
        module.Init(ctx);
    }
    void TearDown() override {
        module.Dispose(ctx);
        pools.Dispose();
        ctx.Unset<Core::CompositePool<Game::UI::UIView>>(&pools);
        presenters_.clear();
        Engine::Services::SetLocalization(previous_);
        SceneTest::TearDown();
    }

    // The window of presenter P, built by `build`, as its feature declares it.
    template <class P>
    P& Declare(void (*build)(Engine::GameObject&)) {
        Engine::Templates::Register(P::WindowTemplate, build);
        pools
            .RegisterPool(ctx, P::WindowKey, Core::ComponentReference<Game::UI::UIView>(P::WindowTemplate),
                          false, 0)
            .GetResult();
        auto presenter = std::make_unique<P>();
        presenter->key = P::WindowKey;
        Game::UI::RegisterPresenter(ctx, *presenter);
        P& made = *presenter;
        presenters_.push_back(std::move(presenter));
        return made;
    }
    void Frames(int count) { driver.RunFrames(count); }

    Engine::FrameDriver driver;
    TwoLanguages languages;
    Core::GameContext ctx;
    Core::CompositePool<Game::UI::UIView> pools;
    Game::UI::UIModule module;

private:
    Engine::ILocalization* previous_ = nullptr;
    std::vector<std::unique_ptr<Game::UI::BasePresenter>> presenters_;
};

}  // namespace Orvane::Tests
