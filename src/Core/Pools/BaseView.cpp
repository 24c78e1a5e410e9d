/*
 * Supplies the default pool behaviour of a view: destroy its object on disposal, do nothing when
 * handed out, move away when reclaimed.
 */
#include "Core/Pools/BaseView.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Core {

Engine::Transform& BaseView::Transform() {
    return tr != nullptr ? *tr : transform();
}

void BaseView::Dispose() {
    Engine::Destroy(&gameObject());
}

void BaseView::OnGet(GameContext&) {}

void BaseView::OnReclaim(GameContext&) {
    Transform().SetPosition({99999.0f, 99999.0f, 99999.0f});
}

}  // namespace Orvane::Core
