/*
 * Answers the engine's questions about the device from the system's locale, clock and primary
 * screen, and hands links, log lines and quitting to Qt.
 */
#include "frontend/platform/desktop.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

namespace frontend {
namespace {

// With the threshold at warnings, the debug lines that log() writes stay silent until a logging
// rule turns them on.
Q_LOGGING_CATEGORY(game_log, "tunecrest", QtWarningMsg)

}  // namespace

engine::NumberLocale DesktopDevice::number_locale() const {
  const QLocale locale = QLocale::system();
  return {locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString()};
}

std::string DesktopDevice::date_and_time() const {
  return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString();
}

int DesktopDevice::screen_height() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Qt gives the size in device-independent pixels, so 1080 at a ratio of 1.5 becomes 1620
  // physical ones.
  return screen != nullptr ? qRound(screen->size().height() * screen->devicePixelRatio()) : 0;
}

void DesktopDevice::open_link(const std::string& address) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void DesktopDevice::log(std::string_view line) { qCDebug(game_log).noquote() << QString::fromUtf8(line); }

// This only asks the event loop to end, so the caller's code still runs on.
void DesktopDevice::quit() { QCoreApplication::exit(0); }

std::filesystem::path default_data_folder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

}  // namespace frontend
