/*
 * Declares the month report, whose figures come from a single stored summary. next_round replaces
 * that summary and redraws the whole report, while browse only moves an index over it and redraws
 * the game's part.
 */
#pragma once

#include "company_core/rules/round.h"
#include "company_core/screens/game_box.h"
#include "company_core/screens/research_progress.h"
#include "engine/controller.h"

namespace company {

// Plays a month and reports it. It is hidden between rounds.
class New_round final : public engine::Controller {
 public:
  explicit New_round(CompanyGame& game);

  void next_round();
  void exit_new_round_panel();

 private:
  void text_set();
  void cover_set();
  void show_buttons(bool shown);
  void browse(int step);
  void cover_publish_games();
  void cover_games_in_produce();
  void show_box(const Game& title);
  std::string money_line(const char* label, Money value) const;

  CompanyGame& game_;
  // Kept after next_round returns, because the cover buttons go on reading its games until another
  // month is played.
  RoundSummary month_;
  // A position in month_.games_on_sale, which has a meaning only while that list holds games; each
  // new month sets it back to 0.
  int select_cover = 0;

  engine::Text date_{this, "date"};
  engine::Text sold{this, "sold"};
  engine::Text income_from_sold{this, "income_from_sold"};
  engine::Text salary{this, "salary"};
  engine::Text fixed_costs{this, "fixed_costs"};
  engine::Text repayment_loan{this, "repayment_loan"};
  engine::Text other_costs{this, "other_costs"};
  engine::Text income{this, "income"};
  engine::Text costs{this, "costs"};
  engine::Text profit{this, "profit"};
  ResearchProgress research_{this, "research"};

  GameBox cover{this, "cover"};
  engine::Panel GameInfo_panel{this, "GameInfo_panel"};
  engine::Text GameInfo_text{this, "GameInfo_text"};
  engine::Text game_sold{this, "game_sold"};
  engine::Text game_income{this, "game_income"};
  engine::Text game_profit{this, "game_profit"};
  engine::Widget in_production{this, "in_production"};
  engine::Widget no_games{this, "no_games"};
  engine::Button next{this, "next"};
  engine::Button back{this, "back"};
};

}  // namespace company
