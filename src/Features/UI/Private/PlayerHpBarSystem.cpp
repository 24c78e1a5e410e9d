/*
 * Gives a character a health bar when it enters the character bin and releases the bar when it
 * leaves. In between, a subscription to the maximum health stat keeps the bar's upper bound
 * current. There is one subscription slot, so adding another character drops the previous
 * subscription.
 */
#include "Features/UI/Private/PlayerHpBarSystem.h"

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Stats/StatType.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Features/Character/CharacterCore.h"
#include "Features/UI/HpBarView.h"
#include "Game/UI/StyleProvider.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::UI {

// Changes the upper bound only; SetMaxValue stores the number and moves no fill by itself.
void PlayerHpBarSystem::UpdateHealthBar(double value, HpBarView& hpBarView) {
    hpBarView.SetMaxValue(static_cast<float>(value));
}

void PlayerHpBarSystem::OnAwake(Core::GameContext& ctx) {
    ctx_ = &ctx;
    characters_ = &ctx.GetBin<Character::CharacterCore*>();
    Core::SubOnAdd(*characters_, static_cast<Core::IOnBinAddElem<Character::CharacterCore*>*>(this));
    Core::SubOnRemove(*characters_, static_cast<Core::IOnBinRemoveElem<Character::CharacterCore*>*>(this));
}

// Unsubscribes from the bin with the same interface pointers that OnAwake registered. Clearing
// characters_ makes a second call harmless.
void PlayerHpBarSystem::Dispose() {
    sub_.Dispose();
    if (characters_ == nullptr)
        return;
    Core::UnSubOnAdd(*characters_, static_cast<Core::IOnBinAddElem<Character::CharacterCore*>*>(this));
    Core::UnSubOnRemove(*characters_, static_cast<Core::IOnBinRemoveElem<Character::CharacterCore*>*>(this));
    characters_ = nullptr;
}

void PlayerHpBarSystem::OnBinAddElem(Character::CharacterCore* const& elem) {
    Character::CharacterCore& character = *elem;
    sub_.Dispose();
    // A game without bars shows none.
    if (ctx_ == nullptr || ctx_->Find<Core::ComponentPool<HpBarView>>() == nullptr ||
        character.root == nullptr)
        return;
    Core::GameContext& ctx = *ctx_;
    HpBarView* bar = Game::UI::WorldCanvas::Create<HpBarView>(ctx, character.root, {0.0f, BarHeight, 0.0f});
    character.hpBarView = bar;
    bar->SetState(true, false);
    Game::UI::HpBarStyle* style = nullptr;
    // The style is optional: without one under this key, the bar keeps the look it has.
    if (Core::TryGet(ctx.GetKeyBin<Game::UI::HpBarStyle*>(), Core::StringHash(PlayerBarStyle), style) &&
        style != nullptr)
        bar->SetStyle(*style);
    Core::Stat* maximum = nullptr;
    if (character.stats != nullptr &&
        Core::TryGetValue(*character.stats, static_cast<int32_t>(Core::StatType::Health), maximum) &&
        maximum != nullptr) {
        // The bound has to be set before SetValue below, which holds the value within it. With the
        // default bound of 1, a health of 150 would be cut to 1.
        UpdateHealthBar(maximum->Value(), *bar);
        Engine::Handle<HpBarView> shown(bar);
        // The callback holds a handle instead of a pointer, so a change that arrives after the
        // bar's destruction is ignored.
        sub_ = maximum->Subscribe([shown](const double&, const double& value) {
            if (HpBarView* alive = shown.Get())
                UpdateHealthBar(value, *alive);
        });
    }
    bar->SetValue(static_cast<float>(character.Health()));
    bar->ClearCostCurrencies(ctx);
    if (bar->go != nullptr)
        bar->go->SetActive(true);
}

void PlayerHpBarSystem::OnBinRemoveElem(Character::CharacterCore* const& elem, int32_t) {
    if (ctx_ == nullptr)
        return;
    Game::UI::HealthBar* bar = elem->hpBarView.Get();
    // The character lets go of the bar before the release, so it keeps no handle to a bar that is
    // back in the pool.
    elem->hpBarView.Reset();
    sub_.Dispose();
    if (bar != nullptr)
        bar->Release(*ctx_);
}

}  // namespace Orvane::Features::UI
