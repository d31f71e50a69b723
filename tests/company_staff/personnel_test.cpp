/*
 * Checks hiring, training, firing and the editing of teams. A person is one shared record that
 * moves between the tables of candidates, employees and directors, and is also pointed to from a
 * team slot, so each action has to keep the tables, the slot and the person's own free and team_id
 * in step. TeamDraft holds an edited copy of a team, which reaches the state when accept() is
 * called.
 */
#include "company_staff/rules/personnel.h"

#include <gmock/gmock.h>

#include <limits>

#include "company_staff/rules/team_draft.h"
#include "engine/archive.h"
#include "support/company_fixture.h"

namespace company {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Personnel = support::CompanyFixture;
using TeamEditing = support::CompanyFixture;

TEST_F(Personnel, ACandidateJoinsOnlyACompanyThatIsGoodEnoughForHim) {
  struct Case {
    int company_level, personel_level, skill, speed;
    bool hired;
  };
  for (const Case& each : {Case{1, 1, 2, 6, true}, Case{1, 1, 2, 7, false}, Case{3, 1, 3, 1, false},
                           Case{1, 9, 3, 9, true}, Case{1, 9, 4, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "skill " << each.skill << ", speed " << each.speed);
    state.company_level = each.company_level;
    state.personel_level = each.personel_level;
    // Fetched anew in each case, because a hired candidate has left the table.
    const auto person = state.free_employers.nth(0);
    person->skill = each.skill;
    person->speed = each.speed;

    // info_show does more than return a text: it decides and, if the person agrees, moves him from
    // the candidates to the employees. Calling it twice for one person is therefore not harmless.
    EXPECT_THAT(info_show(state, person), HasSubstr(each.hired ? "jest zachwycony" : "nie zaakceptował"));
    EXPECT_EQ(state.my_employers.contains(person->id), each.hired);
    EXPECT_NE(state.free_employers.contains(person->id), each.hired);
  }
}

TEST_F(Personnel, ADirectorNeedsAFreeSeatAndIntroducesHimself) {
  const Table<Employers> candidates = staff_of_job(state.free_employers, kDirector);
  const auto first = candidates.nth(0);
  // Skill 9 is far above what a new company can attract, yet the answer names the lack of a seat,
  // so the seat is checked first.
  first->skill = 9;
  EXPECT_THAT(info_show(state, first), HasSubstr("nie możesz zatrudnić nowego dyrektora"));

  state.maks_director = 1;
  // Lowered so that the candidate accepts. He takes the one seat, and the next director is refused
  // for want of another.
  first->skill = first->speed = 1;
  first->specjalnosc = kFinance;
  info_show(state, first);
  EXPECT_THAT(info_show(state, candidates.nth(1)), HasSubstr("nie możesz zatrudnić nowego dyrektora"));
  EXPECT_THAT(state.directors.snapshot(), ElementsAre(first));
  EXPECT_THAT(messages_of(kDirectorMessage).at(0)->message_text, HasSubstr("firmie. \n\nJako dyrektor finansowy"));
}

TEST_F(Personnel, TrainingRaisesOneAbilityUpToTenAndAlwaysTheSalary) {
  struct Case {
    int skill, speed, draw, new_skill, new_speed;
  };
  // Draw 1 raises skill, and 0 or 2 raises speed. If the drawn ability is already 10, the other
  // one rises instead, and with both at 10 the training still costs money and raises the salary.
  for (const Case& each : {Case{5, 5, 0, 5, 6}, Case{5, 5, 1, 6, 5}, Case{5, 5, 2, 5, 6}, Case{10, 9, 1, 10, 10},
                           Case{9, 10, 0, 10, 10}, Case{10, 10, 1, 10, 10}}) {
    Employers person(1, "Ada", each.skill, 1'004, each.speed, kProgrammer, 1);
    state.money = 5'000;
    state.other_cost = 0;
    random.script({each.draw});
    train(game, person);
    EXPECT_EQ(std::pair(person.skill, person.speed), std::pair(each.new_skill, each.new_speed));
    // A fifth of 1,004 is 200.8, and the new salary is cut to 1,204. The fee is three times the
    // old salary, 3,012, so it must be worked out before the raise.
    EXPECT_EQ(person.salary, 1'204);
    EXPECT_EQ(state.money, 1'988);
    EXPECT_EQ(state.other_cost, 3'012);
  }
}

TEST_F(Personnel, EndlessTrainingWrapsNeitherASalaryNorTheCostOfATeam) {
  const auto team = add_team();
  for (const std::size_t slot : {kProgrammerSlot, kDesignerSlot}) {
    // A raise from 2,000,000,000 would give 2,400,000,000, more than an int holds, so the salary
    // stops at the largest int. The two fees of 6,000,000,000 and the team's cost need the wider
    // Money.
    seat(*team, slot, add_employee(TeamDraft::job_of(slot), 10, 10, 2'000'000'000));
    train(game, *team->members.at(slot));
  }
  EXPECT_EQ(state.other_cost, 12'000'000'000);
  EXPECT_EQ(team->koszt(), Money{2} * std::numeric_limits<int>::max() + 40'000);
}

TEST_F(Personnel, FiringFreesOnlyThatPersonsSlotOrSeat) {
  const auto team = add_team();
  const auto staying = add_employee(kSpecialist);
  const auto leaving = add_employee(kSpecialist);
  seat(*team, kFirstSpecialistSlot, staying);
  seat(*team, kFirstSpecialistSlot + 1, leaving);

  // A director leaves the directors' table, while a specialist leaves the employees and his team
  // slot. The slot gets a placeholder named N/A instead of a null pointer, so code that reads
  // names from a team can go on doing so.
  fire(state, add_employee(kDirector));
  fire(state, leaving);
  EXPECT_TRUE(state.directors.empty());
  EXPECT_THAT(state.my_employers.snapshot(), ElementsAre(staying));
  EXPECT_EQ(team->members[kFirstSpecialistSlot], staying);
  EXPECT_EQ(team->members[kFirstSpecialistSlot + 1]->name, "N/A");
  EXPECT_EQ(state.free_employers.snapshot().back(), leaving);
  EXPECT_TRUE(leaving->free);
  EXPECT_EQ(leaving->team_id, 0);
}

TEST_F(TeamEditing, ASaveHoldsNothingOfAnEditUntilItIsAccepted) {
  const auto team = add_team();
  add_team("Drugi");
  const auto replaced = add_employee(kProgrammer);
  const auto newcomer = add_employee(kProgrammer);
  seat(*team, kProgrammerSlot, replaced);
  // Marks the team as busy, to check that accepting an edit does not set it free in the middle of
  // a project.
  team->free = false;
  const std::string before = engine::encode(state);

  TeamDraft draft(state, *team);
  draft.team.members[kProgrammerSlot] = newcomer;
  // Compares the whole encoded state, so a change to any saved field would show. EXPECT_EQ would
  // print both encodings in full on failure.
  EXPECT_TRUE(engine::encode(state) == before);

  draft.accept();
  EXPECT_EQ(std::pair(replaced->free, replaced->team_id), std::pair(true, 0));
  EXPECT_EQ(std::pair(newcomer->free, newcomer->team_id), std::pair(false, team->id));
  // Fetched again, because accept may put another object in the table. All three tables must then
  // hold that same object, or a later change would reach just one of them.
  const auto stored = state.my_teams.nth(0);
  EXPECT_EQ(stored->members[kProgrammerSlot], newcomer);
  EXPECT_FALSE(stored->free);
  EXPECT_EQ(state.teams.at(team->id), stored);
  EXPECT_EQ(state.my_company().Teams.at(team->id), stored);
}

TEST_F(TeamEditing, NobodyIsOfferedForTwoSlotsOrTwoTeams) {
  const auto team = add_team();
  const auto elsewhere = add_employee(kSpecialist);
  const auto member = add_employee(kSpecialist);
  const auto idle = add_employee(kSpecialist);
  seat(*add_team("Drugi"), kFirstSpecialistSlot, elsewhere);
  seat(*team, kFirstSpecialistSlot, member);

  TeamDraft draft(state, *team);
  EXPECT_TRUE(draft.candidates(kDesignerSlot).empty());
  // One specialist sits in the other team and one in this draft, so idle is the only one left.
  // Nobody is a designer, so that slot has no candidates.
  EXPECT_THAT(draft.candidates(kFirstSpecialistSlot + 1).snapshot(), ElementsAre(idle));
  EXPECT_THAT(state.my_employers.snapshot(), ElementsAre(idle, elsewhere, member));

  // The draft, not the state, decides who is taken: idle now has a slot in it, and member is free
  // to be offered again although the stored team still has him.
  draft.team.members[kFirstSpecialistSlot + 1] = idle;
  draft.delete_employer(kFirstSpecialistSlot);
  EXPECT_THAT(draft.candidates(kFirstSpecialistSlot + 2).snapshot(), ElementsAre(member));
}

}  // namespace
}  // namespace company
