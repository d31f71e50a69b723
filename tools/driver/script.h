#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "driver/player.h"

namespace driver {

extern const std::string_view kScriptHelp;

// Runs one command a line. Throws PlayError, naming the line, at the first that fails.
// `after_shot` is told each picture's file name.
void run_script(Player& player, const std::string& script, std::ostream& out,
                const std::function<void(const std::string&)>& after_shot = {});

// A text as a script spells it.
std::string quote(std::string_view text);

}  // namespace driver
