/*
 * Plays the label's bank, branches and headquarters through the screens, and compares the texts
 * and the cash with exact sums. Months pass through end_month, and messages wait in an inbox that
 * must be closed before the next one. Bank offers are drawn at random, so the tests script the
 * draw.
 */
#include <gtest/gtest.h>

#include "driver/player.h"

namespace {

class LabelEconomy : public ::testing::Test {
 protected:
  // A base game whose player has seen the hints.
  void start(const std::string& stage) {
    player.stage(stage);
    label().FirstTimeGoldenTime = label().FirstTimeBoxOffice = true;
  }

  void end_month() { player.play("tap \"NEXT ROUND\" \n wait 3.5"); }

  void close_inbox() {
    if (player.sees("INBOX")) player.play("tap \"CLOSE\" \n wait 0.5");
  }

  void play_months(int count) {
    for (int month = 0; month < count; ++month) {
      // Closed before each month rather than after it, so the last month's messages stay open for
      // the test to read.
      close_inbox();
      end_month();
    }
  }

  void open_bank_at_offer(int position) {
    player.tap("\"BANK\"");
    // Must come before the tap, which uses up the scripted draw.
    player.services().random.script({position});
    player.tap("\"NEXT OFFER\"");
  }

  label::Wytwornia& label() { return player.label().label(); }

  driver::Player player;
};

TEST_F(LabelEconomy, LoanIsTakenRefusedAndRepaid) {
  start("new-label");
  open_bank_at_offer(6);
  player.play(R"-(
    expect "Creditworthiness: $2M"
    expect "No active loans"
    expect "BNP Paribas($5M , 8% )"
    expect "Monthly Rate: $937.5k"
    tap "TAKE LOAN"
    expect "BNP Paribas (+5M$)"
    expect "Total: 5M$          Total per round: 937.5k$"
    tap "TAKE LOAN"
    expect "Rejection ( low creditworthiness )"
    escape
  )-");
  EXPECT_EQ(label().cash, 7'000'000);

  play_months(6);
  player.expect("$5M has been fully repaid for BNP Paribas");
  // Six rates of 937,500 make 5,625,000, and 7,000,000 less that leaves 1,375,000; nothing else
  // may have moved the cash.
  EXPECT_EQ(label().cash, 1'375'000);
}

TEST_F(LabelEconomy, DepositIsWithdrawnUpToTheCeiling) {
  start("new-label");
  // The first withdrawal brings the cash to 1.5 billion and the deposit from 700M to 200M. The
  // second is refused although money is left in the bank.
  label().cash = 1'000'000'000;
  player.label().state.DepositInBank = 700'000'000;
  player.play(R"-(
    tap "BANK"
    tap "WITHDRAW"
    expect "+$500M"
    expect "DEPOSIT: 200M"
    tap "WITHDRAW"
    expect "You have the maximum amount of cash."
  )-");
}

TEST_F(LabelEconomy, TwoBranchesBringGoldenTime) {
  start("new-label");
  player.play(R"-(
    tap "WORLDWIDE"
    wait 2
    tap rows[0].improve
    expect "-$1000000"
    expect "Changes..."
    tap rows[1].improve
    expect "You do not have enough money!"
    escape
    wait 0.6
  )-");
  // The first branch left too little cash for the second, so a loan has to pay for it.
  open_bank_at_offer(0);
  player.play(R"-(
    tap "TAKE LOAN"
    escape
    tap "WORLDWIDE"
    wait 2
    tap rows[1].improve
    wait 1.1
    tap ExitGoldenTimeMessage
    wait 0.8
    escape
    wait 0.6
    expect "ROUND: 1     (8)"
  )-");

  end_month();
  player.play(R"-(
    expect "New branch open!"
    expect "1   /   2"
    tap next_message
    expect "EUROPE has a new branch in "
  )-");
  close_inbox();
  player.expect("REPUTATION: 2");

  // One month has ended already, so seven more lead from round 1 to round 9, when the eight rounds
  // of golden time are over.
  play_months(7);
  close_inbox();
  player.play(R"-(
    expect "ROUND: 9"
    tap ShowGoldenTimeInfo
    wait 1.1
    expect "0 / 20"
  )-");
}

TEST_F(LabelEconomy, NewHeadquartersPaysForASpecialist) {
  start("management");
  player.play(R"-(
    tap "STUDIO"
    tap "MANAGEMENT"
    tap "EXPAND"
    wait 0.6
    doubletap "IMPROVE($2M)"
    wait 0.4
    expect "5 ROUNDS LEFT"
  )-");
  EXPECT_EQ(label().cash, 0);

  play_months(5);
  player.expect("The new headquarter is now available.");
  close_inbox();
  // The cost shows only while the month is passing, so the script looks after 1.5 seconds and then
  // waits out the rest of the 3.5 that end_month takes.
  player.play(R"-(
    expect "EMPLOYEE POINTS: 2"
    tap "NEXT ROUND"
    wait 1.5
    expect " - $40,000"
    wait 2
  )-");
  close_inbox();
  player.play(R"-(
    tap "HIRE"
    wait 1
    doubletap candidates[0].Select
    wait 0.4
    expect "EMPLOYEE POINTS: 1"
    tap "FINANCES SPECIALIST"
    tap "IMPROVE"
  )-");
  // Taken from the game's own texts, so the test does not repeat their wording.
  const auto& quotes = player.services().texts.lines("ManagmentQuotes");
  player.expect(quotes[0] + "\n\n" + quotes[1]);
  player.play("escape \n escape \n absent \"EMPLOYEE POINTS\"");
  EXPECT_EQ(label().FinancesEmployerLevel(), 2);
}

}  // namespace
