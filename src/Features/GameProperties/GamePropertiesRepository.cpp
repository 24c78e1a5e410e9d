/*
 * Keeps one model per property name, found by the hash of the name. Setup creates the saved
 * dictionary and Init, which needs it, fetches the key bin and builds a model for the saved
 * entries; lookups need both done. A name met later gets its entry and model on the spot.
 */
#include "Features/GameProperties/GamePropertiesRepository.h"

#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"

namespace Orvane::Features::GameProperties {

void GamePropertiesRepository::Setup(Core::DataModel& root) {
    root.Create(gamePropertiesData, GamePropertiesDataKey);
}

void GamePropertiesRepository::Init(Core::GameContext& ctx) {
    // Set before the loop, because GetOrCreate looks into this bin and publishes to it.
    gameProperties = &ctx.GetKeyBin<GamePropertyModel*>();
    for (auto [key, entry] : gamePropertiesData->values())
        GetOrCreate(key);
}

GamePropertyModel* GamePropertiesRepository::GetOrCreate(std::string_view key) {
    GamePropertyModel* published = nullptr;
    // Compares the hash alone; the private Get compares the full name.
    if (TryGet(*gameProperties, Core::StringHash(key), published))
        return published;
    GamePropertyData& entry = gamePropertiesData->GetOrCreate(key);
    entry.key->SetWithoutNotify(std::optional<std::string>(std::string(key)));
    // The config and model live on the heap, so the raw pointers handed out below stay valid when
    // the vector grows and moves its elements.
    Owned& owned = owned_.emplace_back(
        Owned{std::make_unique<GamePropertyConfig>(std::string(key)), std::make_unique<GamePropertyModel>()});
    owned.model->Init(&entry, owned.config.get(), &balance_);
    publications_.ToKeyBin(*gameProperties, Core::StringHash(key), owned.model.get());
    return owned.model.get();
}

GamePropertyModel* GamePropertiesRepository::Get(std::string_view name) {
    GamePropertyModel* model = nullptr;
    // A newly built model carries this very name, so only a model found in the bin needs the check
    // below.
    if (!TryGet(*gameProperties, Core::StringHash(name), model))
        return GetOrCreate(name);
    if (model->Key() != name)
        throw std::logic_error("The game properties \"" + std::string(model->Key()) + "\" and \"" +
                               std::string(name) + "\" have the same hash; rename one of them");
    return model;
}

GamePropertyModel* GamePropertiesRepository::Get(const IntGamePropertyName& name) {
    return Get(std::string_view(name.name));
}

GamePropertyModel* GamePropertiesRepository::Get(const BoolGamePropertyName& name) {
    return Get(std::string_view(name.name));
}

int32_t GamePropertiesRepository::GetValue(const IntGamePropertyName& name) {
    // Reading counts as use: a name not met before is created here and gives 0.
    return Get(name)->data->intValue->Value();
}

bool GamePropertiesRepository::GetValue(const BoolGamePropertyName& name) {
    return Get(name)->data->boolValue->Value();
}

}  // namespace Orvane::Features::GameProperties
