#pragma once

#include <string_view>

#include "Core/Providers/Keys.h"

// A key class is written as one list of (constant, value) pairs, from which both its constants and its
// GetNames table are made, so the two can never drift apart:
//
//   #define ORVANE_SOME_KEYS(X) X(MONEY, "Money") X(HARD, "Hard")
//   ORVANE_KEY_CLASS(SomeKeys, ORVANE_SOME_KEYS)
//   #undef ORVANE_SOME_KEYS
#define ORVANE_KEY_CONSTANT(name, value) static constexpr std::string_view name = value;
#define ORVANE_KEY_VALUE(name, value) value,
#define ORVANE_KEY_CLASS(Class, LIST)                                         \
    struct Class : ::Orvane::Core::Keys<Class> {                              \
        LIST(ORVANE_KEY_CONSTANT)                                             \
        static constexpr std::string_view Table[] = {LIST(ORVANE_KEY_VALUE)}; \
    };
