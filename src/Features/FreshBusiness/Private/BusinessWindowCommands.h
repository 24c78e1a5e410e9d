#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::FreshBusiness {

class FreshBusinessesProvider;

// "open business KEY": the business window of one production business, as its building opens it.
class BusinessWindowCommands {
public:
    BusinessWindowCommands() = delete;
    static void Add(const FreshBusinessesProvider& businesses, Core::GameContext& ctx);
    // Only when `businesses` is the provider the command drives.
    static void Remove(const FreshBusinessesProvider& businesses);
};

}  // namespace Orvane::Features::FreshBusiness
