// The text form of a progress record: base64 of a version byte, the entries (keys in order, each
// sharing its start with the one before) and an HMAC from the protected preference layer, so a
// code typed by hand or altered is refused whole. The same code reads the same on the desktop
// and in the browser.
#pragma once

#include <string>
#include <string_view>

#include "shell/progress_code/progress_record.h"

namespace shell {

inline constexpr unsigned char kProgressCodeVersion = 1;

enum class CodeProblem {
    None,
    NotACode,      // not base64, or too short to hold a record
    Altered,       // the HMAC does not match: mistyped, cut short or changed
    OtherVersion,  // signed by the game, but in a form this version does not read
};

struct DecodedCode {
    CodeProblem problem = CodeProblem::None;
    ProgressRecord record;
};

std::string EncodeProgress(const ProgressRecord& record);
// Blanks and line breaks around or inside the code (a paste) are dropped first.
DecodedCode DecodeProgress(std::string_view code);
// What to tell the player about a refused code.
std::string ProblemText(CodeProblem problem);

}  // namespace shell
