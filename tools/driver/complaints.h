#pragma once

#include <QtGlobal>

#include <string>

namespace driver {

// Collects what Qt complains of while it lives (warnings and criticals, such as a layout that names a type the build
// lacks): a window that complained shows less than the game's. Qt's message handler is process-wide, so one lives at
// a time.
class Complaints {
 public:
  Complaints();
  ~Complaints();
  Complaints(const Complaints&) = delete;
  Complaints& operator=(const Complaints&) = delete;

  // What was complained of since the last call, each complaint once on a line of its own; empty if nothing was.
  static std::string take();

 private:
  QtMessageHandler previous_;
};

}  // namespace driver
