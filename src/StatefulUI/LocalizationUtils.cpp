/*
 * Serves phrases from one provider held in a runtime slot, and localizes a view again when the
 * locale changes. GetPhrase chooses a provider on first use unless UseProvider has already set
 * one. A LocaleChangeLocalization keeps its subscription for exactly as long as it lives.
 */
#include "StatefulUI/LocalizationUtils.h"

#include <memory>
#include <utility>

#include "Engine/Localization/Localization.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/Handle.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/StatefulUiUtils.h"

namespace Orvane::StatefulUI {

namespace {
struct ChosenProvider {
    std::unique_ptr<ILocalizationProvider> provider;
};
}  // namespace

void LocalizationUtils::UseProvider(std::unique_ptr<ILocalizationProvider> provider) {
    // The previous provider is destroyed here; after a null one, the next GetPhrase chooses again.
    Engine::Runtime::Slot<ChosenProvider>().provider = std::move(provider);
}

std::string LocalizationUtils::GetPhrase(std::string_view key, std::string_view defaultValue) {
    // A reference into the slot, so the provider chosen below is kept for later calls.
    std::unique_ptr<ILocalizationProvider>& provider = Engine::Runtime::Slot<ChosenProvider>().provider;
    if (provider == nullptr) {
        provider = StatefulUiUtils::FindImplementation<ILocalizationProvider, EmptyLocalizationProvider>();
        if (provider == nullptr)
            provider = std::make_unique<EmptyLocalizationProvider>();
    }
    return provider->GetPhrase(key, defaultValue);
}

LocaleChangeLocalization::LocaleChangeLocalization(StatefulComponent& view)
    : service_(&Engine::Services::Localization()) {
    id_ = service_->AddLocaleChanged(
        [target = Engine::Handle<StatefulComponent>(&view)](const Engine::LocaleInfo&) {
            // The handle gives null once the view is destroyed, so a late locale change does
            // nothing.
            if (StatefulComponent* open = target.Get())
                open->LocalizeRecursively();
        });
}

LocaleChangeLocalization::~LocaleChangeLocalization() {
    service_->RemoveLocaleChanged(id_);
}

}  // namespace Orvane::StatefulUI
