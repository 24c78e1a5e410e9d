/*
 * Turns a list of rewards into drops in the world and grants each reward when its drop reaches the
 * character. ResourceDropSubsystem spawns a pooled DropView for each reward that is set and starts
 * its PopOut, which ends by adding the view to the context's DropView bin. DropViewSubsystem goes
 * through that bin at each update, flies the views to the first character, returns the arrived
 * ones to the pool and applies their rewards. A drop still popping out is not in the bin, so the
 * flight leaves it alone.
 */
#include "Features/ResourceDrops/ResourceDropSubsystems.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringUtils.h"
#include "Engine/Math/Slerp.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaiters.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameReward/ItemReward.h"
#include "Game/UI/StyleConfigs.h"
#include "StatefulUISupport/IconData.h"

namespace Orvane::Features::ResourceDrops {

namespace {
// Drops lie tilted towards the camera.
const Engine::Quaternion DropRotation =
    glm::angleAxis(glm::radians(60.0f), Engine::Vector3(1.0f, 0.0f, 0.0f));
// The rarity styles there are, by rarity, for the tier texts.
constexpr int32_t LastRarityStyle = 15;

// False also when there is no rarity table; callers then keep their defaults, a white tier text
// and a sparkle left off.
bool TryStyle(const UI::RaritiesConfig* rarities, int32_t tierOrDistrict, UI::RarityConfig& style) {
    return rarities != nullptr && rarities->TryGetRarityStyle(tierOrDistrict, style);
}
}  // namespace

std::shared_ptr<GameReward::RewardList> ResourceDropCommand::RentDrop() {
    using Pool = Core::ListPool<GameReward::Reward>;
    // The deleter gives the list back to the pool instead of freeing it, once the last command
    // sharing it lets go.
    return std::shared_ptr<GameReward::RewardList>(Pool::Rent().release(), [](GameReward::RewardList* list) {
        Pool::Release(std::unique_ptr<GameReward::RewardList>(list));
    });
}

void ResourceDropSubsystem::OnStart(Core::GameContext& context) {
    gameContext = &context;
    rarities = context.Get<UI::RaritiesConfig>();
}

void ResourceDropSubsystem::Run(ResourceDropCommand command, Core::GameContext& ctx) {
    Engine::Forget(Spawn(std::move(command), ctx));
}

// The command is taken by value, so the coroutine keeps the list alive across its waits; nobody
// may change the list meanwhile, as the loop is still walking it. The context is only referenced
// and must outlive the run.
Engine::Task<> ResourceDropSubsystem::Spawn(ResourceDropCommand command, Core::GameContext& ctx) {
    if (command.drop != nullptr) {
        for (const GameReward::Reward& reward : *command.drop) {
            if (!reward)
                continue;
            SpawnOne(ctx, reward, command.position);
            if (!command.instantly)
                co_await Engine::Delay(SpawnInterval);
        }
    }
    co_await Engine::NextFrame();
    command.drop.reset();
}

DropView* ResourceDropSubsystem::SpawnOne(Core::GameContext& ctx, const GameReward::Reward& reward,
                                          const Engine::Vector3& position) {
    reward->Construct(ctx);
    DropView* view = Core::CreatePooled<DropView>(ctx, position, DropRotation);
    // The view holds the reward itself, since the list may be back in its pool before the drop
    // arrives.
    view->reward = reward;
    view->duration = 1.0f;

    const Engine::Sprite* sprite =
        StatefulUISupport::GetIcon(ctx.GetKeyBin<StatefulUISupport::IconData*>(), reward->Icon());
    if (Engine::ShapeRenderer* renderer = view->spriteRenderer) {
        renderer->shape =
            sprite != nullptr ? Engine::ShapeRenderer::Shape::Sprite : Engine::ShapeRenderer::Shape::Sphere;
        renderer->sprite = sprite != nullptr ? sprite->path : std::string();
    }
    float c = BaseSize;

    const int32_t rarity = static_cast<int32_t>(reward->Rarity());
    if (const auto* item = dynamic_cast<const GameReward::ItemReward*>(reward.get())) {
        const int32_t d = item->district;
        UI::RarityConfig style;
        if (d >= 1 && TryStyle(rarities, d, style)) {
            if (view->particle != nullptr) {
                view->particle->gameObject().SetActive(true);
                view->particle->startColor = style.color;
            }
            if (view->secondParticle != nullptr)
                view->secondParticle->startColor = style.color;
        }
        // Rarer items take longer to pop out: rarity 3 gives 0.3 + 2.5 = 2.8 seconds. Each
        // district above the first adds 6 to the size, so district 3 adds 12.
        view->duration = static_cast<float>(rarity) * 0.1f + 2.5f;
        c = static_cast<float>(d - 1) * 6.0f + BaseSize;
    }

    // Started only after the position and duration are set, because the arc begins at the current
    // position and is timed by the duration.
    Engine::Forget(view->PopOut(ctx));

    const double amount = reward->Amount();
    std::string count = Core::FloatExtension::Format(amount > 0.0 ? amount : 1.0);
    std::string tier;
    Engine::Color tierColor{1.0f, 1.0f, 1.0f, 1.0f};
    // A drop shows either its count or its tier: any rarity above 0 blanks the count. An amount of
    // 0 or less is shown as 1.
    if (rarity > 0) {
        count.clear();
        tier = Core::StringUtils::GetRoman(rarity);
        UI::RarityConfig style;
        // Styles run from 1 to 16: rarity 1 takes style 1, and rarity 20 is held at 16.
        if (TryStyle(rarities, std::clamp(rarity - 1, 0, LastRarityStyle) + 1, style))
            tierColor = style.color;
    }
    if (view->countText != nullptr)
        view->countText->text = std::move(count);
    if (view->tierText != nullptr) {
        view->tierText->text = std::move(tier);
        view->tierText->color = tierColor;
    }

    // Without an icon the drop keeps its template size.
    const float width = sprite != nullptr ? sprite->rect.width : c;
    // An icon 128 wide with c = 32 is scaled to 0.25. The 0.1 floor caps the scale at 10 for very
    // narrow icons. PopOut reads targetScale anew each frame, so setting it after the start still
    // takes effect.
    view->targetScale = 1.0f / std::max(width / c, 0.1f);
    view->Transform().SetLocalScale(Engine::Vector3(view->targetScale));
    return view;
}

void DropViewSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
    // The same bin PopOut adds to, fetched once and kept, so it must live as long as this
    // subsystem.
    drops = &context.GetBin<DropView*>();
    characters = &context.GetBin<Character::CharacterCore*>();
}

void DropViewSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    if (drops == nullptr || drops->elems.length == 0 || characters == nullptr ||
        characters->elems.length == 0)
        return;
    // Read only when a drop flies, so no frame touches a character it has no use for.
    const Engine::Vector3 p = characters->elems.data[0]->Position();
    // From the last, so that taking an arrived drop out skips none.
    for (int32_t i = drops->elems.length - 1; i >= 0; --i) {
        // A grant can shrink the bin while the loop runs, so the index is checked again before
        // use.
        if (i >= drops->elems.length)
            continue;
        DropView* view = drops->elems.data[i];
        // Seconds since the drop came to rest. With no character the drops just wait, and one that
        // has waited over a second arrives at the first update that finds a character.
        const float e = vars.time - view->time;
        // The fourth power makes a slow start and a fast finish: after half a second only 0.0625
        // of the way is done.
        const float f = e * e * e * e;
        // The path is an arc about a point set off from the midpoint against v1, so it bulges
        // towards v1. At f = 0 the sum gives v, at f = 1 it gives p.
        const Engine::Vector3 centre = (p + view->v) * 0.5f - view->v1;
        Engine::Transform& tr = view->Transform();
        tr.SetPosition(centre + Engine::Slerp(view->v - centre, p - centre, std::clamp(f, 0.0f, 1.0f)));
        // Full size until f = 0.5, about 0.84 s in, then shrinking to nothing on arrival; f = 0.75
        // gives half size.
        tr.SetLocalScale(
            Engine::Vector3(view->targetScale * (1.0f - std::clamp((f - 0.5f) * 2.0f, 0.0f, 1.0f))));
        if (e < 1.0f)
            continue;
        // Out of the bin and back in its pool before the grant, so whatever the grant sets off never
        // meets it again.
        GameReward::Reward reward = std::move(view->reward);
        Core::RemoveAt(*drops, i);
        Core::ReclaimPooled(*gameContext, view, false);
        if (reward)
            reward->Apply(*gameContext);
    }
}

void DropViewSubsystem::Dispose() {
    if (drops != nullptr)
        Core::Dispose(*drops);
}

}  // namespace Orvane::Features::ResourceDrops
