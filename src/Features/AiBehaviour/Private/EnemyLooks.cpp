/*
 * Picks a colour scheme from the body key and paints it on the direct children of the enemy's view
 * root.
 */
#include "Features/AiBehaviour/Private/EnemyLooks.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/UnitFigure.h"
#include "Features/Enemies/EnemyCore.h"

namespace Orvane::Features::AiBehaviour {

namespace {
constexpr Engine::Color Straw{0.85f, 0.72f, 0.38f, 1.0f};
// Farm hands wear green.
constexpr Character::FigureColors FarmColors{
    Character::FigureSkin, {0.3f, 0.55f, 0.25f, 1.0f}, {0.35f, 0.28f, 0.2f, 1.0f}};
}  // namespace

void DressEnemy(Enemies::EnemyCore& enemy, std::string_view key) {
    if (enemy.viewRoot == nullptr)
        return;
    for (int32_t i = 0; i < enemy.viewRoot->childCount(); ++i) {
        Engine::GameObject& body = enemy.viewRoot->GetChild(i)->gameObject();
        // The order of the tests settles keys that match twice: "FarmerBoss" gets the boss colours
        // because Boss is looked for first. Dummy must be the whole key, while the other two may
        // stand anywhere in it, in this exact case.
        if (key == "Dummy")
            Character::PaintFigure(body, Straw);
        else if (key.find("Boss") != std::string_view::npos)
            Character::DressFigure(body, Character::BossColors);
        else if (key.find("Farmer") != std::string_view::npos)
            Character::DressFigure(body, FarmColors);
        else
            Character::DressFigure(body, Character::EnemyColors);
    }
}

}  // namespace Orvane::Features::AiBehaviour
