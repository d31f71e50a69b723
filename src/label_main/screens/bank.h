/*
 * Declares the bank screen, whose public handlers react to the player while the private methods
 * write the widgets. The full redraw happens only in update; handlers that need it ask through the
 * game's request flag.
 */
#pragma once

#include <string>
#include <vector>

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"
#include "label_main/rules/bank.h"

namespace label {

// The bank: one loan offer at a time, the running loans and the deposit.
class BankInfo final : public common::FadingController {
 public:
  BankInfo(LabelGame& game, MainPanels& panels);

  void BANK_ON();
  void BANK_OFF();
  void LoanChange();
  void LoanTake();
  void DepositTake();

  engine::Text zdolnosc{this, "zdolnosc"};  // creditworthiness
  engine::Slider credit_used{this, "credit_used"};
  engine::Text offer_sum{this, "offer_sum"};
  engine::Text LoanAmount{this, "LoanAmount"};
  engine::Text LoanPay{this, "LoanPay"};
  engine::Text LoanTerm{this, "LoanTerm"};
  engine::Text LoanList{this, "LoanList"};
  engine::Panel Deposit{this, "Deposit", engine::kHidden};
  engine::Text DepositText{this, "DepositText"};
  engine::Text CashPlus{this, "CashPlus", engine::kHidden};
  engine::Text showTextObj3{this, "showTextObj3", engine::kHidden};  // the message line
  engine::Widget RadialBank{this, "RadialBank"};

 private:
  void update() override;
  void zdolnoscpolicz();
  void list_running_loans();
  void setloan();
  void show_deposit();
  std::string amount(Money value) const;

  LabelGame& game_;
  MainPanels& panels_;
  // Built once and const, so a reference to an offer stays valid for as long as the screen exists.
  const std::vector<Loan> offers_ = MakeLoans();
  // Index into offers_. LoanTake takes whatever it points at, so it must match the offer that
  // setloan last wrote; LoanChange keeps the two together.
  int select_ = 0;
};

}  // namespace label
