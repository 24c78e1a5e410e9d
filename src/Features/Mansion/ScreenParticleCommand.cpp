/*
 * Sends icons from one interface element to another and reports once when all of them are done.
 * Run checks the command, creates one object per icon and starts a Fly coroutine for each. The
 * coroutines outlive Run and share one Flight, whose count tells the last of them to call
 * onFinish.
 */
#include "Features/Mansion/ScreenParticleCommand.h"

#include <memory>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/WorldCanvas.h"
#include "StatefulUISupport/IconData.h"

namespace Orvane::Features::Mansion {

namespace {

constexpr float IconSize = 56.0f;

// Shared by the icons of one command: the last to land finishes it.
struct Flight {
    int32_t flying = 0;
    std::function<void()> onFinish;
};

// The icon can be destroyed while the coroutine is suspended, so it is looked up through a handle
// after each frame. The shared pointer is taken by value to keep the count alive until the last
// icon ends.
Engine::Task<void> Fly(Engine::GameObject& icon, Engine::Handle<Engine::Transform> target,
                       Engine::Vector3 from, Engine::Vector3 offset, float delay, std::shared_ptr<Flight> flight) {
    const Engine::Handle<Engine::GameObject> handle(&icon);
    // Below zero, t clamps to 0 and the icon waits at the source. The third icon, with a delay of
    // 0.16, ends about 0.76 seconds after the launch.
    float elapsed = -delay;
    Engine::Vector3 to = from;
    while (elapsed < ScreenParticleFlightSeconds) {
        elapsed += Engine::Time::deltaTime();
        Engine::GameObject* alive = handle.Get();
        if (alive == nullptr)
            break;
        // Read again each frame to follow a moving target; if the target goes away, the icon flies
        // on to the last point seen.
        if (const Engine::Transform* aim = target.Get())
            to = aim->position() + offset;
        const float t = glm::clamp(elapsed / ScreenParticleFlightSeconds, 0.0f, 1.0f);
        // Eased out: quick off the source, gentle onto the target.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        // Halfway through the time, t is 0.5 and eased is 0.75, so three quarters of the path are
        // done.
        alive->transform().SetPosition(from + (to - from) * eased);
        co_await Engine::NextFrame();
    }
    Engine::Destroy(handle.Get());
    // An icon destroyed in flight leaves the loop early and still counts down here, so onFinish is
    // not held up.
    if (--flight->flying == 0 && flight->onFinish)
        flight->onFinish();
}

}  // namespace

void ScreenParticleCommandRunner::Run(ScreenParticleCommand command, Core::GameContext& ctx) {
    Game::UI::WorldCanvas* canvas = Game::UI::WorldCanvas::First(ctx);
    Engine::RectTransform* root = canvas != nullptr ? (canvas->psRoot != nullptr ? canvas->psRoot : canvas->uiRoot)
                                                    : nullptr;
    if (command.source == nullptr || command.target == nullptr || root == nullptr || command.amount <= 0) {
        if (command.onFinish)
            command.onFinish();
        return;
    }
    auto flight = std::make_shared<Flight>();
    // Set in full before the first coroutine starts, so the count reaches zero only after every
    // icon has ended.
    flight->flying = command.amount;
    flight->onFinish = std::move(command.onFinish);
    std::string sprite;
    StatefulUISupport::IconData* icon = nullptr;
    // Without an entry for the key the sprite stays empty, and the image below takes the trail
    // colour.
    if (Core::TryGet(ctx.GetKeyBin<StatefulUISupport::IconData*>(), Core::StringHash(command.sprite), icon) &&
        icon != nullptr)
        sprite = icon->sprite;
    const Engine::Vector3 from = command.source->transform().position();
    for (int32_t i = 0; i < command.amount; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("ScreenParticle", &root->transform());
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({IconSize, IconSize});
        auto* image = object->AddComponent<Engine::Image>();
        image->sprite = sprite;
        image->color = sprite.empty() ? command.trailsColor : Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        object->transform().SetPosition(from);
        Engine::Forget(Fly(*object, Engine::Handle<Engine::Transform>(command.target), from, command.offset,
                           0.08f * static_cast<float>(i), flight));
    }
}

}  // namespace Orvane::Features::Mansion
