/*
 * Arms an action point with a prepared quest command and runs it when an object tagged "Player"
 * enters the zone.
 */
#include "Features/Location/ActionPoint.h"

#include "Core/Commands/Command.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/QuestTriggerCommand.h"

namespace Orvane::Features::Location {

void ActionPoint::Init(Core::GameContext& ctx) {
    Quests::QuestTriggerCommand command;
    command.questTrigger = Core::StringHash(key);
    command.progress = 1.0;
    // ctx is held by reference, so it must outlive the point; the command is a copy, so a later
    // change of key needs another Init.
    onEnter = [&ctx, command] { Core::Execute(ctx, command); };
}

Engine::Vector3 ActionPoint::Position() const {
    return (tr != nullptr ? *tr : transform()).position();
}

Engine::Quaternion ActionPoint::Rotation() const {
    return (tr != nullptr ? *tr : transform()).rotation();
}

void ActionPoint::OnTriggerEnter(Engine::Collider& other) {
    if (other.gameObject().CompareTag("Player") && onEnter)
        onEnter();
}

}  // namespace Orvane::Features::Location
