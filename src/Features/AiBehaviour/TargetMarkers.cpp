/*
 * Gives targets in the bin a pooled ring marker and moves it to them on each update. A marker
 * holds no link to its target; the two are paired only by index across two bins. Adding a target
 * adds a marker, removing one reclaims the marker at the same index, and OnUpdate walks both bins
 * together.
 */
#include "Features/AiBehaviour/TargetMarkers.h"

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/UnitCore.h"

namespace Orvane::Features::AiBehaviour {

namespace {
constexpr Engine::Color MarkerColor{0.95f, 0.2f, 0.15f, 0.85f};
}

Engine::Transform& EnemyTargetView::Transform() {
    return tr != nullptr ? *tr : transform();
}

void EnemyTargetView::OnReclaim(Core::GameContext&) {
    // The single value fills x, y and z, so the ring waits at (9999, 9999, 9999).
    Transform().SetPosition(Engine::Vector3(ParkedCoordinate));
}

void EnemyTargetView::Dispose() {
    Engine::Destroy(&gameObject());
}

void BuildEnemyTargetView(Engine::GameObject& root) {
    root.SetName("EnemyTargetView");
    auto* view = root.AddComponent<EnemyTargetView>();
    view->tr = &root.transform();
    Engine::ShapeRenderer::CreatePart(root, "Ring", Engine::ShapeRenderer::Shape::Plane, {0.0f, 0.03f, 0.0f},
                                      {1.6f, 1.0f, 1.6f}, MarkerColor);
}

void PlayerTargetSubsystem::OnBinAddElem(Character::ITarget* const&) {
    // Without a view pool no marker is made, so the marker bin can be shorter than the target bin.
    if (gameContext->Find<Core::ComponentPool<EnemyTargetView>>() == nullptr)
        return;
    Core::Add(Markers(), Core::CreatePooled<EnemyTargetView>(*gameContext));
}

void PlayerTargetSubsystem::OnBinRemoveElem(Character::ITarget* const&, int32_t idx) {
    Core::Bin<EnemyTargetView*>& markers = Markers();
    // A target added without a marker may have an index past the end of the marker bin.
    if (idx < 0 || idx >= markers.elems.length)
        return;
    EnemyTargetView* marker = markers.elems.data[idx];
    Core::RemoveAt(markers, idx);
    Core::ReclaimPooled(*gameContext, marker, true);
}

void PlayerTargetSubsystem::OnUpdate(const Core::UpdateVars&) {
    const Core::Bin<EnemyTargetView*>& markers = Markers();
    const int32_t count = std::min(markers.elems.length, bin->elems.length);
    for (int32_t i = 0; i < count; ++i) {
        if (const Character::ITarget* target = bin->elems.data[i])
            markers.elems.data[i]->Transform().SetPosition(target->TargetPosition());
    }
}

void PlayerTargetSubsystem::Dispose() {
    // Markers() reads through gameContext, so the null check has to come first.
    if (gameContext != nullptr)
        Core::Dispose(Markers());
    Subsystem::Dispose();
}

}  // namespace Orvane::Features::AiBehaviour
