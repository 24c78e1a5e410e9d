#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Core/Providers/IConfig.h"

namespace Orvane::Features::GameProperties {

// Made in code for every property: properties have no designer data.
class GamePropertyConfig final : public Core::IConfig {
public:
    explicit GamePropertyConfig(std::string key) : key_(std::move(key)) {}

    std::string_view Key() const override { return key_; }

private:
    std::string key_;
};

}  // namespace Orvane::Features::GameProperties
