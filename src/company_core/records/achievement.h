#pragma once

#include <string>

namespace company {

inline constexpr int kAchievementCount = 18;

struct Achivment {
  std::string name;  // gains the year when it is unlocked
  bool finish = false;

  template <class A>
  void serialize(A& a) {
    a(name, finish);
  }
};

}  // namespace company
