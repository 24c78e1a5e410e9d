#pragma once

#include <cstdint>
#include <string_view>

#include "Core/Context/Event.h"
#include "Core/Context/Subscription.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/GameProperties/GamePropertyConfig.h"
#include "Features/GameProperties/GamePropertyData.h"

namespace Orvane::Features::GameProperties {

// A property that features raise and quest steps read. Every change goes through the saved variable
// (its own subscribers see it) and then tells onChange.
class GamePropertyModel final
    : public Core::BaseModel<GamePropertyData, GamePropertyConfig, Core::BaseBalance>,
      public Core::ISubscribable<> {
public:
    Core::Event<> onChange;

    std::string_view Key() const { return staticData->Key(); }

    void SetValue(int32_t value);
    void IncrementValue(int32_t value);
    void SetBool(bool value);

    // Adds the listener, then calls every listener once (not only the new one).
    Core::Subscription<> Subscribe(Handler action) override;
    void Unsubscribe(const Handler& action) override;

private:
    Core::LifetimeToken lifetime_;
};

}  // namespace Orvane::Features::GameProperties
