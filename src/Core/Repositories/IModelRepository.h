#pragma once

namespace Orvane::Core {

class DataModel;
class GameContext;

template <class TModel = void>
class IModelRepository;

// The piece of a feature that ties its saved data, static configuration and balance into its models.
// Setup creates the repository's save node(s) under the game node "main"; Init runs at start-up, after
// the data providers, in registration order; nothing in the framework calls Dispose.
template <>
class IModelRepository<void> {
public:
    virtual ~IModelRepository() = default;
    virtual void Setup(DataModel& root) = 0;
    virtual void Init(GameContext& ctx) = 0;
    virtual void Dispose(GameContext& ctx) = 0;
};

// Marks a repository of models of TModel.
template <class TModel>
class IModelRepository : public IModelRepository<> {};

}  // namespace Orvane::Core
