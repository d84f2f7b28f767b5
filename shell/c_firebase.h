// The analytics hook: every event goes here and nowhere else; it records nothing.
#pragma once

#include <string>

namespace shell {

class CFirebase {
public:
    CFirebase() = delete;
    static void LogEvent(const std::string& /*contentType*/) {}
    static void LogEvent(const std::string& /*contentType*/, const std::string& /*itemID*/) {}
    static void LogEvent(const std::string& /*contentType*/, const std::string& /*itemID*/,
                         double /*value*/) {}
};

}  // namespace shell
