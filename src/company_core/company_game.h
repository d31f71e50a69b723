#pragma once

#include <string>

#include "common/game_context.h"
#include "company_core/records/game_manager.h"
#include "company_core/requests.h"

namespace company {

// The running company game, which every controller and rule receives by reference.
struct CompanyGame : common::GameContext {
  using GameContext::GameContext;

  GameManager state{.id = kFirstIdOfProcess};
  Table<Kampania> kampanie;  // the start scene's campaigns; never saved
  Requests requests;

  // "1,250,000", and the same with the currency: "1,250,000 $".
  std::string money_conversion(Money value) const { return numbers.plain(value); }
  std::string amount(Money value, std::string_view gap = " ") const;
  // How much of a project is done: "37.5%".
  std::string ukonczono(const Game& project) const;

  // A record at a random position of a table that is not empty.
  template <class Record>
  std::shared_ptr<Record> draw_from(const Table<Record>& table) {
    return table.nth(random().below(0, table.size()));
  }
};

}  // namespace company
