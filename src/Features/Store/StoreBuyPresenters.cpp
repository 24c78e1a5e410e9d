/*
 * Fills two small windows that each offer one store pack covering a wanted amount, and builds
 * their panel. The opener stores the amount in the presenter; Bind then picks a pack, shows it in
 * the Item tile and hooks its click. Closing runs through the pack's saved counter: when a
 * purchase raises it, a subscription asks the UI module to close the window. Gem packs start a
 * store purchase that is granted later, while the other packs are paid in gems at the click.
 */
#include "Features/Store/StoreBuyPresenters.h"

#include <string>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Store/Private/StoreTiles.h"
#include "Features/Store/StoreModel.h"
#include "Features/Store/StoreRepository.h"
#include "Game/Keys/CurrencyKeys.h"
#include "Game/UI/Layout.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"

namespace Orvane::Features::Store {

namespace {

using StatefulUI::InnerComponentRole;
namespace Looks = UI::WindowLooks;

StatefulUI::StatefulComponent* ItemOf(UI::UIView& root) {
    return root.view != nullptr ? root.view->GetInnerComponent(InnerComponentRole::Item) : nullptr;
}

// The gem pack for `need` gems in the tile; its counter, which rises when the purchase is granted.
Core::DataVar<int32_t>* OfferGemPack(StatefulUI::StatefulComponent& item, StoreRepository& store, double need,
                                     Core::GameContext& ctx, bool soundFirst) {
    // The index comes from the gem catalogue while the models are a separate list, so both ends
    // are checked; an empty catalogue gives -1.
    const int32_t chosen = StoreModel::ChooseCrystalPack(need);
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= store.products.crystalModels.size())
        return nullptr;
    CrystalModel* pack = store.products.crystalModels[static_cast<std::size_t>(chosen)].get();
    ShowGemPack(item, *pack, ctx);
    // The handler keeps a raw pointer to a model owned by the store's products, so that model must
    // outlive it. The flag only decides whether the sound comes before or after the purchase call.
    OnCollect(item, [pack, &ctx, soundFirst] {
        if (soundFirst)
            UI::UIExtensions::PlayCloseSound(ctx);
        pack->InitiatePurchase(ctx);
        if (!soundFirst)
            UI::UIExtensions::PlayCloseSound(ctx);
    });
    return pack->data->amount;
}

// The first pack bought with gems that covers `need`, else the list's last.
StoreResourceModel* ChoosePack(const StorePacks& packs, double need, Core::GameContext& ctx) {
    // Takes the first match in list order, not the closest: with paid packs of 100, 500 and 2000,
    // a need of 300 gives 500, and a need of 5000 falls back to 2000.
    for (const auto& pack : packs)
        if (!pack->IsFree() && pack->GetAmount(ctx) >= need)
            return pack.get();
    return packs.empty() ? nullptr : packs.back().get();
}

void CloseWhenChanged(UI::BasePresenter& presenter, Core::DataVar<int32_t>& counter, Core::GameContext& ctx) {
    UI::BasePresenter* window = &presenter;
    presenter.Subscribe<int32_t>(counter, [window, &ctx](const int32_t& before, const int32_t& now) {
        // A callback with equal values leaves the window open.
        if (before != now)
            if (UI::UIModule* module = ctx.Find<UI::UIModule>())
                module->Close(*window, ctx);
    });
}

void BuildBuyWindow(Engine::GameObject& root, const char* caption) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {640.0f, 560.0f});
    Engine::TextLabel& title = UI::Label(*panel, caption, 52.0f, Looks::Accent);
    UI::Layout::TopBar(title.gameObject(), 80.0f, 20.0f, 30.0f);

    // Bind finds the tile through this role; without it the window would offer nothing.
    StatefulUI::StatefulComponent& item = view.Inner(InnerComponentRole::Item, "Item", panel);
    BuildPackTile(item.gameObject(), {300.0f, 250.0f});
    UI::Layout::CentredBox(item.gameObject(), {300.0f, 250.0f}, {0.0f, 20.0f});

    UI::CloseButton(view, panel, "CLOSE", 70.0f);
}

}  // namespace

void StoreCrystalBuyPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    // Bound before the early return, so the close buttons work even without a store or a tile.
    UI::UIExtensions::BindCloseButtons(*this, context);
    StatefulUI::StatefulComponent* item = ItemOf(root);
    StoreRepository* store = StoreRepository::Find(context);
    if (item == nullptr || store == nullptr)
        return;
    if (Core::DataVar<int32_t>* bought = OfferGemPack(*item, *store, num, context, true))
        CloseWhenChanged(*this, *bought, context);
}

void StoreResourceBuyPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    UI::UIExtensions::BindCloseButtons(*this, context);
    StatefulUI::StatefulComponent* item = ItemOf(root);
    StoreRepository* store = StoreRepository::Find(context);
    if (item == nullptr || store == nullptr || store->model == nullptr)
        return;
    // Gems come first because PacksOf has no list for them and would return null.
    if (currency == Keys::CurrencyKeys::HARD) {
        // This window stays open after the purchase.
        item->gameObject().SetActive(OfferGemPack(*item, *store, num, context, false) != nullptr);
        return;
    }
    const StorePacks* packs = store->model->PacksOf(currency);
    StoreResourceModel* pack = packs != nullptr ? ChoosePack(*packs, num, context) : nullptr;
    // The store sells no pack of it: no tile, and none left from an earlier opening.
    item->gameObject().SetActive(pack != nullptr);
    if (pack == nullptr)
        return;
    ShowPaidPack(*item, *pack, context);
    // Buy checks the price again and does nothing when gems are short; the counter then stays put,
    // and the window stays open.
    OnCollect(*item, [pack, &context] {
        pack->Buy(context);
        UI::UIExtensions::PlayCloseSound(context);
    });
    CloseWhenChanged(*this, *pack->data->amount, context);
}

void BuildCrystalBuyWindow(Engine::GameObject& root) {
    BuildBuyWindow(root, "GEMS");
}

void BuildResourceBuyWindow(Engine::GameObject& root) {
    BuildBuyWindow(root, "RESOURCES");
}

}  // namespace Orvane::Features::Store
