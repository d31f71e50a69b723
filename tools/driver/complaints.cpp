/*
 * Routes Qt's warnings and criticals into one string, which take() hands over and empties; other
 * messages go to stderr at once, and the destructor puts the earlier handler back.
 */
#include "driver/complaints.h"

#include <QString>

#include <iostream>
#include <utility>

namespace driver {
namespace {

// Static because Qt's handler is a plain function, with no object to write to.
std::string& collected() {
  static std::string lines;
  return lines;
}

void collect(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (message.startsWith("QStandardPaths")) return;  // about the machine, not the game
  const bool is_complaint = type == QtWarningMsg || type == QtCriticalMsg;
  if (!is_complaint) {
    std::cerr << message.toStdString() << '\n';
    return;
  }
  const std::string line = "\n  " + message.toStdString();
  if (collected().find(line) == std::string::npos) collected() += line;
}

}  // namespace

Complaints::Complaints() : previous_(qInstallMessageHandler(&collect)) { collected().clear(); }

Complaints::~Complaints() { qInstallMessageHandler(previous_); }

std::string Complaints::take() { return std::exchange(collected(), {}); }

}  // namespace driver
