#include "frontend/art/catalog.h"

#include <utility>

namespace frontend::art {

Catalog::Catalog() {
  add_covers(*this);
  add_sport_covers(*this);
  add_legends(*this);
  add_emblems(*this);
  add_rooms(*this);
  add_logos(*this);
  add_portraits(*this);
  add_strips(*this);
  add_icons(*this);
}

const Sprite* Catalog::find(const QString& path) const {
  const auto found = sprites_.constFind(path.toLower());
  return found == sprites_.cend() ? nullptr : &*found;
}

void Catalog::begin_family(const char* name) { families_.push_back({name, {}}); }

void Catalog::add(const QString& path, std::function<void(Canvas&)> paint, double aspect) {
  sprites_.insert(path.toLower(), {std::move(paint), aspect});
  families_.back().paths << path;
}

void Catalog::add_range(const char* folder, int first, int last, void (*paint)(Canvas&, int), double aspect) {
  for (int number = first; number <= last; ++number) {
    add(
        folder + QString::number(number), [paint, number](Canvas& c) { paint(c, number); }, aspect);
  }
}

void Catalog::add_drawings(const char* folder, std::span<const Drawing> drawings) {
  add_table(folder, drawings, [](Canvas& c, Drawing draw) { draw(c); });
}

}  // namespace frontend::art
