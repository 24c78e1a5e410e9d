/*
 * Loads the designer's list of presenters in ReadData and hands it to the window registration in
 * Provide, so ReadData has to run first.
 */
#include "Features/UI/PresenterStaticDataProvider.h"

#include <filesystem>

#include <fmt/format.h>

#include "Core/Context/AssetObjects.h"
#include "Engine/Log.h"
#include "Features/UI/UIModule.h"

namespace Orvane::Features::UI {

void PresenterStaticDataProvider::ReadData(const Engine::AssetNode& asset) {
    name = std::filesystem::path(asset.File()).stem().string();
    // Reading again replaces the earlier list instead of adding to it.
    presenters.clear();
    const Engine::AssetNode list = asset.Array("presenters");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const Engine::AssetNode entry = list.At(i);
        if (entry.IsNull()) {
            // The null keeps its place, so the index logged by Provide matches the position in the
            // designer's list.
            presenters.push_back(nullptr);
            continue;
        }
        if (!entry.IsString())
            entry.Fail("expected the key of a presenter asset, or null");
        presenters.push_back(&Core::AssetObjects::Load<BasePresenter>(entry.AsString()));
    }
}

Engine::Task<void> PresenterStaticDataProvider::Provide(Core::GameContext& gameContext) {
    for (std::size_t i = 0; i < presenters.size(); ++i) {
        if (presenters[i] == nullptr) {
            Engine::Log::Error(fmt::format("Presenter {0}:{1} has no presenter.", name, i));
            continue;
        }
        // RegisterPresenter takes a reference, so null entries must be skipped before this call.
        RegisterPresenter(gameContext, *presenters[i]);
    }
    return Engine::CompletedTask();
}

}  // namespace Orvane::Features::UI
