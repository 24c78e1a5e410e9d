/*
 * Keeps the gang's hire queue as two parallel lists, the saved elements and the live models over
 * them, and supplies the unit configs both depend on. Index i means the same hire in both lists,
 * so every change here touches both. `lastHire` belongs to the head alone and is rewritten only
 * when a new head takes over. The configs must be in the context before the repository's Init,
 * which drops any saved hire whose config it cannot find.
 */
#include "Features/GangHire/GangHireRepository.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Log.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Features::GangHire {

namespace {

GangUnitConfig* ConfigOf(Core::KeyBin<GangUnitConfig*>& configs, std::string_view key) {
    GangUnitConfig* config = nullptr;
    // A hash match alone could be another unit's config, so the key itself is compared too.
    if (!Core::TryGet(configs, Core::StringHash(key), config) || config == nullptr || config->key != key)
        return nullptr;
    return config;
}

}  // namespace

GangHireRepository::GangHireRepository() = default;
GangHireRepository::~GangHireRepository() = default;

void GangHireRepository::Init(Core::GameContext& ctx) {
    SingleRepository::Init(ctx);
    publications_.Slot<GangHireRepository>(ctx, this);
    queueModels = &ctx.GetBin<GangHireQueueModel*>();
    queueConfig = &ctx.GetKeyBin<GangUnitConfig*>();
    GangHireQueueData& saved = *data->queueData;
    // The index moves on only when an element is kept. With a, x, b saved and x unknown, removing
    // x at index 1 shifts b into its place, and index 1 is looked at again.
    for (int32_t i = 0; i < saved.values.length;) {
        GangHireQueueElem& elem = *saved.values.data[i];
        const std::string key = elem.key->Value().value_or("");
        if (GangUnitConfig* config = ConfigOf(*queueConfig, key)) {
            Queue(elem, *config);
            ++i;
            continue;
        }
        Engine::Log::Error(fmt::format("The gang's hire queue names the unit '{}', which no config has: it is dropped",
                                       Engine::Printable(key)));
        saved.RemoveAt(i);
    }
}

GangHireQueueModel& GangHireRepository::Queue(GangHireQueueElem& elem, GangUnitConfig& config) {
    GangHireQueueModel& model = *owned_.emplace_back(std::make_unique<GangHireQueueModel>());
    model.Init(&elem, &config, &queueBalance);
    Core::Add(*queueModels, &model);
    return model;
}

GangHireQueueModel& GangHireRepository::AddToQueue(std::string_view key, int64_t now) {
    // Looked up before anything changes, so an unknown key throws with the queue and `lastHire`
    // untouched.
    GangUnitConfig* config = ConfigOf(*queueConfig, key);
    if (config == nullptr)
        throw std::out_of_range(fmt::format("No gang unit '{}' to hire", Engine::Printable(key)));
    // Tested before the new hire is added: only a hire entering an empty queue is its head at
    // once. Later ones leave the running head's start time alone.
    if (queueModels->elems.length == 0)
        data->lastHire->Value(now);
    auto elem = std::make_unique<GangHireQueueElem>();
    elem->key->Value(std::string(key));
    return Queue(data->queueData->Add(std::move(elem)), *config);
}

void GangHireRepository::RemoveAt(const GangHireQueueModel& model, bool shouldRewrite, int64_t now) {
    const int32_t index = Core::IndexOf(*queueModels, const_cast<GangHireQueueModel*>(&model));
    if (index < 0)
        return;
    Core::RemoveAt(*queueModels, index);
    data->queueData->RemoveAt(index);
    // If the head began at 100 and is removed at 130, the next hire counts from 130. Without
    // `shouldRewrite` the stored time stays at 100.
    if (index == 0 && queueModels->elems.length > 0 && shouldRewrite)
        data->lastHire->Value(now);
    // Destroys the model, so the caller's reference is dangling once this returns.
    std::erase_if(owned_, [&model](const auto& owned) { return owned.get() == &model; });
}

void GangUnitsRepository::Init(Core::GameContext& ctx) {
    KeyedModelRepository::Init(ctx);
    // Every configured unit type gets its model here, not just those already hired.
    for (int32_t i = 0; i < staticData->iteration.length; ++i)
        Create(Core::GetByIndex(*staticData, i)->key);
}

Engine::Task<void> GangUnitsProvider::Provide(Core::GameContext& ctx) {
    Core::KeyBin<GangUnitConfig*>& bin = ctx.GetKeyBin<GangUnitConfig*>();
    // The bin stores the addresses of these elements, so `configs` must not be resized or
    // destroyed while the bin is in use.
    for (GangUnitConfig& config : configs)
        Core::Add(bin, Core::StringHash(config.key), &config);
    co_return;
}

void GangUnitsProvider::Dispose(Core::GameContext& ctx) {
    Core::Dispose(ctx.GetKeyBin<GangUnitConfig*>());
}

}  // namespace Orvane::Features::GangHire
