#pragma once

#include "Core/FrameLoop/FrameLoop.h"
#include "Engine/FrameDriver.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Time.h"
#include "Support/WorldCanvasScene.h"

namespace Orvane::Tests {

// The world canvas with a frame loop stepping 0.05 s; tests add the bars' subsystems to `loop`.
class WorldBarsScene : public WorldCanvasScene {
protected:
    static constexpr float Step = 0.05f;

    void SetUp() override {
        WorldCanvasScene::SetUp();
        Engine::SceneLoop::Attach(driver);
        driver.SetFrameStep(Step);
        PublishCamera();
        canvasSubsystem.OnAwake(ctx);
        driver.AddUpdate([this] { loop.Update(); });
    }
    void Run(int32_t frames) {
        for (int32_t i = 0; i < frames; ++i)
            driver.RunFrame();
    }
    // Frames until the engine time reaches `seconds`.
    void RunUntil(double seconds) {
        while (Engine::Time::time() < seconds - 1e-4)
            driver.RunFrame();
    }

    Engine::FrameDriver driver;
    Core::FrameLoop loop;
};

}  // namespace Orvane::Tests
