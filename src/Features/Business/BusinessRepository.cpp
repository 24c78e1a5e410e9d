/*
 * Creates, owns and looks up the models of the timed businesses, each filed under the string hash
 * of its key. Setup and Init must both have run before Create, which joins a saved record, a
 * config and the balance into one model and publishes it. The destructor takes the console
 * commands off the repository.
 */
#include "Features/Business/BusinessRepository.h"

#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Text/Printable.h"
#include "Features/Business/Private/BusinessConsoleCommands.h"

namespace Orvane::Features::Business {

BusinessRepository::~BusinessRepository() {
    BusinessConsoleCommands::Remove(*this);
}

void BusinessRepository::Setup(Core::DataModel& root) {
    root.Create(dataModels, BusinessesKey);
}

void BusinessRepository::Init(Core::GameContext& ctx) {
    businessModels = &ctx.GetKeyBin<BusinessModel*>();
    balance = ctx.Get<BusinessBalance>();
    BusinessConsoleCommands::Add(*this, ctx);
}

void BusinessRepository::Dispose(Core::GameContext& ctx) {
    // Only the bin is emptied: `owned_` still holds the models until the repository itself is
    // destroyed.
    Core::Dispose(ctx.GetKeyBin<BusinessModel*>());
}

BusinessModel& BusinessRepository::Create(std::string_view key, const BusinessConfig& config) {
    if (businessModels == nullptr || dataModels == nullptr)
        throw std::logic_error("The business repository is used before its set-up");
    // A second call for a key returns the first model and leaves the new `config` unused.
    BusinessModel* published = nullptr;
    if (Core::TryGet(*businessModels, Core::StringHash(key), published) && published != nullptr)
        return *published;
    // The model gets a pointer to this copy, so the caller's config need not outlive the call.
    // Copy and model each sit behind a unique_ptr, which keeps their addresses valid when the
    // vectors grow.
    BusinessConfig* kept = configs_.emplace_back(std::make_unique<BusinessConfig>(config)).get();
    BusinessModel& model = *owned_.emplace_back(std::make_unique<BusinessModel>());
    model.Init(&dataModels->GetOrCreate(key), kept, balance);
    publications_.ToKeyBin(*businessModels, Core::StringHash(key), &model);
    return model;
}

BusinessModel& BusinessRepository::ModelOf(std::string_view key) const {
    BusinessModel* model = nullptr;
    // A call made before Init ends in the same exception as an unknown key.
    if (businessModels == nullptr || !Core::TryGet(*businessModels, Core::StringHash(key), model) ||
        model == nullptr)
        throw std::out_of_range("No timed business is placed under the key '" +
                                std::string(Engine::Printable(key)) + "'");
    return *model;
}

}  // namespace Orvane::Features::Business
