/*
 * Holds the tile layout and the tile filling that pack tiles have in common, for gem packs as well
 * as packs paid in gems. BuildPackTile creates the parts under fixed roles, and the helpers find
 * them again by those roles, so a role changed on one side has to change on the other. The Show
 * helpers set icon, amount and price and clear the mark; the caller connects the button through
 * OnCollect.
 */
#include "Features/Store/Private/StoreTiles.h"

#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Services/InAppPurchasing.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/Store/StoreModel.h"
#include "Features/Store/StoreProducts.h"
#include "Game/UI/Layout.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Store {

using StatefulUI::ButtonRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

void OnClick(Engine::Button* button, std::function<void()> handler) {
    if (button == nullptr)
        return;
    // A tile can be bound more than once, and without this a second binding would leave two
    // handlers, so one tap would buy twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
}

// Each button gets its own copy of the handler, so a handler should capture pointers rather than
// carry changing state of its own.
void OnCollect(StatefulUI::StatefulComponent& tile, std::function<void()> handler) {
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(tile, ButtonRole::Collect))
        OnClick(reference->Button.Get(), handler);
}

void SetMention(StatefulUI::StatefulComponent& tile, bool active) {
    if (StatefulUI::StatefulComponent* mention = tile.GetInnerComponent(InnerComponentRole::Mention))
        mention->SetState(active ? StateRole::Active : StateRole::Inactive);
}

void ShowGemPack(StatefulUI::StatefulComponent& tile, CrystalModel& pack, Core::GameContext& ctx) {
    StatefulUISupport::SetImage(tile, ImageRole::Icon, pack.staticData->icon, ctx);
    tile.SetText(TextRole::Value, fmt::format("{:.0f}", pack.staticData->amount));
    // An uninitialised store and a product without a record end alike, in a null pointer and the
    // placeholder price.
    const Engine::Product* product = pack.IsStoreInitialized(ctx) ? pack.GetProductData(ctx) : nullptr;
    tile.SetText(TextRole::UpgradeCost, product != nullptr ? product->metadata.localizedPriceString : "...");
    SetMention(tile, false);
}

void ShowPaidPack(StatefulUI::StatefulComponent& tile, const StoreResourceModel& pack,
                  Core::GameContext& ctx) {
    StatefulUISupport::SetImage(tile, ImageRole::Icon, pack.staticData->icon, ctx);
    tile.SetText(TextRole::Value, Core::FloatExtension::Format(pack.GetAmount(ctx)));
    std::unique_ptr<GameResources::CostList> cost = pack.GetCost();
    tile.SetText(TextRole::UpgradeCost, GameResources::ToStringCost(*cost, false).View());
    // The list goes back to the pool last, after the price text has been made from it; cost is
    // empty from here on.
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
    SetMention(tile, false);
}

// Vertical sizes are mostly shares of the tile's height, so the layout scales with it. At a height
// of 122 the amount's text runs from 63.4 to 85.4 and the button from 87.8 to 114, which keeps the
// two rows apart.
void BuildPackTile(Engine::GameObject& root, Engine::Vector2 size) {
    StatefulUI::ViewBuilder tile(root);
    Layout::Pin(root, Layout::TopLeft, size);
    UI::Fill(root, Looks::Row);

    Engine::Image& icon = tile.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Top, {size.y * 0.45f, size.y * 0.45f}, {0.0f, -size.y * 0.26f});
    Engine::RichText& value = tile.Text(TextRole::Value, "Value");
    Layout::Stretch(value.gameObject(), {.top = size.y * 0.52f, .bottom = size.y * 0.3f});
    UI::Style(value, size.y * 0.15f, Looks::Text, true);

    Engine::Button& collect = tile.Button(ButtonRole::Collect, "Collect");
    Layout::Stretch(collect.gameObject(),
                    {.left = 8.0f, .top = size.y * 0.72f, .right = 8.0f, .bottom = 8.0f});
    collect.targetGraphic = &UI::Fill(collect.gameObject(), Looks::Accent);
    // Parented to the button, so the price lies on it and moves along with it.
    Engine::RichText& cost = tile.Text(TextRole::UpgradeCost, "UpgradeCost", {}, &collect.transform());
    Layout::Stretch(cost.gameObject());
    UI::Style(cost, size.y * 0.13f, Looks::TextDark, true);

    // A ready free pack is marked in the corner.
    StatefulUI::StatefulComponent& mention = tile.Inner(InnerComponentRole::Mention, "Mention");
    const float side = size.y * 0.14f;
    Layout::Pin(mention.gameObject(), Layout::TopRight, {side, side}, {-side, -side});
    StatefulUI::ViewBuilder mark(mention);
    Engine::GameObject& dot = mark.Panel("Dot");
    Layout::Stretch(dot);
    UI::Fill(dot, Looks::Close);
    // SetMention switches between exactly these two states; the dot shows in Active.
    UI::ShowIn(mark, StateRole::Active, StateRole::Inactive, dot);
}

}  // namespace Orvane::Features::Store
