/*
 * Per-update upkeep for spawned enemies, plus one command that prices their bars. Each system
 * walks the enemy bin of the game context and derives its result afresh from the enemy's own
 * fields, so the systems don't call one another. Two of them are driven by the same value,
 * lastReceivedDamageTime: it times both the guards message and the red flash. The flash also keeps
 * state on the enemy between updates, namely the saved colours and whether a flash is running.
 */
#include "Features/AiBehaviour/EnemyUpkeep.h"

#include <algorithm>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"
#include "Features/AiBehaviour/Private/Steering.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/UI/HpBarView.h"

namespace Orvane::Features::AiBehaviour {

using Enemies::EnemyCore;

void EnemyCullingSystem::OnUpdate(const Core::UpdateVars&) {
    const Core::Bin<EnemyCore*>& enemies = gameContext->GetBin<EnemyCore*>();
    const Core::Bin<Character::CharacterCore*>& characters = gameContext->GetBin<Character::CharacterCore*>();
    for (int32_t c = 0; c < characters.elems.length; ++c) {
        const Engine::Vector3 at = characters.elems.data[c]->Position();
        for (int32_t i = 0; i < enemies.elems.length; ++i) {
            EnemyCore& enemy = *enemies.elems.data[i];
            auto* body = enemy.gameObject().GetComponent<Engine::Rigidbody>();
            if (body == nullptr)
                continue;
            // Both conditions must hold. At 8 m the squared distance is 64, over 50, so a calm
            // enemy turns kinematic; at 7 m it is 49 and the body stays dynamic. Height is
            // ignored.
            const bool kinematic =
                HorizontalSqr(at, enemy.position) > CullDistanceSqr && enemy.AggressionTime() <= 0.0f;
            // Written only on a change, so a body that already has the right mode is left alone.
            if (body->isKinematic != kinematic)
                body->isKinematic = kinematic;
        }
    }
}

// Sums the amounts of the spawners named in guardsSpawners. A key that finds no spawner adds
// nothing, so an enemy whose keys all miss counts 0 guards and is treated as having beaten them.
void EnemyGuardingCheckSystem::OnUpdate(const Core::UpdateVars&) {
    const Core::Bin<EnemyCore*>& enemies = gameContext->GetBin<EnemyCore*>();
    Core::KeyBin<Enemies::EnemySpawnModel*>& spawners = gameContext->GetKeyBin<Enemies::EnemySpawnModel*>();
    const double now = Engine::Time::time();
    for (int32_t i = 0; i < enemies.elems.length; ++i) {
        EnemyCore& enemy = *enemies.elems.data[i];
        if (!enemy.HasGuards())
            continue;
        int32_t count = 0;
        for (const std::string& key : *enemy.guardsSpawners) {
            Enemies::EnemySpawnModel* spawner = nullptr;
            if (Core::TryGet(spawners, Core::StringHash(key), spawner) && spawner != nullptr)
                count += spawner->amount;
        }
        // Stored before the bar is looked up, so the protection stays right for enemies that have
        // no bar or no guards bar.
        enemy.guardsSpawnerCount = count;
        enemy.GuardsDefeated(count <= 0);
        auto* bar = dynamic_cast<UI::HpBarView*>(enemy.hpBarView.Get());
        if (bar == nullptr || bar->guardsBar == nullptr)
            continue;
        bar->guardsBar->UpdateView(count);
        if (Engine::GameObject* message = bar->guardsBar->defeatGuardsMessage) {
            // A hit at 10.0 s shows the message through 10.5 s; a new hit restarts the half
            // second.
            const bool show = now - enemy.lastReceivedDamageTime <= MessageSeconds;
            if (message->activeSelf() != show)
                message->SetActive(show);
        }
    }
}

void EnemyHitFlashSystem::OnUpdate(const Core::UpdateVars&) {
    const Core::Bin<EnemyCore*>& enemies = gameContext->GetBin<EnemyCore*>();
    const double now = Engine::Time::time();
    for (int32_t i = 0; i < enemies.elems.length; ++i) {
        EnemyCore& enemy = *enemies.elems.data[i];
        const double t = now - enemy.lastReceivedDamageTime;
        // A negative damage time is never taken for a hit.
        const bool flashing = enemy.lastReceivedDamageTime >= 0.0f && t >= 0.0 && t < FlashSeconds;
        // An enemy whose flash has just run out still passes, because hitFlashing is true from the
        // previous update. That one extra pass puts its own colours back.
        if ((!flashing && !enemy.hitFlashing) || enemy.viewRoot == nullptr)
            continue;
        parts_.clear();
        enemy.viewRoot->gameObject().GetComponentsInChildren(parts_);
        // Base colours are saved only when a flash begins. Saving them during one would store
        // tinted colours as the originals, and a second hit mid-flash would leave the enemy
        // reddened.
        if (!enemy.hitFlashing) {
            enemy.flashBase.resize(parts_.size());
            for (std::size_t p = 0; p < parts_.size(); ++p)
                enemy.flashBase[p] = parts_[p]->color;
        }
        enemy.hitFlashing = flashing;
        // Green and blue climb from 0 to 1 while red stays at 1: 0.09 s after the hit f is 0.5,
        // giving the tint (1, 0.5, 0.5). Once the flash is over f is 1, which restores the base.
        const float f = flashing ? std::clamp(static_cast<float>(t) / FlashSeconds, 0.0f, 1.0f) : 1.0f;
        const Engine::Color tint{1.0f, f, f, 1.0f};
        // Bounded by both sizes, since the number of child renderers may change after the colours
        // were saved.
        for (std::size_t p = 0; p < parts_.size() && p < enemy.flashBase.size(); ++p)
            parts_[p]->color = enemy.flashBase[p] * tint;
    }
}

// Shows what each enemy is worth: its spawn's money times the drop multiplier of the first
// character, or times 1 when there is none. With a multiplier of 1.5 and 20 money the bar gets 30.
// A result of zero or less leaves the bar as it was.
void EnemyCurrencyBarUpdateCommandRunner::Run(EnemyCurrencyBarUpdateCommand, Core::GameContext& ctx) {
    const Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    const double factor = characters.elems.length > 0 ? characters.elems.data[0]->DropMultiplier() : 1.0;
    const Core::Bin<EnemyCore*>& enemies = ctx.GetBin<EnemyCore*>();
    for (int32_t i = 0; i < enemies.elems.length; ++i) {
        EnemyCore& enemy = *enemies.elems.data[i];
        auto* bar = dynamic_cast<UI::HpBarView*>(enemy.hpBarView.Get());
        if (bar == nullptr || enemy.spawn == nullptr)
            continue;
        const double money = factor * enemy.spawn->GetMoney();
        if (money > 0.0)
            bar->SetCost("Money", "Money", money, ctx);
    }
}

}  // namespace Orvane::Features::AiBehaviour
