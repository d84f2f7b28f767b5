// Readable class names for log lines: the demangled name without its namespaces.
#pragma once

#include <string>
#include <typeinfo>

namespace common {

// "menus::ScreenManager" becomes "ScreenManager"; template arguments are kept as they are.
std::string readableTypeName(const std::type_info& type);

}  // namespace common
