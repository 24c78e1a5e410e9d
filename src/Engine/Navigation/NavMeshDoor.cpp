/*
 * Mirrors the component's enabled state onto one mesh door.
 */
#include "Engine/Navigation/NavMeshDoor.h"

#include "Engine/Navigation/NavMesh.h"

namespace Orvane::Engine {

void NavMeshDoor::OnEnable() {
    NavMesh::SetDoorOpen(door, false);
}

void NavMeshDoor::OnDisable() {
    // `door` must still hold the index that OnEnable shut.
    NavMesh::SetDoorOpen(door, true);
}

}  // namespace Orvane::Engine
