#include "Features/Character/UnitFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Shooting/UnitCoreStaticProvider.h"
#include "Support/SceneFixture.h"

namespace {

using namespace Orvane;
using Engine::ShapeRenderer;
using Features::Character::BuildFigure;
using Game::WeaponType;

class UnitFigureTest : public Tests::SceneTest {
protected:
    static std::vector<ShapeRenderer*> Parts(const Engine::GameObject& body) {
        std::vector<ShapeRenderer*> parts;
        body.GetComponentsInChildren(parts, true);
        return parts;
    }

    // The part's lowest and highest world height, as its box (or ball) stands upright.
    static void Span(const ShapeRenderer& part, float& low, float& high) {
        const Engine::Transform& at = part.transform();
        const float half = 0.5f * part.size.y * at.lossyScale().y;
        low = at.position().y - half;
        high = at.position().y + half;
    }

    static ShapeRenderer* Named(const Engine::GameObject& body, const std::string& name) {
        for (ShapeRenderer* part : Parts(body))
            if (part->gameObject().name() == name)
                return part;
        return nullptr;
    }
};

// A person as tall as it is asked to be, standing on the ground below its middle, with a head on top in
// the skin's colour and the shirt's and trousers' colours where they belong.
TEST_F(UnitFigureTest, AFigureStandsOnTheGroundAsTallAsItsHeight) {
    const Features::Character::FigureColors colors{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (const float height : {1.8f, 1.8f * Features::Character::BossFigureScale}) {
        SCOPED_TRACE(height);
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        body->transform().SetPosition({3.0f, height / 2.0f, -2.0f});
        BuildFigure(*body, colors, height);
        std::set<std::string> names;
        float lowest = 1e9f;
        float highest = -1e9f;
        for (ShapeRenderer* part : Parts(*body)) {
            names.insert(part->gameObject().name());
            if (!part->enabled())
                continue;
            float low = 0.0f;
            float high = 0.0f;
            Span(*part, low, high);
            lowest = std::min(lowest, low);
            highest = std::max(highest, high);
        }
        EXPECT_EQ(names,
                  (std::set<std::string>{"Head", "Torso", "Leg", "LeftArm", "Sleeve", "Hand", "Weapon"}));
        EXPECT_NEAR(lowest, 0.0f, 0.01f) << "feet on the ground";
        EXPECT_NEAR(highest, height, 0.1f * height);
        EXPECT_EQ(Named(*body, "Head")->color, colors.skin);
        EXPECT_EQ(Named(*body, "Torso")->color, colors.shirt);
        EXPECT_EQ(Named(*body, "Leg")->color, colors.trousers);
        Engine::Destroy(body);
        Frame();
    }
}

// What the hand holds follows the unit's weapon: nothing for bare hands and fists, a short gun, a long
// rifle, and nothing again once the weapon is put away.
TEST_F(UnitFigureTest, TheHandHoldsTheShapeOfTheUnitsWeapon) {
    Engine::GameObject* root = Engine::GameObject::Create("Enemy");
    Features::Shooting::BuildEnemyUnit(*root);
    auto* unit = root->GetComponent<Features::Enemies::EnemyCore>();
    ShapeRenderer* held = Named(*root, "Weapon");
    ASSERT_NE(held, nullptr);
    struct Case {
        WeaponType type;
        float minLength;  // 0: nothing shown
        float maxLength;
    };
    const Case cases[] = {
        {WeaponType::None, 0.0f, 0.0f},        {WeaponType::Pistol, 0.2f, 0.4f},
        {WeaponType::SniperRifle, 0.9f, 1.3f}, {WeaponType::Bat, 0.7f, 1.0f},
        {WeaponType::Fist, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        unit->Weapon.type = c.type;
        Frame();
        EXPECT_EQ(held->enabled(), c.minLength > 0.0f);
        if (c.minLength > 0.0f) {
            EXPECT_GE(held->size.y, c.minLength);
            EXPECT_LE(held->size.y, c.maxLength);
        }
    }
}

}  // namespace
