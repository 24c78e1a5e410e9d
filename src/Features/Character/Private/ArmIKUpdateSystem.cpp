/*
 * Passes the target positions of the player characters to the aim IK of their arms on every
 * update. OnStart looks the bin up once and keeps its address; OnUpdate walks whatever the bin
 * holds at that moment, so characters may be replaced between frames.
 */
#include "Features/Character/Private/ArmIKUpdateSystem.h"

#include "Core/Context/GameContext.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Views/ArmAimIK.h"
#include "Features/Views/UnitView.h"
#include "Features/Views/WeaponView.h"

namespace Orvane::Features::Character {

void ArmIKUpdateSystem::OnStart(Core::GameContext& ctx) {
    playerBin = &ctx.GetBin<CharacterCore*>();
}

void ArmIKUpdateSystem::OnUpdate(const Core::UpdateVars&) {
    if (playerBin == nullptr)
        return;
    for (int32_t i = 0; i < playerBin->elems.length; ++i) {
        CharacterCore& character = *playerBin->elems.data[i];
        Views::UnitView* body = character.unitView.Get();
        // Without a weapon the arms are not steered, even when the body has aim IK.
        if (body == nullptr || character.weaponView.Get() == nullptr)
            continue;
        if (body->rightArmAimIK != nullptr)
            body->rightArmAimIK->UpdateTarget(character.mainTargetPosition);
        if (body->leftArmAimIK != nullptr)
            body->leftArmAimIK->UpdateTarget(character.secondaryTargetPosition);
    }
}

}  // namespace Orvane::Features::Character
