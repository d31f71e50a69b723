#pragma once

#include <QString>

namespace frontend::art {

// The path under which an embedded font or drawing can be opened.
QString resource_path(const char* file_name);

}  // namespace frontend::art
