#pragma once

#include <string>
#include <utility>

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::GameResources {
class ResourceData;
}

namespace Orvane::Features::Store {

// The window that sells tickets belongs to the missions.
inline constexpr const char* TicketBuyWindow = "TicketBuyView";

// The gem buy window, opened when a cost is short in gems. `num` is the whole amount of the cost
// entry, not the missing part; the opener writes it before opening.
class StoreCrystalBuyPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "CrystalBuyView";
    static constexpr const char* WindowTemplate = "Store/CrystalBuyView";

    double num = 0.0;

    void SetData(double amount) { num = amount; }
    // Close buttons, and in Item the gems' icon (Icon) and the amount needed (Value).
    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

// The buy window of another currency; the opener calls SetData before opening.
class StoreResourceBuyPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "ResourceBuyView";
    static constexpr const char* WindowTemplate = "Store/ResourceBuyView";

    double num = 0.0;
    // The resource key.
    std::string currency;

    void SetData(double amount, std::string resource) {
        num = amount;
        currency = std::move(resource);
    }
    // Close buttons, and in Item the currency's icon (Icon) and the amount needed (Value).
    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

// The window that sells the short resource of a cost entry: tickets, gems or another currency, with the
// entry's whole amount (not the missing part). A window without a presenter is logged.
void OpenBuyWindow(Core::GameContext& ctx, const GameResources::ResourceData& entry);

// A small window over a dim backdrop: its caption, the inner component Item (image Icon, text Value)
// and a Close button.
void BuildCrystalBuyWindow(Engine::GameObject& root);
void BuildResourceBuyWindow(Engine::GameObject& root);

}  // namespace Orvane::Features::Store
