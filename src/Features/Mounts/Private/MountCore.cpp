#include "Features/Mounts/Private/MountCore.h"

#include "Engine/Scene/GameObject.h"

namespace Orvane::Features::Mounts {

void MountCore::Dispose() {
    Engine::Destroy(&gameObject());
}

}  // namespace Orvane::Features::Mounts
