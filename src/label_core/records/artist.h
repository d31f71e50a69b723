#pragma once

#include <string>

#include "label_core/records/basics.h"

namespace label {

// The values of Artist::wytwornia_id. Every state below zero counts as one of the label's artists.
enum ContractState : int {
  kFree = 0,
  kRefused = -1,   // free again at the month's end
  kAccepted = -2,  // signed at the month's end, when the fee is paid
  kSigned = -3,
};

// The values of Artist::spec.
enum Speciality : int { kSpecQuality = 1, kSpecVideoClips, kSpecFastProduction, kSpecAwards, kSpecLive };

// A performer or a producer.
struct Artist {
  std::string name;
  int id = 0;
  int CA = 0;                // star level, 1 to 10
  int PA = 0;                // potential star level
  int CM = 0;                // fans
  int wytwornia_id = kFree;  // ContractState
  int happy = 0;
  int To_End = 0;  // albums left on the contract
  Money price = 0;
  int awards = 0;
  int spec = 0;
  bool selected = false;
  bool producent = false;      // is a producer
  Count sprzedanych_plyt = 0;  // copies sold
  int typ = 0;                 // MusicGenre
  bool avaible = true;         // may take an offer this month
  bool avaible_newcd = true;   // may record a new album
  std::string born = "1950";
  std::string city;
  std::string album1;
  std::string album2;
  int popularity = 0;
  int record = 0;
  int video = 0;
  int live = 0;
  int awardSkill = 0;  // the one skill that may exceed 100
  int speed = 0;

  // Draws a number of fans that fits the star level.
  [[nodiscard]] int losuj_like(engine::Random& random) const;
  void draw_skills(engine::Random& random);
  [[nodiscard]] Speciality best_skill() const;

  template <class A>
  void serialize(A& a) {
    a(name, id, CA, PA, CM, wytwornia_id, happy, To_End, price, awards, spec, selected, producent, sprzedanych_plyt,
      typ, avaible, avaible_newcd, born, city, album1, album2, popularity, record, video, live, awardSkill, speed);
  }
};

}  // namespace label
