#pragma once

#include <span>
#include <string_view>

#include "Core/Context/Event.h"
#include "Core/Context/Publications.h"
#include "Core/Context/Subscription.h"
#include "Core/GameData/ResourceDataModel.h"
#include "Core/Repositories/KeyedModelRepository.h"
#include "Core/Repositories/ModelRepositoryProvider.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/GameResources/ResourceModel.h"
#include "Features/GameResources/ResourceStaticData.h"
#include "Features/Simulation/SimulationResourceData.h"

namespace Orvane::Features::GameResources {

// The store windows that sell a short resource: tickets, the premium currency, anything else.
namespace BuyWindows {
inline constexpr const char* Ticket = "TicketBuyView";
inline constexpr const char* Crystal = "CrystalBuyView";
inline constexpr const char* Resource = "ResourceBuyView";
}  // namespace BuyWindows

// The player's currencies and resources: one model per key, saved in the dictionary
// "ResourceDataModel" under "main". Subscribers hear of every earning and payment made through
// ResourceRepositoryExtension.
class ResourcesRepository final : public Core::KeyedModelRepository<ResourceModel, Core::ResourceDataModel,
                                                                    ResourceStaticData, ResourceBalance>,
                                  public Core::ISubscribable<> {
public:
    // Starts with one listener that does nothing.
    Core::Event<> onChange;

    ResourcesRepository();
    ~ResourcesRepository() override;
    ResourcesRepository(const ResourcesRepository&) = delete;
    ResourcesRepository& operator=(const ResourcesRepository&) = delete;

    // The game's repository; throws std::logic_error when the context has none.
    static ResourcesRepository& Of(Core::GameContext& ctx);

    // Publishes itself, then gives every configured resource its model, in designer order.
    void Init(Core::GameContext& ctx) override;

    // The model of a key that has one. Costs and rewards name configured resources only, so a key
    // without a model is a fault: throws std::out_of_range naming the key.
    ResourceModel& ModelOf(std::string_view key) const;

    // Every entry covered; stops at the first that is not.
    bool IsEnough(const CostList& cost) const;
    bool IsEnough(std::string_view key, double value) const;
    bool IsEnough(const ResourceData& resourceData) const {
        return IsEnough(resourceData.key, resourceData.value);
    }
    // Every entry covered, where with `withBuy` a short resource that the store sells counts as covered
    // unless `show` is set: then its store window opens and the check fails. Goes through every entry,
    // so each short buyable entry opens its window, in list order.
    bool IsEnough(const CostList& cost, Core::GameContext& ctx, bool withBuy, bool show);

    // The progression simulation adds in bulk: no onChange.
    void AddWithoutNotify(const ResourceData& resource);

    // Adds the listener and calls every listener once (not only the new one).
    Core::Subscription<> Subscribe(Core::Action<> action) override;
    void Unsubscribe(const Core::Action<>& action) override;

    // Overwrites the held amounts with a simulated balance, telling the amounts' listeners; totals,
    // discovery and onChange stay as they are.
    void Set(std::span<const Simulation::SimulationResourceData> simulationResources);

private:
    Core::LifetimeToken lifetime_;
    Core::Publications self_;
};

using ResourceRepositoryProvider = Core::ModelRepositoryProvider<ResourcesRepository, ResourceModel>;

}  // namespace Orvane::Features::GameResources
