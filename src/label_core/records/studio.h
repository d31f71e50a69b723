#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/employers.h"
#include "engine/links.h"
#include "label_core/records/basics.h"

namespace label {

// A mixer, a pair of monitors or a microphone.
struct Device {
  std::string name;
  int id = 0;
  int star = 0;
  int spec = 0;
  Money price = 0;
  bool selected = false;

  template <class A>
  void serialize(A& a) {
    a(name, id, star, spec, price, selected);
  }
};

struct Studio {
  bool open = false;   // free for a new album
  bool exist = false;  // has a sound engineer
  bool exist_mikser = false;
  std::int16_t acustic = 1;  // acoustics, 1 to 10
  DevicePtr mikser;          // mixer
  bool exist_monitor = false;
  DevicePtr monitor;
  bool exist_mikrofon = false;
  DevicePtr mikrofon;      // microphone
  EngineerPtr realizator;  // sound engineer
  std::string name = "Studio1";
  int DAW_SELECTED = 1;
  int DAW_STAR = 1;
  int numer = 0;            // 1 to 3
  int acustic_zbieraj = 0;  // acoustics counter
  int typ = kRap;           // MusicGenre
  std::array<int, kGenreCount> TypeQuality{1, 1, 1, 1, 1, 1};

  // The studio's quality for a genre code, 1 to 6.
  [[nodiscard]] int& quality_for(int genre) { return TypeQuality.at(static_cast<std::size_t>(genre - 1)); }
  [[nodiscard]] int quality_for(int genre) const { return TypeQuality.at(static_cast<std::size_t>(genre - 1)); }

  template <class A>
  void serialize(A& a) {
    a(open, exist, exist_mikser, acustic, engine::link_if(exist_mikser, mikser), exist_monitor,
      engine::link_if(exist_monitor, monitor), exist_mikrofon, engine::link_if(exist_mikrofon, mikrofon),
      engine::link_if(exist, realizator), name, DAW_SELECTED, DAW_STAR, numer, acustic_zbieraj, typ, TypeQuality);
  }
};

struct Building {
  bool use = false;
  std::string name;
  std::string desc;
  std::string desc1;
  int skill1 = 1;
  int skill2 = 1;
  Money cost = 0;

  template <class A>
  void serialize(A& a) {
    a(use, name, desc, desc1, skill1, skill2, cost);
  }
};

}  // namespace label
