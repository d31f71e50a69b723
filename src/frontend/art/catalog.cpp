#include "frontend/art/catalog.h"

#include <optional>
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

namespace {

// "star/", 3 for "star/3"; nothing for a path that does not end in a number.
std::optional<std::pair<QString, qlonglong>> numbered(const QString& path) {
  const qsizetype slash = path.lastIndexOf('/');
  bool is_number = false;
  const qlonglong number = path.mid(slash + 1).toLongLong(&is_number);
  if (!is_number) return std::nullopt;
  return std::pair{path.left(slash + 1), number};
}

}  // namespace

// A number that a save file gives, as a label's level or a cover's background, may lie outside its set: it gets the
// lowest of the set, so that a picture shows whatever the file holds.
const Sprite* Catalog::find(const QString& path) const {
  const QString key = path.toLower();
  auto found = sprites_.constFind(key);
  if (found == sprites_.cend()) {
    const auto number = numbered(key);
    if (!number) return nullptr;
    const auto lowest = lowest_of_set_.constFind(number->first);
    if (lowest == lowest_of_set_.cend()) return nullptr;
    found = sprites_.constFind(number->first + QString::number(*lowest));
  }
  return found == sprites_.cend() ? nullptr : &*found;
}

void Catalog::begin_family(const char* name) { families_.push_back({name, {}}); }

void Catalog::add(const QString& path, std::function<void(Canvas&)> paint, double aspect) {
  sprites_.insert(path.toLower(), {std::move(paint), aspect});
  families_.back().paths << path;
  if (const auto number = numbered(path.toLower())) {
    const auto lowest = lowest_of_set_.constFind(number->first);
    if (lowest == lowest_of_set_.cend() || number->second < *lowest)
      lowest_of_set_.insert(number->first, number->second);
  }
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
