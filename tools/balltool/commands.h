// The balltool sub-commands; each takes the arguments after its name and returns the exit code.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace balltool {

using Args = std::vector<std::string>;

int SolveCommand(const Args& args);
int GenerateCommand(const Args& args);
int ValidateCommand(const Args& args);
int DailyCommand(const Args& args);

// "--name value" pairs; nothing when an option is unknown or has no value.
std::optional<std::map<std::string, std::string>> ParseOptions(
    const Args& args, const std::vector<std::string>& known, std::string& error);
// The --threads option (8 when absent); nothing, with a message, when it is not 1 to 256.
std::optional<int> ThreadsOption(const std::map<std::string, std::string>& options,
                                 const char* command);
// A whole number from lo to hi, or nothing.
std::optional<long long> ParseNumber(const std::string& text, long long lo, long long hi);

}  // namespace balltool
