// A frame as the window draws it, into an offscreen picture with SDL's software renderer: 2,000 world
// shapes seen through the main camera and 200 interface elements, and the shipped city round the spawn
// point as the game's camera follows the character there. The budget is 16.7 ms a frame; the goal is
// under 2 ms, drawn and presented in a window alike.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Presentation/Backend.h"
#include "Engine/Presentation/BandWorkers.h"
#include "Engine/Presentation/DrawList.h"
#include "Engine/Presentation/Sdl/RendererChoice.h"
#include "Engine/Presentation/Sdl/SdlDrawer.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Character/IRespawn.h"
#include "Features/Character/UnitFigure.h"
#include "Features/Location/LocationView.h"

using namespace Orvane::Engine;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A city block: a ground plane, a grid of buildings with people and lamps between them.
void BuildWorld() {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0.0f, 38.0f, -70.0f});
    cameraObject->transform().SetEulerAngles({28.0f, 0.0f, 0.0f});
    cameraObject->AddComponent<Camera>();

    auto* ground = GameObject::Create("Ground")->AddComponent<ShapeRenderer>();
    ground->shape = ShapeRenderer::Shape::Plane;
    ground->size = {200.0f, 1.0f, 200.0f};
    ground->color = {0.35f, 0.42f, 0.33f, 1.0f};
    for (int i = 1; i < 2000; ++i) {
        auto* shape = GameObject::Create("Shape")->AddComponent<ShapeRenderer>();
        const float x = static_cast<float>(i % 50 - 25) * 3.0f;
        const float z = static_cast<float>(i / 50 - 10) * 3.0f;
        if (i % 7 == 0) {
            shape->shape = ShapeRenderer::Shape::Sphere;
            shape->size = {1.2f, 1.2f, 1.2f};
            shape->color = {0.9f, 0.8f, 0.3f, 1.0f};
            shape->transform().SetPosition({x, 0.6f, z});
        } else if (i % 5 == 0) {
            shape->shape = ShapeRenderer::Shape::Capsule;
            shape->size = {0.6f, 1.8f, 0.6f};
            shape->color = {0.8f, 0.3f, 0.3f, 1.0f};
            shape->transform().SetPosition({x, 0.9f, z});
        } else {
            const float height = 1.0f + static_cast<float>(i * 37 % 11);
            shape->size = {2.2f, height, 2.2f};
            shape->color = {0.55f + 0.04f * static_cast<float>(i % 5), 0.55f, 0.6f, 1.0f};
            shape->transform().SetPosition({x, height * 0.5f, z});
            shape->transform().SetEulerAngles({0.0f, static_cast<float>(i % 4) * 10.0f, 0.0f});
        }
    }
}

// The shipped city, the character standing on its spawn point and the camera where the game's camera
// follows it: its "Player" offset and angle.
void BuildCity() {
    AssetDatabase::InitMain(AssetDatabase::DefaultDirectory());
    GameObject* root = GameObject::Create("City");
    Orvane::Features::Location::BuildLocation(
        *root, AssetDatabase::Main().Root(Orvane::Features::Location::CityAsset));
    const Vector3 spawn =
        root->GetComponent<Orvane::Features::Location::LocationView>()->spawnPosition->Position();
    GameObject* body = GameObject::Create("Body");
    body->transform().SetPosition(spawn + Vector3(0.0f, 0.9f, 0.0f));
    Orvane::Features::Character::BuildFigure(*body, Orvane::Features::Character::CharacterColors, 1.8f);

    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition(spawn + Vector3(0.0f, 18.0f, -12.0f));
    cameraObject->transform().SetRotation(Quaternion(0.8870108f, 0.4617486f, 0.0f, 0.0f));
    cameraObject->AddComponent<Camera>();
}

// What a benchmark with a window opened, either of them null where it did not open.
void CloseWindow(SDL_Window* window, SDL_Renderer* renderer) {
    if (renderer != nullptr)
        SDL_DestroyRenderer(renderer);
    if (window != nullptr)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

RectTransform* Element(const char* name, Transform& parent, Vector2 at, Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// A heads-up display: 100 pictures (a third of them placeholders for sprites without a picture) and
// 100 labels, plain and with the game's markup.
void BuildInterface() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = 1;
    for (int i = 0; i < 100; ++i) {
        const Vector2 at{40.0f + static_cast<float>(i % 20) * 60.0f,
                         40.0f + static_cast<float>(i / 20) * 60.0f};
        auto* image =
            Element("Icon", root->transform(), at, {52.0f, 52.0f})->gameObject().AddComponent<Image>();
        if (i % 3 == 0)
            image->sprite = "UI/Icons/Item" + std::to_string(i);
        image->color = {0.2f, 0.25f, 0.3f, 0.8f};
        if (i % 4 == 0) {
            image->type = Image::Type::Filled;
            image->SetFillAmount(0.6f);
        }
    }
    for (int i = 0; i < 100; ++i) {
        const Vector2 at{90.0f + static_cast<float>(i % 5) * 240.0f,
                         420.0f + static_cast<float>(i / 5) * 14.0f};
        auto* label =
            Element("Label", root->transform(), at, {230.0f, 30.0f})->gameObject().AddComponent<Text>();
        label->SetFontSize(16.0f);
        label->SetText(i % 2 == 0
                           ? "<color=#FFD54A>1,250</color> <sprite=\"Cash\" index=0> <size=120%>Gold</size>"
                           : "Level " + std::to_string(i) + " Street");
    }
}

// The frame drawn again and again, as the window draws it while nothing moves; with `moving`, the camera
// pans a little each frame, so that no frame can be drawn as the one before. With `listed`, the frames
// of the panning camera are listed before and only drawn in the loop, by a drawer with `helpers`.
void DrawFrames(benchmark::State& state, bool moving, bool listed = false,
                int helpers = Presentation::BandWorkers::DefaultHelpers(), void (*world)() = &BuildWorld) {
    Screen::SetSize(kWidth, kHeight);
    world();
    BuildInterface();
    SceneLoop::RunPendingStarts();
    Transform& camera = Camera::main()->transform();
    const Vector3 start = camera.position();
    constexpr int kListed = 20;
    std::vector<Presentation::DrawList> lists(listed ? kListed : 0);
    for (size_t frame = 0; frame < lists.size(); ++frame) {
        camera.SetPosition(start + Vector3(0.02f * static_cast<float>(frame), 0.0f, 0.0f));
        Presentation::BuildDrawList(lists[frame]);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        Presentation::SdlDrawer drawer(renderer, helpers);
        drawer.SetSoftwareTarget(surface);
        Presentation::DrawList list;
        int frame = 0;
        for (auto _ : state) {
            if (listed) {
                drawer.Draw(lists[static_cast<size_t>(frame)], kWidth, kHeight);
                frame = (frame + 1) % kListed;
                SDL_RenderPresent(renderer);
                continue;
            }
            if (moving)
                camera.SetPosition(start + Vector3(0.02f * static_cast<float>(++frame % 100), 0.0f, 0.0f));
            Presentation::BuildDrawList(list, &drawer.Workers());
            drawer.Draw(list, kWidth, kHeight);
            SDL_RenderPresent(renderer);
        }
        if (!listed)
            state.counters["triangles"] = static_cast<double>(list.indices.size() / 3);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SceneLoop::Shutdown();
}
void DrawFrame(benchmark::State& state) {
    DrawFrames(state, false);
}
BENCHMARK(DrawFrame)->Unit(benchmark::kMillisecond);

void DrawFrameMovingCamera(benchmark::State& state) {
    DrawFrames(state, true);
}
BENCHMARK(DrawFrameMovingCamera)->Unit(benchmark::kMillisecond);

// The shipped city with the camera panning over the spawn point.
void DrawCityFrameMovingCamera(benchmark::State& state) {
    DrawFrames(state, true, false, Presentation::BandWorkers::DefaultHelpers(), &BuildCity);
}
BENCHMARK(DrawCityFrameMovingCamera)->Unit(benchmark::kMillisecond);

// The panning city frame drawn and presented in a window, as the game shows it: with the renderer the
// game picks (0) and with SDL's first accelerated one (1); skipped without a display.
void PresentCityFrameMovingCamera(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, 0);
    std::string chosen = "accelerated";
    SDL_Renderer* renderer = window == nullptr     ? nullptr
                             : state.range(0) == 0 ? Presentation::CreateCheapestRenderer(window, chosen)
                                                   : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
    } else {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer, &info);
        state.SetLabel(state.range(0) == 0 ? chosen : std::string(info.name));
        Screen::SetSize(kWidth, kHeight);
        BuildCity();
        BuildInterface();
        SceneLoop::RunPendingStarts();
        Transform& camera = Camera::main()->transform();
        const Vector3 start = camera.position();
        {
            Presentation::SdlDrawer drawer(renderer);
            if ((info.flags & SDL_RENDERER_SOFTWARE) != 0)
                drawer.SetSoftwareTarget(SDL_GetWindowSurface(window));
            Presentation::DrawList list;
            int frame = 0;
            for (auto _ : state) {
                camera.SetPosition(start + Vector3(0.02f * static_cast<float>(++frame % 100), 0.0f, 0.0f));
                Presentation::BuildDrawList(list, &drawer.Workers());
                drawer.Draw(list, kWidth, kHeight);
                SDL_RenderPresent(renderer);
                SDL_PumpEvents();
            }
        }
        SceneLoop::Shutdown();
    }
    CloseWindow(window, renderer);
}
BENCHMARK(PresentCityFrameMovingCamera)
    ->ArgName("firstAccelerated")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The drawer's share alone, by the calling thread alone (0) and with helpers.
void DrawListedFramesMovingCamera(benchmark::State& state) {
    DrawFrames(state, true, true, static_cast<int>(state.range(0)));
}
BENCHMARK(DrawListedFramesMovingCamera)
    ->ArgName("helpers")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(Presentation::BandWorkers::DefaultHelpers())
    ->Unit(benchmark::kMillisecond);

// The same frame as the window draws it with its accelerated renderer, into a target texture of a hidden
// window; skipped without a display.
void DrawFrameAccelerated(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        window != nullptr
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    SDL_Texture* target = renderer != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                  SDL_TEXTUREACCESS_TARGET, kWidth, kHeight)
                                              : nullptr;
    if (target == nullptr) {
        state.SkipWithError(SDL_GetError());
    } else {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer, &info);
        state.SetLabel(info.name);
        Screen::SetSize(kWidth, kHeight);
        BuildWorld();
        BuildInterface();
        SceneLoop::RunPendingStarts();
        SDL_SetRenderTarget(renderer, target);
        {
            Presentation::SdlDrawer drawer(renderer);
            Presentation::DrawList list;
            uint32_t pixel = 0;
            const SDL_Rect one{0, 0, 1, 1};
            for (auto _ : state) {
                Presentation::BuildDrawList(list, &drawer.Workers());
                drawer.Draw(list, kWidth, kHeight);
                // Reading a pixel back waits until the frame is really drawn.
                SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
            }
        }
        SceneLoop::Shutdown();
    }
    CloseWindow(window, renderer);
}
BENCHMARK(DrawFrameAccelerated)->Unit(benchmark::kMillisecond);

// The drawing backend's share apart: projecting, sorting and listing the same frame without filling
// a pixel, still and with the camera panning; by the calling thread alone (0 helpers) and with helpers.
void BuildFrameLists(benchmark::State& state, bool moving, int helpers = 0) {
    Screen::SetSize(kWidth, kHeight);
    BuildWorld();
    BuildInterface();
    SceneLoop::RunPendingStarts();
    Transform& camera = Camera::main()->transform();
    const Vector3 start = camera.position();
    Presentation::DrawList list;
    Presentation::BandWorkers workers(helpers);
    int frame = 0;
    for (auto _ : state) {
        if (moving)
            camera.SetPosition(start + Vector3(0.02f * static_cast<float>(++frame % 100), 0.0f, 0.0f));
        Presentation::BuildDrawList(list, &workers);
        benchmark::DoNotOptimize(list.items.data());
    }
    SceneLoop::Shutdown();
}

void BuildFrameList(benchmark::State& state) {
    BuildFrameLists(state, false);
}
BENCHMARK(BuildFrameList)->Unit(benchmark::kMillisecond);

void BuildFrameListMovingCamera(benchmark::State& state) {
    BuildFrameLists(state, true, static_cast<int>(state.range(0)));
}
BENCHMARK(BuildFrameListMovingCamera)
    ->ArgName("helpers")
    ->Arg(0)
    ->Arg(Presentation::BandWorkers::DefaultHelpers())
    ->Unit(benchmark::kMillisecond);

}  // namespace
