#pragma once

#include <QQuickItem>

#include <set>
#include <string>
#include <vector>

#include "engine/controller.h"

// Reads a laid-out window as a player would, and looks for what a designer would object to.
namespace driver {

// The same as object.property(name). QObject looks the name up among all the properties of the class and those it
// derives from at every call, which over a window's items costs more than the rest of a search for a control; here each
// class's lookup is made once.
QVariant property_of(const QObject& object, const char* name);

// The drawn items from the topmost modal panel upwards.
std::vector<QQuickItem*> items_in_front(QQuickItem& root);

std::vector<std::string> texts_under(QQuickItem& item);
std::vector<std::string> readable_texts(QQuickItem& root);

std::vector<std::string> find_layout_faults(QQuickItem& root);

// Reads the words of every layout ahead, which the search for unused members would otherwise read as each shows.
void read_layouts();

// The members that neither the controller's layout nor a component of it names, unless they are marked as unbound.
std::set<std::string> find_unused_members(const engine::Controller& controller, bool company);

}  // namespace driver
