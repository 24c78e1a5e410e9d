#pragma once

#include <cstdint>
#include <string>

#include "Core/Context/KeyBin.h"

namespace Orvane::Core {

// The keys of a key bin's entries in the order they were added, comma-separated: the choices a message
// names when it refuses a key.
template <class T>
std::string KeyNames(const KeyBin<T*>& bin) {
    std::string keys;
    for (int32_t i = 0; i < bin.iteration.length; ++i) {
        if (i > 0)
            keys += ", ";
        keys += bin.elems.data[bin.iteration.data[i]]->key;
    }
    return keys;
}

}  // namespace Orvane::Core
