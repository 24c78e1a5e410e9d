#pragma once

#include "StatefulUI/ViewCapture.h"

namespace Orvane::Tests {

using StatefulUI::CaptureView;
using StatefulUI::TextTable;
using StatefulUI::ViewCapture;

}  // namespace Orvane::Tests
