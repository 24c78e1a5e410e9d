#include "Core/Context/TypeRegistry.h"

#include <gtest/gtest.h>

namespace Orvane::Features::Sample {
struct Named {
    virtual ~Named() = default;
};
namespace Deeper {
struct NestedProvider : Named {};
}  // namespace Deeper
template <class T>
struct Keyed : Named {};
struct KeyData {};
}  // namespace Orvane::Features::Sample

namespace {

using namespace Orvane::Features::Sample;
using Registry = Orvane::Core::TypeRegistry<Named>;

// Designer data names a type by its class name alone, so the name read from the type must drop every
// namespace, also those of template arguments.
TEST(TypeRegistry, ATypeRegisteredWithoutANameIsFoundByItsClassName) {
    Registry::Register<Deeper::NestedProvider>();
    Registry::Register<Keyed<KeyData>>();
    Registry::Register<Deeper::NestedProvider>();  // the same again does nothing
    EXPECT_TRUE(Registry::Contains("NestedProvider"));
    EXPECT_TRUE(Registry::Contains("Keyed<KeyData>"));
    EXPECT_FALSE(Registry::Contains("Deeper::NestedProvider"));
    const auto* factory = Registry::Find("NestedProvider");
    ASSERT_NE(factory, nullptr);
    EXPECT_THROW(Registry::Register<Keyed<KeyData>>("NestedProvider"), std::invalid_argument);
    Registry::Clear();
}

}  // namespace
