#include "Engine/Presentation/InputMapping.h"

namespace Orvane::Engine::Presentation {

void InputMapping::SetWindowSize(int, int) {}
void InputMapping::PointerDown(float, float) {}
void InputMapping::PointerMove(float, float) {}
void InputMapping::PointerUp(float, float) {}
void InputMapping::KeyDown(Key) {}
void InputMapping::KeyUp(Key) {}
void InputMapping::TextInput(std::string_view) {}
void InputMapping::BeginFrame() {}
bool InputMapping::ConsoleOpen() const {
    return false;
}
std::string_view InputMapping::ConsoleLine() const {
    return {};
}

}  // namespace Orvane::Engine::Presentation
