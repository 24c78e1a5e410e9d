#pragma once

#include <cstdint>

#include "Engine/Tasks/Task.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::SpecialOffers {

class SpecialOfferModel;

// The active district offer: its title, items, money and stones, time left and price with a buy button.
// Its close buttons wait two seconds of game time after each opening, so a tap meant for the world
// does not dismiss it unseen.
class SpecialOfferPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "SpecialOfferView";
    static constexpr const char* WindowTemplate = "SpecialOffers/SpecialOfferView";
    static constexpr const char* ItemKey = "SpecialOffers/OfferItem";
    static constexpr const char* ResourceKey = "SpecialOffers/OfferResource";
    static constexpr double CloseLockSeconds = 2.0;

    SpecialOfferModel* offer = nullptr;

    void Bind(Core::GameContext& context, UI::UIView& root) override;

private:
    Engine::Task<void> UnlockCloseLater(int32_t opening);

    int32_t opening_ = 0;
};

void BuildSpecialOfferWindow(Engine::GameObject& root);
// An item of the offer: images SlotIcon, Background; text Amount; inner Stars; state Item.
void BuildSpecialOfferItem(Engine::GameObject& root);
// A resource of the offer: image Icon, text Value.
void BuildSpecialOfferResource(Engine::GameObject& root);

}  // namespace Orvane::Features::SpecialOffers
