#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "Core/Utils/TypeName.h"

namespace Orvane::Core {

// A type's name without its namespaces, also inside template arguments:
// "Orvane::Core::DicDataModel<Orvane::Core::ResourceDataModel>" -> "DicDataModel<ResourceDataModel>".
// Save nodes are keyed by the short name of their record type and start-up logs name repositories by it.
std::string WithoutNamespaces(std::string_view qualified);

template <class T>
const std::string& ShortTypeName() {
    static const std::string name = WithoutNamespaces(TypeName<T>());
    return name;
}

// The same for a dynamic type (an object reached through its interface), from the demangled RTTI name,
// which spells types as the compile-time form does.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Orvane::Core
