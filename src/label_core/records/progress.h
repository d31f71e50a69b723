#pragma once

#include <string>

#include "engine/links.h"
#include "label_core/records/basics.h"

namespace label {

// The current dynamic goal.
struct Goal {
  std::string name;
  int type = 0;             // 0 none
  int time = -1;            // months left
  bool nowezadanie = true;  // new: the player has not opened it yet
  VideoPtr video;           // set by a views goal: the video being made, which may still be a placeholder
  bool completed = false;
  Count ilosc = 0;  // the target
  PlytaPtr plyta;   // set by a sales goal

  template <class A>
  void serialize(A& a) {
    a(name, type, time, nowezadanie, engine::optional_placeholder(video), completed, ilosc,
      engine::optional_link(plyta));
  }
};

enum LevelTaskType : int {
  kNoTask = -1,
  kTaskCopiesSold = 0,
  kTaskReputation,
  kTaskCash,
  kTaskSubscribers,
  kTaskGold,
  kTaskPlatinum,
  kTaskMultiPlatinum,
  kTaskStreamScore,
  kTaskTourScore,
  kTaskAuctionScore,
  kTaskAmerica = 11,
  kTaskEurope,
  kTaskAsia,
  kTaskAfrica,
  kTaskAustralia,
};

// One of the tasks that lead to the next label level.
struct TaskLevel {
  constexpr TaskLevel() = default;
  constexpr TaskLevel(int n_type, Count n_amount) : use(true), type(n_type), amount(n_amount) {}

  bool use = false;
  int type = kNoTask;
  Count amount = -1;
  bool ready = false;

  template <class A>
  void serialize(A& a) {
    a(use, type, amount, ready);
  }
};

// A career task.
struct Zadanie {
  std::string name;
  int maks = 0;  // the target
  int typ = 0;
  int id = 0;
  int current = 0;

  template <class A>
  void serialize(A& a) {
    a(name, maks, typ, id, current);
  }
};

// The achievements that the rules and screens reach by position. The list has one more entry, which is never won or
// shown.
inline constexpr int kAchievementCount = 40;

struct Achievements {
  bool Ready = false;  // earned
  bool Collected = false;
  int Round = 0;
  std::string name;

  template <class A>
  void serialize(A& a) {
    a(Ready, Collected, Round, name);
  }
};

// A legendary album whose rights come up for auction.
struct Legend {
  std::string artist;
  std::string name;
  int id = 0;
  int background = 0;
  Money price = 0;
  std::string desc;
  Count sold = 0;
  int rep = 0;
  std::string release;

  template <class A>
  void serialize(A& a) {
    a(artist, name, id, background, price, desc, sold, rep, release);
  }
};

// An item of the collectors' auctions.
struct AuctionClass {
  std::string name;
  std::string artist;
  std::string desc;
  int level = 0;
  bool used = false;

  template <class A>
  void serialize(A& a) {
    a(name, artist, desc, level, used);
  }
};

}  // namespace label
