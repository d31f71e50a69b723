#include "frontend/art/resources.h"

// The linker drops a static library's resources unless they are named, and the macro works only at global scope.
static void link_art_resources() { Q_INIT_RESOURCE(art); }

namespace frontend::art {

QString resource_path(const char* file_name) {
  link_art_resources();
  return QStringLiteral(":/art/") + QLatin1String(file_name);
}

}  // namespace frontend::art
