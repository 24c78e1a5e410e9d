#pragma once

#include <string>

#include "Engine/UI/Color.h"
#include "Game/ItemEnums.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Views {

// How a weapon type looks in simple shapes: its length along where it points, its thickness and colour;
// a length of 0 shows nothing (bare hands, fists).
struct WeaponShape {
    float length = 0.0f;
    float thickness = 0.0f;
    Engine::Color color{0.2f, 0.2f, 0.23f, 1.0f};
    bool round = false;
};
WeaponShape WeaponShapeOf(Game::WeaponType type);

// The template key of the weapon view model of a type: "Weapons/<type>".
std::string WeaponViewTemplate(Game::WeaponType type);
// A weapon view of simple shapes: the model (first child) pointing along the root's forward from the
// right hand's grip at the root's origin, the left hand's grip further along for weapons held in both
// hands, and the barrels at the front.
void BuildWeaponView(Engine::GameObject& root, Game::WeaponType type);
// The models of every weapon type, as built-in templates.
void RegisterWeaponViewTemplates();

}  // namespace Orvane::Features::Views
