#pragma once

#include <QHash>

#include <functional>
#include <span>

#include "frontend/art/canvas.h"
#include "frontend/art/sprites.h"

namespace frontend::art {

using Drawing = void (*)(Canvas&);

struct Sprite {
  std::function<void(Canvas&)> paint;
  double aspect = 1;
};

class Catalog {
 public:
  Catalog();

  // A numbered path outside its set finds the set's lowest picture.
  const Sprite* find(const QString& path) const;
  const std::vector<Family>& families() const { return families_; }

  // The sprites added from now on belong to this family.
  void begin_family(const char* name);
  void add(const QString& path, std::function<void(Canvas&)> paint, double aspect = 1);
  // Adds `folder` + first ... `folder` + last; the painter is told the number.
  void add_range(const char* folder, int first, int last, void (*paint)(Canvas&, int), double aspect = 1);
  // Adds `folder` + 1, `folder` + 2 ..., one for each drawing.
  void add_drawings(const char* folder, std::span<const Drawing> drawings);

  // The same for a table of designs that share a painter.
  template <typename Table, typename Painter>
  void add_table(const char* folder, const Table& table, Painter paint, int first = 1) {
    for (const auto& design : table) {
      add(folder + QString::number(first++), [design, paint](Canvas& c) { paint(c, design); });
    }
  }

 private:
  QHash<QString, Sprite> sprites_;
  QHash<QString, qlonglong> lowest_of_set_;  // the lowest number in each folder of numbered pictures, such as "star/"
  std::vector<Family> families_;
};

void add_covers(Catalog& catalog);
void add_sport_covers(Catalog& catalog);
void add_legends(Catalog& catalog);
void add_emblems(Catalog& catalog);
void add_rooms(Catalog& catalog);
void add_logos(Catalog& catalog);
void add_portraits(Catalog& catalog);
void add_strips(Catalog& catalog);
void add_icons(Catalog& catalog);

}  // namespace frontend::art
