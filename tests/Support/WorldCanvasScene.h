#pragma once

#include "Core/Boot/SceneDataModule.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Templates.h"
#include "Features/Camera/CameraCore.h"
#include "Features/UI/WorldCanvasSubsystem.h"
#include "Game/UI/WorldCanvas.h"
#include "Support/SceneFixture.h"

namespace Orvane::Tests {

// The game's world canvas template placed and published on a 200 x 100 screen, with its subsystem.
class WorldCanvasScene : public SceneTest {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(200, 100);
        sceneData.Init(ctx);
        Features::UI::RegisterWorldCanvasTemplate();
        Engine::Templates::Instantiate(Features::UI::WorldCanvasTemplate);
        Engine::SceneLoop::RunPendingStarts();
        canvas = Features::UI::WorldCanvas::First(ctx);
    }
    void TearDown() override {
        canvasSubsystem.Dispose();
        sceneData.Dispose(ctx);
        SceneTest::TearDown();
    }

    // A rig whose camera looks along +Z from the origin and sees a box 20 wide and 10 high (orthographic,
    // so that points on the screen's edges project exactly).
    Engine::Camera* PublishCamera() {
        Engine::GameObject* rig = Engine::GameObject::Create("CameraRig");
        auto* core = rig->AddComponent<Camera::CameraCore>();
        core->cam = rig->AddComponent<Engine::Camera>();
        core->cam->SetOrthographic(true);
        core->cam->SetOrthographicSize(5.0f);
        core->tr = &rig->transform();
        Core::Add(ctx.GetBin<Camera::CameraCore*>(), core);
        return core->cam;
    }
    // The world point 10 in front of the camera that it shows at viewport (x, y).
    static Engine::Vector3 AtViewport(float x, float y) {
        return {(x - 0.5f) * 20.0f, (y - 0.5f) * 10.0f, 10.0f};
    }
    // Where the canvas places an element seen at viewport (x, y): the 200 x 100 canvas's centre is 0.
    static Engine::Vector2 OnCanvas(float x, float y) { return {200.0f * x - 100.0f, 100.0f * y - 50.0f}; }

    Core::GameContext ctx;
    Core::SceneDataModule sceneData;
    Features::UI::WorldCanvas* canvas = nullptr;
    Features::UI::WorldCanvasSubsystem canvasSubsystem;
};

}  // namespace Orvane::Tests
