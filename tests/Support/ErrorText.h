#pragma once

#include <string>

namespace Orvane::Tests {

// What `call` throws as an E, or "no error" when it returns.
template <class E, class Call>
std::string ErrorText(Call call) {
    try {
        call();
    } catch (const E& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace Orvane::Tests
