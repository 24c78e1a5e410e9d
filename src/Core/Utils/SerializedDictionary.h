#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Orvane::Core::Utils {

// A hash map that saves as two parallel lists, keys and values, the form the asset files hold.
template <class TKey, class TValue, class Hash = std::hash<TKey>>
class SerializedDictionary : public std::unordered_map<TKey, TValue, Hash> {
public:
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // Pairs the lists index by index; the surplus of the longer one is ignored and a repeated key keeps
    // its last value.
    void OnAfterDeserialize() {
        this->clear();
        const std::size_t count = std::min(keyData.size(), valueData.size());
        for (std::size_t i = 0; i < count; ++i)
            this->insert_or_assign(keyData[i], valueData[i]);
    }
};

}  // namespace Orvane::Core::Utils
