/*
 * Builds one model per configured drop source and joins it to its saved record and the shared
 * balance. Setup creates the save node first, because Init looks up its records there. Init then
 * publishes the models and subscribes the locked ones to their unlock events, and Dispose undoes
 * both. The model objects stay in the repository until it is destroyed.
 */
#include "Features/ItemDrop/ItemDropRepository.h"

#include "Core/Context/GameContext.h"
#include "Core/Context/MultiKeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Features/ItemDrop/ItemDropModel.h"
#include "Features/ItemDrop/Private/ItemDropConsoleCommands.h"
#include "Game/QuestTriggerCommand.h"

namespace Orvane::Features::ItemDrop {

ItemDropRepository::ItemDropRepository() : balance_(std::make_unique<ItemDropBalance>()) {}

// Defined here because the header only forward-declares the types that the unique pointers delete.
ItemDropRepository::~ItemDropRepository() {
    ItemDropConsoleCommands::Remove(*this);
}

void ItemDropRepository::Setup(Core::DataModel& root) {
    root.Create(data, ItemDropsKey);
}

void ItemDropRepository::Init(Core::GameContext& ctx) {
    models = &ctx.GetKeyBin<ItemDropModel*>();
    Core::KeyBin<ItemsDropConfig*>& configs = ctx.GetKeyBin<ItemsDropConfig*>();
    for (int32_t i = 0; i < configs.iteration.length; ++i) {
        ItemsDropConfig* config = Core::GetByIndex(configs, i);
        ItemDropDataModel& record = data->GetOrCreate(config->key);
        ItemDropModel& model = *owned_.emplace_back(std::make_unique<ItemDropModel>());
        model.Init(&record, config, balance_.get());
        publications_.ToKeyBin(*models, Core::StringHash(config->key), &model);
        // Must precede the check below: a source unlocked by default then counts as unlocked and
        // is not subscribed to its event.
        if (config->isUnlockedByDefault && !record.isUnlocked->Value())
            record.isUnlocked->Value(true);
        if (!record.isUnlocked->Value() && !config->unlockEvent.empty()) {
            Core::Add(ctx.GetMultiKeyBin<Game::IProgressHandler*>(), Core::StringHash(config->unlockEvent),
                      static_cast<Game::IProgressHandler*>(&model));
            handlers_.push_back(&model);
        }
    }
    ItemDropConsoleCommands::Add(*this, ctx);
}

void ItemDropRepository::Dispose(Core::GameContext& ctx) {
    // The key is hashed again from each model's own config, so this needs the models and their
    // configs still alive.
    for (ItemDropModel* model : handlers_)
        Core::Remove(ctx.GetMultiKeyBin<Game::IProgressHandler*>(),
                     Core::StringHash(model->staticData->unlockEvent),
                     static_cast<Game::IProgressHandler*>(model));
    handlers_.clear();
    publications_.Withdraw();
    Core::Dispose(ctx.GetKeyBin<ItemDropModel*>());
}

}  // namespace Orvane::Features::ItemDrop
