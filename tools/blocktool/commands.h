// The blocktool sub-commands; each takes the arguments after its name and returns the exit code.
#pragma once

#include <string>
#include <vector>

namespace blocktool {

using Args = std::vector<std::string>;

int SolveCommand(const Args& args);
int GenerateCommand(const Args& args);
int ValidateCommand(const Args& args);

}  // namespace blocktool
