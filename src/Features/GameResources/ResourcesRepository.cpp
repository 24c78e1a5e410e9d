/*
 * Creates, checks and overwrites the player's resource models. Init publishes the repository,
 * creates a model for each designer entry and corrects its saved amounts, so lookups by key need
 * Init to have run. Checks by key or by cost go through ModelOf, which throws for an unknown key,
 * and the one that takes a context may open store windows on its way. Each amount has listeners of
 * its own; onChange is separate, and the bulk writes AddWithoutNotify and Set do not raise it.
 */
#include "Features/GameResources/ResourcesRepository.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Log.h"
#include "Engine/Text/Printable.h"
#include "Features/GameResources/ResourceConsoleCommands.h"
#include "Features/UI/UIModule.h"
#include "Game/IResourceBuyWindow.h"
#include "Game/Keys/CurrencyKeys.h"

namespace Orvane::Features::GameResources {

namespace {

using Keys::CurrencyKeys;

void DoNothing() {}

// A save may hold amounts that are not finite (written by hand, or by an older game): each is read as
// the nearest finite amount, with a warning.
void KeepFinite(const ResourceModel& model) {
    for (auto [var, name] :
         {std::pair{model.data->value, "amount"}, std::pair{model.data->totalAmount, "total"},
          std::pair{model.data->gps, "income"}}) {
        const double saved = var->Value();
        if (std::isfinite(saved))
            continue;
        const double kept = ResourceModel::Finite(saved);
        Engine::Log::Warning(
            fmt::format("The saved {} of {} is {}: read as {}", name, model.staticData->key, saved, kept));
        // Written silently, so that no listener takes the correction for an earning or a payment.
        var->SetWithoutNotify(kept);
    }
}

// The store window that sells a short resource, given the entry's whole amount (not the missing part)
// before it opens.
void OpenBuyWindow(Core::GameContext& ctx, const ResourceData& entry) {
    UI::UIModule* ui = ctx.Find<UI::UIModule>();
    const bool ticket = entry.key == CurrencyKeys::HEISTTICKET || entry.key == CurrencyKeys::LABTICKET;
    const char* window = ticket                            ? BuyWindows::Ticket
                         : entry.key == CurrencyKeys::HARD ? BuyWindows::Crystal
                                                           : BuyWindows::Resource;
    // Without a window manager the shortage is only logged; the check that asked for the window
    // still fails.
    if (ui == nullptr) {
        Engine::Log::Error(std::string("No window manager to open ") + window);
        return;
    }
    // The ticket window belongs to the missions and is told nothing; a window without a presenter is
    // logged by the window manager.
    if (window != BuyWindows::Ticket)
        if (auto* buy = ui->Get<Game::IResourceBuyWindow>(window))
            buy->SetWanted(entry.value, entry.key);
    ui->Open(window, ctx);
}

}  // namespace

ResourcesRepository::ResourcesRepository() {
    onChange.Add(&DoNothing);
}

ResourcesRepository::~ResourcesRepository() {
    // The console commands were added for this repository, so they are taken away before its
    // members are destroyed.
    ResourceConsoleCommands::Remove(*this);
}

void ResourcesRepository::Init(Core::GameContext& ctx) {
    KeyedModelRepository::Init(ctx);
    self_.Slot<ResourcesRepository>(ctx, this);
    // Each model is corrected right after its creation, so the console commands added below never
    // meet an amount that is not finite from the save.
    for (int32_t i = 0; i < staticData->iteration.length; ++i)
        KeepFinite(*Create(Core::GetByIndex(*staticData, i)->key));
    ResourceConsoleCommands::Add(*this, ctx);
}

ResourcesRepository& ResourcesRepository::Of(Core::GameContext& ctx) {
    ResourcesRepository* repository = ctx.Find<ResourcesRepository>();
    if (repository == nullptr)
        throw std::logic_error("The game has no resources repository");
    return *repository;
}

ResourceModel& ResourcesRepository::ModelOf(std::string_view key) const {
    ResourceModel* model = nullptr;
    // Models are found by the hash of their key. No map, no entry and a null entry all end in the
    // same exception, so callers can use the reference without a check.
    if (models == nullptr || !Core::TryGet(*models, Core::StringHash(key), model) || model == nullptr)
        throw std::out_of_range("No resource is configured under the key '" +
                                std::string(Engine::Printable(key)) + "'");
    return *model;
}

bool ResourcesRepository::IsEnough(const CostList& cost) const {
    // Each entry is compared with the whole amount held, not with what earlier entries would
    // leave: with 10 held, two entries of 6 for one key both pass. A cost should therefore name a
    // resource once. An empty cost is covered.
    for (const ResourceData& entry : cost)
        if (!IsEnough(entry))
            return false;
    return true;
}

bool ResourcesRepository::IsEnough(std::string_view key, double value) const {
    return ModelOf(key).IsEnough(value);
}

bool ResourcesRepository::IsEnough(const CostList& cost, Core::GameContext& ctx, bool withBuy, bool show) {
    bool result = true;
    for (const ResourceData& entry : cost) {
        const ResourceModel& model = ModelOf(entry.key);
        if (model.IsEnough(entry.value))
            continue;
        // With 3 held, an entry of 5 that the store sells passes while show is false. With show
        // set, its window is asked for 5, not for the missing 2, and the result is false. A short
        // resource that the store does not sell fails either way.
        if (withBuy && model.staticData != nullptr && model.staticData->withBuy) {
            if (show) {
                OpenBuyWindow(ctx, entry);
                result = false;
            }
            continue;
        }
        result = false;
    }
    return result;
}

void ResourcesRepository::AddWithoutNotify(const ResourceData& resource) {
    ModelOf(resource.key).AddWithoutNotify(resource.value);
}

Core::Subscription<> ResourcesRepository::Subscribe(Core::Action<> action) {
    // Added before onChange is raised below, so the new listener hears of the present state at
    // once and needs no first refresh of its own.
    onChange.Add(action);
    Core::Subscription<> subscription(*this, lifetime_, action);
    onChange.Invoke();
    return subscription;
}

void ResourcesRepository::Unsubscribe(const Core::Action<>& action) {
    onChange.Remove(action);
}

void ResourcesRepository::Set(std::span<const Simulation::SimulationResourceData> simulationResources) {
    // Amounts are replaced, not added: 100 held and 40 simulated leave 40. The entries must name
    // resources that have a model.
    for (const Simulation::SimulationResourceData& entry : simulationResources)
        Get(entry.key)->data->value->Value(ResourceModel::Finite(entry.amount));
}

}  // namespace Orvane::Features::GameResources
