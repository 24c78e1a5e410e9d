/*
 * Loads a provider asset that lists presenters, runs Provide against a UIModule and checks what
 * becomes reachable by key. Two presenters claim the key PopUp and one entry is null, so the log
 * and the registry are compared separately. A second provider asset with an inline presenter has
 * to fail while loading.
 */
#include "Features/UI/PresenterStaticDataProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Context/AssetObjects.h"
#include "Core/Context/GameContext.h"
#include "Engine/Assets/AssetError.h"
#include "Features/AB/ABPresenter.h"
#include "Features/FeatureTypes.h"
#include "Features/UI/UIModule.h"
#include "Support/AssetFolder.h"
#include "Support/LogCapture.h"

namespace Orvane::Features::UI {
namespace {

// Presenter assets as designers list them: one entry left empty in the middle, and a second presenter
// asset under a key already taken.
TEST(PresenterStaticDataProvider, RegistersEachPresenterUnderItsKeyAndNamesAnEmptyEntry) {
    // The JSON below names its classes in "type", so the feature types are registered before an
    // asset is loaded.
    RegisterFeatureTypes();
    Tests::AssetFolder assets;
    assets.Write("Presenters/PopUp", R"({"type": "MessagePopUpPresenter", "key": "PopUp"})")
        .Write("Presenters/PopUpAgain", R"({"type": "MessagePopUpPresenter", "key": "PopUp"})")
        .Write("Presenters/AB", R"({"type": "ABPresenter", "key": "ABView"})")
        .Write("UI/Windows", R"({"type": "PresenterStaticDataProvider",
                                 "presenters": ["Presenters/PopUp", null, "Presenters/PopUpAgain", "Presenters/AB"]})")
        .Write("UI/Inline", R"({"type": "PresenterStaticDataProvider",
                                "presenters": [{"type": "ABPresenter", "key": "ABView"}]})");
    assets.Open();
    Tests::LogCapture log;
    Core::GameContext ctx;
    UIModule module;
    module.Init(ctx);

    Core::AssetObjects::Load<Core::DataProvider>("UI/Windows").Provide(ctx).GetResult();
    // The entry is named by the asset's last path part and its zero-based index: null is the
    // second of four, hence Windows:1.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"Presenter Windows:1 has no presenter."});
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info),
              (std::vector<std::string>{
                  "Provided presenter: MessagePopUpPresenter with key: PopUp",
                  "Provided presenter: MessagePopUpPresenter with key: PopUp",
                  "Provided presenter: ABPresenter with key: ABView",
              }));
    // Both PopUp assets are logged as provided, yet the lookup returns the first. Comparing
    // addresses works because loading the same path again yields the same object.
    EXPECT_EQ(module.Get("PopUp"), &Core::AssetObjects::Load<BasePresenter>("Presenters/PopUp"))
        << "the first presenter of a key keeps it";
    EXPECT_NE(module.Get<AB::ABPresenter>("ABView"), nullptr);

    EXPECT_THROW(Core::AssetObjects::Load<Core::DataProvider>("UI/Inline"), Engine::AssetError)
        << "a presenter is an asset of its own, shared by key";
    module.Dispose(ctx);
}

}  // namespace
}  // namespace Orvane::Features::UI
