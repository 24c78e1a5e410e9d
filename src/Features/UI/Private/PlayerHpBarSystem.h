#pragma once

#include <string_view>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Core/Context/Subscription.h"

namespace Orvane::Features::Character {
class CharacterCore;
}

namespace Orvane::Features::UI {

class HpBarView;

// The health bar over the player's character: made as the character is assembled (published), handed
// back when it goes. Bullets and no crown, the player's style, following the greatest health.
class PlayerHpBarSystem final : public Core::Subsystem<>,
                                public Core::IAwake,
                                public Core::IDisposable,
                                public Core::IOnBinAddElem<Character::CharacterCore*>,
                                public Core::IOnBinRemoveElem<Character::CharacterCore*> {
public:
    static constexpr std::string_view PlayerBarStyle = "player";
    // Where the bar floats over the character's root.
    static constexpr float BarHeight = 2.0f;

    // The bar's greatest value: the character's greatest health.
    static void UpdateHealthBar(double value, HpBarView& hpBarView);

    void OnAwake(Core::GameContext& ctx) override;
    void Dispose() override;
    void OnBinAddElem(Character::CharacterCore* const& elem) override;
    void OnBinRemoveElem(Character::CharacterCore* const& elem, int32_t idx) override;

private:
    Core::GameContext* ctx_ = nullptr;
    Core::Bin<Character::CharacterCore*>* characters_ = nullptr;
    // The greatest health the bar follows; made again with each bar.
    Core::Subscription<double> sub_;
};

}  // namespace Orvane::Features::UI
