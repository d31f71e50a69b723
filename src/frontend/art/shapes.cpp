/*
 * Builds painter paths from path text or from a few measurements. The text reader takes one
 * command letter at a time from a stream and fetches its numbers through small helpers, while the
 * cornered shapes share one loop that asks a callback for each corner. No state outlives a call.
 */
#include "frontend/art/shapes.h"

#include <cmath>
#include <locale>
#include <numbers>
#include <sstream>

namespace frontend::art {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Yields 0 when no number follows; the stream then stays failed, which outline() checks after each
// command.
double read_number(std::istream& in) {
  double number = 0;
  in >> number;
  return number;
}

QPointF read_point(std::istream& in) {
  const double x = read_number(in);
  return {x, read_number(in)};
}

void read_curve(std::istream& in, bool cubic, QPainterPath& path) {
  // The points are read into variables because C++ leaves the order in which arguments are
  // evaluated open.
  const QPointF first = read_point(in);
  const QPointF second = read_point(in);
  if (cubic) {
    path.cubicTo(first, second, read_point(in));
  } else {
    path.quadTo(first, second);
  }
}

// Corner 0 is asked for unconditionally, so there must be at least one.
template <typename CornerAt>
QPainterPath loop(int corners, CornerAt corner_at) {
  QPainterPath path(corner_at(0));
  for (int i = 1; i < corners; ++i) path.lineTo(corner_at(i));
  path.closeSubpath();
  return path;
}

}  // namespace

QPointF polar(double x, double y, double radius, double angle) {
  // The cosine is subtracted because y grows downwards: angle 90 at radius 10 gives (10, 0) from
  // the centre.
  return {x + radius * std::sin(angle * kDegree), y - radius * std::cos(angle * kDegree)};
}

QPainterPath outline(const char* data) {
  std::istringstream in(data);
  // Keeps the point as decimal separator whatever the global locale is.
  in.imbue(std::locale::classic());
  QPainterPath path;
  // A letter is needed before every set of numbers: in "L1 2 3 4" the 3 is taken for a command and
  // rejected.
  for (char command = 0; in >> command;) {
    switch (command) {
      case 'M':
        path.moveTo(read_point(in));
        break;
      case 'L':
        path.lineTo(read_point(in));
        break;
      case 'H':
        path.lineTo(read_number(in), path.currentPosition().y());
        break;
      case 'V':
        path.lineTo(path.currentPosition().x(), read_number(in));
        break;
      case 'Q':
      case 'C':
        read_curve(in, command == 'C', path);
        break;
      case 'Z':
        path.closeSubpath();
        break;
      default:
        in.setstate(std::ios::failbit);
    }
    // Checked inside the loop, since reaching the end of good data also fails the stream, but in
    // the loop's condition. After a warning the loop ends and the path built so far is returned.
    if (in.fail()) qWarning("Malformed outline: %s", data);
  }
  return path;
}

QPainterPath polygon(std::initializer_list<QPointF> corners) {
  return loop(static_cast<int>(corners.size()), [&](int i) { return corners.begin()[i]; });
}

QPainterPath circle(double x, double y, double radius) {
  QPainterPath path;
  path.addEllipse({x, y}, radius, radius);
  return path;
}

QPainterPath rounded(double x, double y, double width, double height, double radius) {
  QPainterPath path;
  path.addRoundedRect(x, y, width, height, radius, radius);
  return path;
}

QPainterPath regular(double x, double y, double radius, int sides, double turn) {
  return loop(sides, [=](int i) { return polar(x, y, radius, turn + 360.0 * i / sides); });
}

QPainterPath star(double x, double y, double radius, int points, double waist) {
  // Tips and notches alternate: five points make ten corners, 36 degrees apart.
  return loop(2 * points, [=](int i) { return polar(x, y, i % 2 == 0 ? radius : radius * waist, 180.0 * i / points); });
}

QPainterPath rosette(double x, double y, double radius, int lobes, double depth, double turn) {
  // A corner every 2 degrees. With 6 lobes, corner 30 lies at 60 degrees, where the cosine is back
  // at 1, a crest. The turn is left out of the cosine, so it rotates the shape whole.
  return loop(
      180, [=](int i) { return polar(x, y, radius * (1 + depth * std::cos(2 * i * lobes * kDegree)), 2 * i + turn); });
}

QPainterPath swell(double y, double height, double wavelength, double phase) {
  // Starts and ends beyond the canvas, at x -2 and 102 and y 104, so that the closing edges stay
  // out of sight.
  QPainterPath path({-2, 104});
  for (int x = -2; x <= 102; ++x) path.lineTo(x, y + height * std::sin((360 * x / wavelength + phase) * kDegree));
  path.lineTo(102, 104);
  path.closeSubpath();
  return path;
}

}  // namespace frontend::art
