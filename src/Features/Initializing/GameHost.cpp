#include "Features/Initializing/GameHost.h"

#include "Core/Boot/GameInitializer.h"
#include "Core/Boot/GlobalInitializer.h"
#include "Core/Boot/Initialization.h"
#include "Core/Context/AssetObjects.h"
#include "Core/Context/GameContext.h"
#include "Core/Saving/GameDataProvider.h"
#include "Engine/Application.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Preferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Features/Analytics/ErrorAnalyticsReporter.h"
#include "Features/Analytics/SocialServiceInitialization.h"
#include "Features/FeatureTypes.h"
#include "Features/Initializing/MainNode.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/UI/HUDPresenter.h"
#include "Features/UI/LoadingPresenter.h"
#include "Features/UI/UIModule.h"

namespace Orvane::Features::Initializing {

GameHost::GameHost(Engine::FrameDriver& driver) : driver_(driver) {}

GameHost::~GameHost() {
    Engine::Application::FocusChanged().Remove(focusHandler_);
    // A write still running on a worker holds the provider's lock: the provider must outlive it.
    if (Core::GameDataProvider* save = SaveData())
        save->WaitForPendingSaves(driver_);
    // The game never disposes the boot's modules and providers; a host that ends takes their runners
    // and bins out of the context while it lives (it goes with the boot's object).
    Core::GlobalInitializer* global = boot_ != nullptr ? boot_->globalInitializer : nullptr;
    if (global != nullptr && boot_->gameContext != nullptr)
        global->Dispose(*boot_->gameContext);
    Engine::SceneLoop::Shutdown();
    Core::AssetObjects::Clear();
}

void GameHost::Start() {
    RegisterFeatureTypes();
    Engine::Forget(Core::Initialization::OnBeforeSplashScreen());
    preferences_ = std::make_unique<Engine::Preferences>(Engine::Files::Persistent());

    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Boot"));
    loading_ = UI::LoadingPresenter::CreateWindow();
    // The boot scene's services: errors reach analytics from the first frame on, and the social
    // service starts beside the boot.
    Engine::GameObject* services = Engine::GameObject::Create("Services");
    services->AddComponent<Analytics::ErrorAnalyticsReporter>();
    services->AddComponent<Analytics::SocialServiceInitialization>();
    // Configured while inactive, so that the boot wakes (and starts) with its fields set, as in a scene.
    Engine::GameObject* object = Engine::GameObject::Create("Boot");
    object->SetActive(false);
    boot_ = object->AddComponent<OrvaneBoot>();
    boot_->loadingScreen = loading_;
    boot_->preferences = preferences_.get();
    boot_->Configure(Engine::AssetDatabase::Main().Root(BootAsset));
    object->SetActive(true);
    focusHandler_ = Engine::Application::FocusChanged().Add([this] {
        if (Core::GameInitializer* initializer = Initializer())
            initializer->OnApplicationFocus(Engine::Application::isFocused());
    });
}

Core::GameInitializer* GameHost::Initializer() const {
    if (boot_ == nullptr || boot_->nodeRegistry == nullptr)
        return nullptr;
    MainNode* node = boot_->nodeRegistry->Get<MainNode>();
    return node != nullptr ? node->gameInitializerInstance : nullptr;
}

Core::GameDataProvider* GameHost::SaveData() const {
    if (boot_ == nullptr || boot_->gameContext == nullptr)
        return nullptr;
    try {
        return &Core::GameDataProvider::From(*boot_->gameContext);
    } catch (const Core::MissingInstanceError&) {
        return nullptr;
    }
}

bool GameHost::Started() const {
    const Core::GameInitializer* initializer = Initializer();
    if (initializer == nullptr || !initializer->initialized)
        return false;
    const UI::UIModule* module = boot_->gameContext->Find<UI::UIModule>();
    const UI::BasePresenter* hud = module != nullptr ? module->Get(UI::HUDPresenter::WindowKey) : nullptr;
    return hud != nullptr && hud->Opened;
}

bool GameHost::SaveAndWait() {
    Core::GameInitializer* initializer = Initializer();
    if (initializer == nullptr)
        return true;
    initializer->OnApplicationPause(true);
    return Core::GameDataProvider::From(*boot_->gameContext).WaitForPendingSaves(driver_);
}

}  // namespace Orvane::Features::Initializing
