/*
 * Checks that Clone() gives an independent material: it carries over the properties added so far,
 * and later writes to it leave the source as it was. The test also fixes what happens to a
 * property that is absent or of another kind.
 */
#include "Engine/Rendering/Material.h"

#include <gtest/gtest.h>

using namespace Orvane::Engine;

TEST(Material, ACopyIsNamedAsACloneAndChangesWithoutTouchingTheShared) {
    Material shared("UIOutline");
    shared.AddFloat("_Thickness", 1.0f);
    shared.AddColor("_OutlineColor", {0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_FALSE(shared.IsClone());
    EXPECT_TRUE(shared.HasProperty("_Thickness"));
    EXPECT_FALSE(shared.HasProperty("_Glow"));

    // Cloned only after both properties were added, since the setters below change existing
    // properties and do not create any.
    const auto copy = shared.Clone();
    EXPECT_EQ(copy->name(), "UIOutline(Clone)");
    EXPECT_TRUE(copy->IsClone());
    copy->SetFloat("_Thickness", 3.0f);
    copy->SetColor("_OutlineColor", {1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_EQ(copy->GetFloat("_Thickness"), 3.0f);
    EXPECT_EQ(copy->GetColor("_OutlineColor"), MaterialColor(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(shared.GetFloat("_Thickness"), 1.0f);
    EXPECT_EQ(shared.GetColor("_OutlineColor"), MaterialColor(0.0f, 0.0f, 0.0f, 1.0f));

    // A copy of a copy is still one clone suffix per copy; properties of the other kind are left alone.
    EXPECT_EQ(copy->Clone()->name(), "UIOutline(Clone)(Clone)");
    copy->SetFloat("_OutlineColor", 9.0f);
    copy->SetColor("_Thickness", {1.0f, 1.0f, 1.0f, 1.0f});
    // Setting an unknown property is ignored, and reading it as a float gives 0.
    copy->SetFloat("_Glow", 2.0f);
    EXPECT_EQ(copy->GetColor("_OutlineColor"), MaterialColor(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(copy->GetFloat("_Thickness"), 3.0f);
    EXPECT_FALSE(copy->HasProperty("_Glow"));
    EXPECT_EQ(copy->GetFloat("_Glow"), 0.0f);
}
