/*
 * Checks how a character's attack range turns into a camera offset and tilt, and which position
 * the character reports. The fixture keeps one stat and a map pointing at it, and lends the map to
 * the character by pointer. A test therefore changes the range through the fixture's field and the
 * character reads the new value on its next call. When the map has no range entry, or there is no
 * map, the reads end in std::out_of_range.
 */
#include "Features/Character/CharacterCore.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Core/Stats/StatType.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

namespace {

using namespace Orvane;
using Engine::Vector3;
using Features::Character::CharacterCore;

class CharacterCoreTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        character = Engine::GameObject::Create("Character")->AddComponent<CharacterCore>();
        int32_t slot = 0;
        Core::Add(stats, static_cast<int32_t>(Core::StatType::AttackRange), &range, slot);
        character->stats = &stats;
    }

    // The map stores only this field's address, so the stat has to live as long as the character
    // may read it.
    Core::Stat range{"AttackRange", 8.0};
    Core::IntHashMap<Core::Stat*> stats{4};
    CharacterCore* character = nullptr;
};

// A range beyond 8 pulls the rig up and back by its excess and tilts it down, the tilt capped at 1.8°.
TEST_F(CharacterCoreTest, ALongerAttackRangeAsksTheCameraForMoreOffsetAndTilt) {
    struct Case {
        double range;
        Vector3 offset;
        float tilt;
    };
    // Each unit beyond 8 adds 1.7 up, 1.4 back and 0.9° of tilt. At 13 the excess of 5 gives 8.5
    // and -7.0, while 5 × 0.9 = 4.5 is cut to 1.8.
    for (const Case& c :
         {Case{6.0, Vector3{0.0f}, 0.0f}, Case{8.0, Vector3{0.0f}, 0.0f},
          Case{9.0, Vector3{0.0f, 1.7f, -1.4f}, 0.9f}, Case{10.0, Vector3{0.0f, 3.4f, -2.8f}, 1.8f},
          Case{13.0, Vector3{0.0f, 8.5f, -7.0f}, 1.8f}}) {
        SCOPED_TRACE(c.range);
        range.baseValue = c.range;
        range.SetDirty();
        Tests::ExpectNear(character->CameraDynamicOffset(), c.offset);
        Tests::ExpectNear(character->CameraDynamicRotate(), Vector3{c.tilt, 0.0f, 0.0f});
    }
    EXPECT_EQ(character->Mode(), Orvane::Camera::CameraTargetMode::Player);
}

TEST_F(CharacterCoreTest, FollowsItsRootAndRefusesAMapWithoutTheRange) {
    Engine::Transform* root = &Engine::GameObject::Create("Root")->transform();
    root->SetPosition({4.0f, 0.0f, -2.0f});
    Tests::ExpectNear(character->Position(), Vector3{0.0f});
    character->root = root;
    Tests::ExpectNear(character->Position(), Vector3{4.0f, 0.0f, -2.0f});

    Core::IntHashMap<Core::Stat*> empty{4};
    character->stats = &empty;
    EXPECT_THROW(character->CameraDynamicOffset(), std::out_of_range);
    character->stats = nullptr;
    EXPECT_THROW(character->AttackRangeWithoutBuffs(), std::out_of_range);
}

}  // namespace
