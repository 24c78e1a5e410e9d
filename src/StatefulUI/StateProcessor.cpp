#include "StatefulUI/StateProcessor.h"

namespace Orvane::StatefulUI {

// States carry no effects yet, so there is nothing to apply or to run.
float StateProcessor::Apply(StateReference&) {
    return 0.0f;
}

void StateProcessor::OnUpdate() {}

}  // namespace Orvane::StatefulUI
