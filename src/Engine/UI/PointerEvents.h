#pragma once

namespace Orvane::Engine {

class GameObject;

// Components that react to the player's finger on their interface object: pressed down on it, lifted
// again (wherever), and a click (pressed and lifted on it).
class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerPress() = 0;
};

class IPointerReleaseHandler {
public:
    virtual ~IPointerReleaseHandler() = default;
    virtual void OnPointerRelease() = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick() = 0;
};

namespace PointerEvents {
// The object a press on `object` goes to: the nearest one, on it or above it, with an enabled component
// that handles pointer presses, releases or clicks; nullptr for none.
GameObject* TargetOf(GameObject* object);
// Each runs the enabled handlers of that kind on `target`, in component order.
void RaisePress(GameObject& target);
void RaiseRelease(GameObject& target);
void RaiseClick(GameObject& target);
}  // namespace PointerEvents

}  // namespace Orvane::Engine
