#pragma once

#include <QQuickWindow>

#include <string>
#include <vector>

namespace driver {

// Measures the lettering on art as the window draws it: each glyph pixel against what lies under it once the lettering
// is taken away, by the contrast that its size on the screen asks for. One fault for each line that does not read.
std::vector<std::string> find_lettering_faults(QQuickWindow& window);

}  // namespace driver
