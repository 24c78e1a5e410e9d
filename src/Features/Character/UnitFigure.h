#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Color.h"
#include "Game/ItemEnums.h"

namespace Orvane::Engine {
class GameObject;
class ShapeRenderer;
}  // namespace Orvane::Engine

namespace Orvane::Features::Character {

class UnitCore;

// The colours a person is drawn in: face and hands, shirt and arms, trousers.
struct FigureColors {
    Engine::Color skin;
    Engine::Color shirt;
    Engine::Color trousers;
};

inline constexpr Engine::Color FigureSkin{0.93f, 0.72f, 0.55f, 1.0f};
inline constexpr FigureColors CharacterColors{
    FigureSkin, {0.95f, 0.55f, 0.15f, 1.0f}, {0.2f, 0.25f, 0.45f, 1.0f}};
inline constexpr FigureColors EnemyColors{
    FigureSkin, {0.8f, 0.15f, 0.15f, 1.0f}, {0.18f, 0.16f, 0.16f, 1.0f}};
// A boss stands out from its crew by its dark purple and its size.
inline constexpr FigureColors BossColors{
    {0.78f, 0.6f, 0.45f, 1.0f}, {0.45f, 0.12f, 0.55f, 1.0f}, {0.1f, 0.08f, 0.12f, 1.0f}};
inline constexpr FigureColors PasserbyColors{
    FigureSkin, {0.35f, 0.6f, 0.75f, 1.0f}, {0.3f, 0.3f, 0.32f, 1.0f}};
inline constexpr float BossFigureScale = 1.4f;

// What a unit's figure holds in its right hand: the shape of its weapon's type, looked up when the type
// changes; nothing for bare hands and fists.
class WeaponLook final : public Engine::Component {
public:
    // The unit whose body holds the look, so it lives as long as the look.
    const UnitCore* unit = nullptr;
    Engine::ShapeRenderer* shape = nullptr;

    // The look of a weapon type: what it shows and at what size.
    static void Shape(Game::WeaponType type, Engine::ShapeRenderer& shape);

protected:
    void LateUpdate() override;

private:
    Game::WeaponType shown_ = Game::WeaponType::None;
    bool set_ = false;
};

// A person of simple shapes under `body`, whose origin is the middle of a standing person `height` tall:
// legs, torso, arms, head, and the right hand held forward with what the person carries, whose look it
// returns. Looks only: no collider.
WeaponLook& BuildFigure(Engine::GameObject& body, const FigureColors& colors, float height);
// Every part of the figure under `body` in one colour (a straw dummy).
void PaintFigure(Engine::GameObject& body, const Engine::Color& color);
// The figure's parts in their colours: face and hands, shirt and arms, trousers.
void DressFigure(Engine::GameObject& body, const FigureColors& colors);

// The template of a skin's body: a pooled body view whose origin stands on the ground, with an animator
// and hand IK, the right hand's grip and the weapon attachment in the raised right hand, and the arms'
// aim.
inline constexpr const char* BodyTemplate = "Units/Body";
void BuildBodyView(Engine::GameObject& root);

}  // namespace Orvane::Features::Character
