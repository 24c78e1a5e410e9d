#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Orvane::Features::Store {

// One resource product of the store, as far as the store badge reads it.
class StoreResourceModel {
public:
    bool free = false;
    // The resource the product gives.
    std::string currency;
    // The free product can be taken now.
    bool ready = false;
};

class StoreModel {
public:
    std::vector<std::unique_ptr<StoreResourceModel>> bucksModels;
    std::vector<std::unique_ptr<StoreResourceModel>> itemTokenModels;
    std::vector<std::unique_ptr<StoreResourceModel>> companionTokensModel;
};

}  // namespace Orvane::Features::Store
