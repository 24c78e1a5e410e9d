/*
 * Builds the store window's templates and fills them from the store's models. The Build functions
 * lay out the window, a counter, a section and a tile, and name the roles under which the
 * presenter later finds their parts. Bind fills nested containers: the counters, then the
 * sections, and within a section its pack tiles. Values that change while the window is open reach
 * the labels through subscriptions that hold plain pointers to elements and models, so both must
 * outlive the subscriptions. A tap on a tile goes straight to the model's Buy or InitiatePurchase.
 */
#include "Features/Store/Private/StorePresenter.h"

#include <array>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Store/Private/StoreTiles.h"
#include "Features/Store/StoreModel.h"
#include "Features/Store/StoreRepository.h"
#include "Game/Keys/CurrencyKeys.h"
#include "Game/UI/Layout.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Store {

namespace {

using GameResources::ResourcesRepository;
using Keys::CurrencyKeys;
using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::TextRole;
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

// Shared by the tile template, the section's grid and the loot case tiles. The height is what a
// section leaves free: 130 less a margin of 4 above and below is 122.
constexpr Engine::Vector2 TileSize{160.0f, 122.0f};

struct Section {
    const char* title;
    const StorePacks* packs;  // nullptr: the gem packs
};

StatefulUI::BaseContainerView* ContainerOf(StatefulUI::StatefulComponent& c, ContainerRole role) {
    StatefulUI::ContainerReference* reference = StatefulUISupport::GetContainer(c, role);
    return reference != nullptr ? reference->container : nullptr;
}

// A currency whose income is exactly 0 does not count as earning.
bool Earns(ResourcesRepository& resources, std::string_view currency) {
    return resources.ModelOf(currency).data->gps->Value() > 0.0;
}

}  // namespace

void StorePresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    StatefulUI::StatefulComponent& window = *root.view;
    // Bound before the models are looked up, so a window without a store can still be closed.
    UI::UIExtensions::BindCloseButtons(*this, context);
    StoreRepository* repository = StoreRepository::Find(context);
    ResourcesRepository* resources = context.Find<ResourcesRepository>();
    if (repository == nullptr || repository->model == nullptr || resources == nullptr)
        return;
    StoreModel* store = repository->model.get();
    auto& gemPacks = repository->products.crystalModels;

    if (StatefulUI::BaseContainerView* counters = ContainerOf(window, ContainerRole::Resources)) {
        static constexpr std::array<std::string_view, 4> Shown{
            CurrencyKeys::MONEY, CurrencyKeys::ITEMTOKEN, CurrencyKeys::COMPANIONTOKEN, CurrencyKeys::HARD};
        counters->SetData(
            context, static_cast<int32_t>(Shown.size()),
            [this, &context](StatefulUI::StatefulComponent& element, int32_t index) {
                UpdateView(element, Shown[static_cast<std::size_t>(index)], context);
            },
            true);
    }

    if (StatefulUI::BaseContainerView* items = ContainerOf(window, ContainerRole::Items)) {
        // The callbacks below hold references to this local list and its entries, so the sections
        // have to be filled before Bind returns, and the list must not grow once SetData has
        // begun.
        std::vector<Section> sections{{"STORE_MONEY", &store->bucksModels}};
        // Token sections wait for an income, until the window opens again.
        if (Earns(*resources, CurrencyKeys::ITEMTOKEN))
            sections.push_back({"STORE_ITEM_TOKENS", &store->itemTokenModels});
        if (Earns(*resources, CurrencyKeys::COMPANIONTOKEN))
            sections.push_back({"STORE_COMPANION_TOKENS", &store->companionTokensModel});
        // Gems come last with no income condition, so there are two to four sections: with item
        // tokens earning and companion tokens not, the order is money, item tokens, gems.
        sections.push_back({"STORE_GEMS", nullptr});
        // The same index can mean another section at the next opening: index 1 is gems while no
        // token earns and item tokens once they do. Clearing first keeps old elements from being
        // taken over.
        items->Clear(context);
        items->SetData(
            context, static_cast<int32_t>(sections.size()),
            [this, &context, &sections, &gemPacks](StatefulUI::StatefulComponent& element, int32_t index) {
                const Section& section = sections[static_cast<std::size_t>(index)];
                element.SetText(TextRole::Title,
                                StatefulUI::LocalizationUtils::GetPhrase(section.title, section.title));
                StatefulUI::BaseContainerView* tiles = ContainerOf(element, ContainerRole::Items);
                if (tiles == nullptr)
                    return;
                if (section.packs != nullptr)
                    tiles->SetData(
                        context, static_cast<int32_t>(section.packs->size()),
                        [this, &context, &section](StatefulUI::StatefulComponent& tile, int32_t i) {
                            SetUpResourceView(tile, *(*section.packs)[static_cast<std::size_t>(i)], context);
                        },
                        true);
                else
                    tiles->SetData(
                        context, static_cast<int32_t>(gemPacks.size()),
                        [this, &context, &gemPacks](StatefulUI::StatefulComponent& tile, int32_t i) {
                            SetUpCrystalView(tile, *gemPacks[static_cast<std::size_t>(i)], context);
                        },
                        true);
            },
            true);
    }

    // Loot cases are switched off: their tiles stay hidden.
    for (InnerComponentRole role : {InnerComponentRole::FirstStat, InnerComponentRole::SecondStat})
        if (StatefulUI::StatefulComponent* lootCase = window.GetInnerComponent(role))
            lootCase->gameObject().SetActive(false);
}

void StorePresenter::UpdateView(StatefulUI::StatefulComponent& element, std::string_view resourceKey,
                                Core::GameContext& ctx) {
    GameResources::ResourceModel& resource = ResourcesRepository::Of(ctx).ModelOf(resourceKey);
    if (element.GetImage(ImageRole::Icon) != nullptr && resource.staticData != nullptr)
        StatefulUISupport::SetImage(element, ImageRole::Icon, resource.staticData->icon, ctx);
    // The callback can run after this method has returned, so it keeps the element's address; the
    // label is written nowhere else here.
    StatefulUI::StatefulComponent* shown = &element;
    Subscribe<double>(*resource.data->value, [shown](const double&, const double& value) {
        shown->SetText(TextRole::Value, Core::FloatExtension::Format(value));
    });
}

// Wires a tile by the kind of its pack: a free one follows its ready flag and countdown, a gem
// pack gets its price once from ShowPaidPack, and for another kind the price text is left as it
// stands.
void StorePresenter::SetUpResourceView(StatefulUI::StatefulComponent& element, StoreResourceModel& pack,
                                       Core::GameContext& ctx) {
    StatefulUISupport::SetImage(element, ImageRole::Icon, pack.staticData->icon, ctx);
    element.SetText(TextRole::Value, Core::FloatExtension::Format(pack.GetAmount(ctx)));
    StatefulUI::StatefulComponent* tile = &element;
    StoreResourceModel* model = &pack;
    if (pack.IsFree()) {
        // "FREE" while ready, else the countdown to ready.
        Subscribe<bool>(*pack.data->ready, [tile, model](const bool&, const bool& ready) {
            tile->SetText(TextRole::UpgradeCost,
                          ready
                              ? StatefulUI::LocalizationUtils::GetPhrase("FREE", "FREE")
                              : std::string(Core::FloatExtension::TimeString(model->remainingTime.Value())));
        });
        // Both subscriptions write the same label. The check of ready keeps a late tick of the
        // countdown from overwriting FREE.
        Subscribe<int64_t>(pack.remainingTime, [tile, model](const int64_t&, const int64_t& seconds) {
            if (!model->data->ready->Value())
                tile->SetText(TextRole::UpgradeCost, Core::FloatExtension::TimeString(seconds));
        });
    } else if (pack.IsGemPack()) {
        ShowPaidPack(element, pack, ctx);
    }
    OnCollect(element, [model, &ctx] {
        UI::UIExtensions::PlayCloseSound(ctx);
        model->Buy(ctx);
    });
    // Subscribed for paid packs too, and after ShowPaidPack, which switches the mark off: in the
    // reverse order that call could wipe out a mark set from ready.
    Subscribe<bool>(*pack.data->ready, [tile](const bool&, const bool& ready) { SetMention(*tile, ready); });
}

// The tap only starts the store's purchase. Nothing on the tile waits for the outcome, since the
// grant arrives later through the product's GiveReward.
void StorePresenter::SetUpCrystalView(StatefulUI::StatefulComponent& element, CrystalModel& pack,
                                      Core::GameContext& ctx) {
    ShowGemPack(element, pack, ctx);
    CrystalModel* model = &pack;
    OnCollect(element, [model, &ctx] {
        UI::UIExtensions::PlayCloseSound(ctx);
        model->InitiatePurchase(ctx);
    });
}

void BuildStoreWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::GameObject& panel = UI::DimmedPanel(view, {1240.0f, 700.0f})->gameObject();
    Engine::GameObject* header = Engine::GameObject::Create("Header", &panel.transform());
    Layout::TopBar(*header, 60.0f, 10.0f, 90.0f);
    UI::Label(header->transform(), "STORE", 44.0f, Looks::Accent);

    Engine::Button& close = view.Button(ButtonRole::Close, "Close", &panel.transform());
    Layout::Pin(close.gameObject(), Layout::TopRight, {60.0f, 60.0f}, {-40.0f, -40.0f});
    close.targetGraphic = &UI::Fill(close.gameObject(), Looks::Close);
    UI::Label(close.transform(), "", 36.0f, Looks::Text).SetText("X");

    StatefulUI::ContainerView& counters =
        view.Container(ContainerRole::Resources, "Resources", StorePresenter::CounterKey, &panel.transform());
    Layout::Stretch(counters.gameObject(), {.left = 20.0f, .top = 80.0f, .right = 20.0f, .bottom = 570.0f});
    // Four counters take 4 * 230 + 3 * 14 = 962 of the 1200 units between the side margins, and a
    // cell 46 high fits the 50 left by 700 - 80 - 570.
    Layout::Grid(counters.gameObject(), {230.0f, 46.0f}, {14.0f, 0.0f});

    StatefulUI::ContainerView& items =
        view.Container(ContainerRole::Items, "Items", StorePresenter::SectionKey, &panel.transform());
    // Room for four sections: money, both tokens and gems.
    Layout::Stretch(items.gameObject(), {.left = 20.0f, .top = 140.0f, .right = 20.0f, .bottom = 10.0f});
    // Four rows need 4 * 130 + 3 * 8 = 544 units, and the panel leaves 700 - 140 - 10 = 550. A
    // fifth section or a taller row would run past the bottom.
    Layout::Grid(items.gameObject(), {1200.0f, 130.0f}, {0.0f, 8.0f});

    // The loot case tiles, hidden while loot cases are off.
    for (auto [role, name] : {std::pair{InnerComponentRole::FirstStat, "FirstStat"},
                              std::pair{InnerComponentRole::SecondStat, "SecondStat"}}) {
        StatefulUI::StatefulComponent& lootCase = view.Inner(role, name, &panel.transform());
        BuildPackTile(lootCase.gameObject(), TileSize);
        lootCase.gameObject().SetActive(false);
    }
}

void BuildStoreCounter(Engine::GameObject& root) {
    StatefulUI::ViewBuilder counter(root);
    // The same size as a cell of the counters' grid in BuildStoreWindow; change the two together.
    Layout::Pin(root, Layout::TopLeft, {230.0f, 46.0f});
    UI::Fill(root, Looks::Row);
    Engine::Image& icon = counter.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Left, {36.0f, 36.0f}, {26.0f, 0.0f});
    Engine::RichText& value = counter.Text(TextRole::Value, "Value");
    Layout::Stretch(value.gameObject(), {.left = 54.0f, .right = 8.0f});
    UI::Style(value, 26.0f, Looks::Text, false);
}

void BuildStoreSection(Engine::GameObject& root) {
    StatefulUI::ViewBuilder section(root);
    // Equal to a cell of the window's Items grid, which stacks the sections.
    Layout::Pin(root, Layout::TopLeft, {1200.0f, 130.0f});
    Engine::RichText& title = section.Text(TextRole::Title, "Title");
    Layout::Pin(title.gameObject(), Layout::Left, {130.0f, 120.0f}, {65.0f, 0.0f});
    UI::Style(title, 22.0f, Looks::Accent, true);
    StatefulUI::ContainerView& tiles =
        section.Container(ContainerRole::Items, "Items", StorePresenter::TileKey);
    Layout::Stretch(tiles.gameObject(), {.left = 140.0f, .top = 4.0f, .bottom = 4.0f});
    // Starting at 140 leaves 1060 units for tiles: six take 6 * 160 + 5 * 12 = 1020, while seven
    // would need 1192.
    Layout::Grid(tiles.gameObject(), TileSize, {12.0f, 0.0f});
}

// This builder takes nothing but the root, so the size is fixed here to match the cell of the
// section's grid.
void BuildStorePackTile(Engine::GameObject& root) {
    BuildPackTile(root, TileSize);
}

}  // namespace Orvane::Features::Store
