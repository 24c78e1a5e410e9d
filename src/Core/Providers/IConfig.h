#pragma once

#include <string_view>

namespace Orvane::Core {

// A static configuration, identified by a string key; key bins file it under StringHash(Key()).
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual std::string_view Key() const = 0;

protected:
    IConfig() = default;
    IConfig(const IConfig&) = default;
    IConfig(IConfig&&) = default;
    IConfig& operator=(const IConfig&) = default;
    IConfig& operator=(IConfig&&) = default;
};

}  // namespace Orvane::Core
