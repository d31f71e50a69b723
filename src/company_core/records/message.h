#pragma once

#include <string>

#include "company_core/records/calendar.h"

namespace company {

// What a message is about, with what its references `i1` and `i2` carry.
enum MessageKind : int {
  kResearchMessage = 1,
  kFestivalMessage,    // festival position
  kAwardMessage,       // festival position, game
  kProductionMessage,  // game, team
  kBrandMessage,       // brand, its best game
  kLoanMessage,
  kSalesMessage,       // game
  kTestMessage,        // game, team
  kTeamMemberMessage,  // game, the member's skill
  kFinanceMessage,
  kSalesReportMessage,
  kBoxOfficeMessage,
  kLicenseMessage,  // brand, licence
  kPersonnelMessage,
  kProgrammingMessage,
  kGraphicsMessage,
  kMarketingMessage,
  kGenreLevelMessage,  // game
  kDesignMessage,
  kTestingLevelMessage,
  kBoardMessage,
  kDirectorMessage,  // the director
};

// An inbox entry; `GameManager::post` gives it its id and date.
struct Message {
  std::string name;  // header
  std::string logo;  // icon, under "message/"
  std::string message_text;
  int typ = 0;  // a `MessageKind`
  int i1 = 0;
  int i2 = 0;
  std::string info_1;
  int id = 0;
  int time = 0;  // round
  bool new_message = true;

  std::string date_to_view() const { return company::date_to_view(time); }

  template <class A>
  void serialize(A& a) {
    a(name, logo, message_text, typ, i1, i2, info_1, id, time, new_message);
  }
};

}  // namespace company
