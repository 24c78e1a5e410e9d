/*
 * Builds the message in one place, shared by every type the template rejects.
 */
#include "StatefulUI/StatefulUiManager.h"

#include <stdexcept>
#include <string>

namespace Orvane::StatefulUI {

void ThrowUnsupportedType(std::string_view typeName) {
    throw std::invalid_argument("Type " + std::string(typeName) + " is not supported");
}

}  // namespace Orvane::StatefulUI
