/*
 * Holds a car's two states towards the player: offered, while its Drive action is in the display's
 * bin, and seated, while its publications are not empty. The trigger callbacks switch the offer,
 * the action queues the enter command, and the runners call Seat and Unseat. Init has to come
 * first, since it supplies the context and the bin.
 */
#include "Features/Cars/Private/CarCore.h"

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Features/Cars/CarCommands.h"
#include "Features/Minimap/PlayerMapElement.h"

namespace Orvane::Features::Cars {

void SkidMark::OnEnable() {
    if (skidMark != nullptr)
        skidMark->SetEnabled(true);
}

void SkidMark::OnDisable() {
    if (skidMark != nullptr)
        skidMark->SetEnabled(false);
}

void CarCore::Init(Core::GameContext& ctx) {
    ctx_ = &ctx;
    hudAction = std::make_unique<Hud::HUDAction>(Game::UI::HUDActionType::Drive, this, ctx, "");
    hudActions = &ctx.GetBin<Hud::HUDAction*>();
    if (agent != nullptr)
        agent->updateRotation = false;
}

void CarCore::Seat() {
    // A second Seat would publish the car twice.
    if (ctx_ == nullptr || Seated())
        return;
    driven_.ToBin(ctx_->GetBin<CarCore*>(), this);
    driven_.ToBin(ctx_->GetBin<::Orvane::Camera::ICameraTarget*>(), this);
    mapped_ = Minimap::CreatePlayerMapElement(*ctx_, *this);
}

void CarCore::Unseat() {
    // mapped_ pairs the marker's removal with a creation that succeeded.
    if (mapped_ && ctx_ != nullptr)
        Minimap::RemoveMapElement(*ctx_, *this);
    mapped_ = false;
    driven_.Withdraw();
}

void CarCore::Forget() {
    // Both calls need the pointers that are cleared after them; a repeated Forget, as from
    // OnDestroy after the create runner's Dispose, finds nothing left to take back.
    Unseat();
    Withdraw();
    ctx_ = nullptr;
    hudActions = nullptr;
}

bool CarCore::Offered() const {
    return hudActions != nullptr && Core::IndexOf(*hudActions, hudAction.get()) >= 0;
}

void CarCore::Withdraw() {
    if (hudActions != nullptr && hudAction != nullptr)
        Core::Remove(*hudActions, hudAction.get());
}

void CarCore::OnHudAction(Core::GameContext& ctx) {
    Core::Execute(ctx, CarEnterCommand{{}, this});
}

// The same offer each time, and only once however many of the player's colliders come in.
void CarCore::OnTriggerEnter(Engine::Collider& other) {
    if (hudActions != nullptr && other.gameObject().CompareTag("Player") && !Offered())
        Core::Add(*hudActions, hudAction.get());
}

void CarCore::OnTriggerExit(Engine::Collider& other) {
    if (other.gameObject().CompareTag("Player"))
        Withdraw();
}

void CarCore::OnDestroy() {
    Forget();
}

}  // namespace Orvane::Features::Cars
