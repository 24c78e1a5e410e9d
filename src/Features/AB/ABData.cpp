/*
 * Creates the saved A/B fields, each under the string key that names it in its node.
 */
#include "Features/AB/ABData.h"

namespace Orvane::Features::AB {

ABTestData::ABTestData() {
    Create(variant, "variant");
    Create(timesChanged, "times_changed");
    Create(initialized, "initialized");
    Create(preInitialized, "preInitialized");
}

ABData::ABData() {
    Create(oldUser, "old_user");
    Create(abTests, "ab_tests");
}

}  // namespace Orvane::Features::AB
