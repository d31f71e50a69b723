#pragma once

#include <QQuickItem>

#include <optional>
#include <string>
#include <vector>

#include "driver/player.h"

// Names and finds the kit's controls in a laid-out window.
namespace driver {

struct Target {
  QQuickItem* item;
  QPointF point;  // where a press reaches it
};

// Empty for an item that is no control.
std::string kind_of(const QQuickItem& item);
std::string name_of(const QQuickItem& control);

std::vector<Control> usable_controls(QQuickItem& root);
std::vector<std::string> control_names(QQuickItem& root);

// Both scroll if need be, and take the first match in reading order. The second throws PlayError.
std::optional<Target> seek_control(QQuickItem& root, const std::string& wanted);
Target find_control(QQuickItem& root, const std::string& wanted);

QPointF point_for_value(QQuickItem& slider, double value);

}  // namespace driver
