#pragma once

#include <string>
#include <utility>

#include "Game/IResourceBuyWindow.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Store {

// The gem buy window, opened when a cost is short in gems. `num` is the whole amount of the cost
// entry, not the missing part; the opener writes it before opening.
class StoreCrystalBuyPresenter final : public UI::BasePresenter, public Game::IResourceBuyWindow {
public:
    static constexpr const char* WindowKey = "CrystalBuyView";
    static constexpr const char* WindowTemplate = "Store/CrystalBuyView";

    double num = 0.0;

    void SetData(double amount) { num = amount; }
    void SetWanted(double amount, const std::string&) override { SetData(amount); }
    // Offers in Item the gem pack that covers `num` (else the largest), and closes once it is bought.
    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

// The buy window of another currency; the opener calls SetData before opening.
class StoreResourceBuyPresenter final : public UI::BasePresenter, public Game::IResourceBuyWindow {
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
    void SetWanted(double amount, const std::string& resource) override { SetData(amount, resource); }
    // Offers in Item one pack of the currency: a gem pack for gems, or the first pack bought with gems
    // that covers `num` (else the list's last), closing once that pack is bought. Another currency shows
    // nothing.
    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

// A small window over a dim backdrop: its caption, the pack tile Item and a Close button.
void BuildCrystalBuyWindow(Engine::GameObject& root);
void BuildResourceBuyWindow(Engine::GameObject& root);

}  // namespace Orvane::Features::Store
