#pragma once

#include <cstdint>

#include "StatefulUI/References.h"

namespace Orvane::StatefulUI {

// A named look of a view: its role among the view's states. What the look consists of (its effects and
// parent states) is applied by the view's StateProcessor.
class StateReference : public BaseReference {
public:
    int32_t Role = 0;
};

}  // namespace Orvane::StatefulUI
