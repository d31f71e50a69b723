#pragma once

#include <string>

#include "engine/color.h"
#include "label_core/records/basics.h"

namespace label {

struct CEO {
  CEO() = default;
  CEO(int n_negotiate, int n_marketing, int n_managment);

  std::string name = "John Doe";
  int star = 1;
  int negotiate = 0;
  int marketing = 0;
  int managment = 0;  // shown as production
  int record = 0;
  int video = 0;

  template <class A>
  void serialize(A& a) {
    a(name, star, negotiate, marketing, managment, record, video);
  }
};

// The values of Employeer::type.
enum SpecialistKind : int {
  kNoSpecialist = 0,
  kFinancesSpecialist,
  kMarketingSpecialist,
  kManagementSpecialist,
  kRecordSpecialist,
  kVideoSpecialist,
};

// A specialist. A slot of the label holds its own copy of the hired candidate, and only that copy is trained.
struct Employeer {
  Employeer() = default;
  explicit Employeer(int kind) : type(kind), level(1) {}

  int type = kNoSpecialist;
  int level = 0;
  bool selected = false;  // hired

  [[nodiscard]] engine::Color TypeToColor() const;
  [[nodiscard]] std::string TypeToString() const;
  [[nodiscard]] std::string NameToString() const;
  // The bonus that this kind gives at a level from 1 to 5.
  [[nodiscard]] std::string SkillReturn(int at_level) const;

  template <class A>
  void serialize(A& a) {
    a(type, level, selected);
  }
};

// A director of music videos. The default value stands for nobody.
struct Director {
  Director() = default;
  // Each skill is drawn from 1 to below its limit.
  Director(engine::Random& random, std::string name2, int skill1q, int skill21q, Money cost2);

  bool use = false;
  std::string name;
  int skill1 = 1;
  int skill2 = 1;
  Money cost = 0;

  template <class A>
  void serialize(A& a) {
    a(use, name, skill1, skill2, cost);
  }
};

// An executive producer on offer in the album wizard.
struct ExecutiveDirector {
  std::string name;
  int skill = 0;
  Money cost = 0;
};

}  // namespace label
