#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Engine/Scene/Handle.h"
#include "Features/Minimap/Private/IMapElement.h"

namespace Orvane::Features::Character {
class CharacterCore;
}

namespace Orvane::Features::Minimap {

class MinimapView;

// The player's marker: where the published character stands. Reads the origin once the character is
// gone, which only happens for the frame before its marker is taken away.
class CharacterMapElement final : public IMapElement {
public:
    Engine::Handle<Character::CharacterCore> character;

    bool IsPlayer() const override { return true; }
    Engine::Vector3 Position() const override;
    Engine::Quaternion Rotation() const override;
};

// Gives the published character its marker once a minimap shows, and takes the marker away when the
// character leaves play (it died, or sits in a car); the next character gets it again.
class CharacterMapElementSubsystem final : public Core::Subsystem<>,
                                           public Core::IAwake,
                                           public Core::IUpdate,
                                           public Core::IDisposable {
public:
    Core::Bin<Character::CharacterCore*>* characters = nullptr;
    Core::Bin<MinimapView*>* views = nullptr;
    Core::Bin<IMapElement*>* elements = nullptr;
    CharacterMapElement element;

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;

private:
    bool shown_ = false;
};

}  // namespace Orvane::Features::Minimap
