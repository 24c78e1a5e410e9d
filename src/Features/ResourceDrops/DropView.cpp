/*
 * Carries a drop from leaving its pool to resting in the context's DropView bin, and builds the
 * drop's template. OnGet gives each use a fresh cancellation source, PopOut moves the view under
 * that source's token, and OnReclaim cancels it and takes the view out of the bin. PopOut has to
 * start after OnGet, or it runs with a token that nothing cancels.
 */
#include "Features/ResourceDrops/DropView.h"

#include <algorithm>
#include <cmath>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/Vector3Extensions.h"
#include "Engine/Random.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Time.h"

namespace Orvane::Features::ResourceDrops {

namespace {
// The looks: a small gold coin with its count above it, its tier beside it.
constexpr Engine::Color DropColor{1.0f, 0.82f, 0.02f, 1.0f};
constexpr float DropSize = 0.5f;
constexpr float TextHeight = 0.3f;

Engine::ShapeRenderer* AddText(Engine::GameObject& root, const char* name, const Engine::Vector3& at) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &root.transform());
    object->transform().SetLocalPosition(at);
    auto* text = object->AddComponent<Engine::ShapeRenderer>();
    text->shape = Engine::ShapeRenderer::Shape::Text;
    text->size = Engine::Vector3(TextHeight);
    return text;
}

// A faint glitter that stays close to the coin.
Engine::ParticleSystem* AddSparkle(Engine::GameObject& root, const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &root.transform());
    auto* sparkle = object->AddComponent<Engine::ParticleSystem>();
    sparkle->shape.shapeType = Engine::ParticleSystemShapeType::Sphere;
    sparkle->emission.rateOverTime = 8.0f;
    sparkle->startLifetime = 0.5f;
    sparkle->startSpeed = 0.8f;
    sparkle->startSize = 0.1f;
    return sparkle;
}
}  // namespace

void DropView::OnGet(Core::GameContext& gameContext) {
    BaseView::OnGet(gameContext);
    // Cancelled before the new source is made, so an arc left from an earlier use does not go on
    // moving the view.
    CancelAnimation();
    cts.emplace();
}

void DropView::OnReclaim(Core::GameContext& gameContext) {
    BaseView::OnReclaim(gameContext);
    CancelAnimation();
    if (particle != nullptr)
        particle->gameObject().SetActive(false);
    // An arrived drop has left the bin already; this serves one reclaimed while it rests, which
    // would otherwise stay listed after going back to the pool.
    if (Core::Bin<DropView*>* resting = gameContext.Get<Core::Bin<DropView*>>())
        Core::Remove(*resting, this);
}

void DropView::OnDestroy() {
    CancelAnimation();
}

void DropView::CancelAnimation() {
    if (!cts)
        return;
    if (!cts->IsCancellationRequested())
        cts->Cancel();
    // An empty source means there is nothing to cancel, so OnDestroy after OnReclaim does nothing
    // more.
    cts.reset();
}

Engine::Task<> DropView::PopOut(Core::GameContext& ctx) {
    const Engine::CancellationToken token = cts ? cts->Token() : Engine::CancellationToken::None();
    Engine::Transform& tr = Transform();
    const Engine::Vector3 p0 = tr.position();
    const Engine::Vector3 p1 = p0 + Core::RandomOnUnitCircle(1.0f);
    const float y0 = p0.y;
    const float start = static_cast<float>(Engine::Time::time());
    float t = 0.0f;
    while (t <= duration) {
        // s runs over the whole duration, k over the first second: with a duration of 2.6 the
        // sideways move ends after 1 s while the climb goes on to 2.6 s.
        const float s = (static_cast<float>(Engine::Time::time()) - start) / duration;
        const float k = std::clamp(t, 0.0f, 1.0f);
        // Halfway, at s = 0.5, the drop is 5 - 1.23 = 3.77 above its start. The floor at y0 would
        // matter only past s = 2.04, where the formula falls below it.
        const float y = std::max(y0, y0 + ArcHeight * s - 0.5f * std::abs(Gravity) * s * s);
        tr.SetPosition({p0.x + (p1.x - p0.x) * k, y, p0.z + (p1.z - p0.z) * k});
        tr.SetLocalScale(Engine::Vector3(targetScale));
        t += Engine::Time::deltaTime();
        co_await Engine::NextFrame(token);
    }
    // The rest point, bend and time must all be set before the Add below, since the flight reads
    // them as soon as the view is in the bin.
    v = tr.position();
    Engine::Random& random = Engine::Random::Global();
    // Two independent coin tosses, so the bend points up and towards one of four diagonals, such
    // as (-1, 1, 1).
    const float a = random.Range(0.0f, 1.0f) > 0.5f ? -1.0f : 1.0f;
    const float b = random.Range(0.0f, 1.0f) > 0.5f ? -1.0f : 1.0f;
    v1 = Engine::Vector3(a, 1.0f, b);
    time = static_cast<float>(Engine::Time::time());
    Core::Add(ctx.GetBin<DropView*>(), this);
}

void BuildDropView(Engine::GameObject& root) {
    root.SetName("DropView");
    auto* view = root.AddComponent<DropView>();
    view->spriteRenderer = root.AddComponent<Engine::ShapeRenderer>();
    view->spriteRenderer->shape = Engine::ShapeRenderer::Shape::Sphere;
    view->spriteRenderer->color = DropColor;
    view->spriteRenderer->size = Engine::Vector3(DropSize);
    view->countText = AddText(root, "Count", {0.0f, DropSize, 0.0f});
    view->tierText = AddText(root, "Tier", {DropSize, 0.0f, 0.0f});
    view->particle = AddSparkle(root, "Sparkle");
    // Starts switched off, the state OnReclaim also restores; spawning turns it on for items that
    // have a rarity style.
    view->particle->gameObject().SetActive(false);
    view->secondParticle = AddSparkle(root, "SecondSparkle");
}

}  // namespace Orvane::Features::ResourceDrops
