#pragma once

#include <gtest/gtest.h>

#include <string>

#include "company_core/rules/new_game.h"
#include "company_core/rules/round.h"
#include "fakes/fake_platform.h"

namespace support {

// A seeded free game of the company "Alfa" on "Normalny" in its first month, with an empty data folder of its own.
class CompanyFixture : public ::testing::Test {
 protected:
  CompanyFixture() { company::start_free_game(game, {.company_name = "Alfa"}); }

  // Hires the first candidate for the job, free of charge and with these abilities.
  std::shared_ptr<company::Employers> add_employee(int job, int skill = 2, int speed = 4, int salary = 4'000) {
    const auto person =
        company::records_if(state.free_employers, [job](const auto& each) { return each.job == job; }).at(0);
    person->skill = skill;
    person->speed = speed;
    person->salary = salary;
    state.free_employers.remove(person->id);
    company::add(state.my_employers, person);
    if (job == company::kDirector) company::add(state.directors, person);
    return person;
  }

  // A team of vacant slots.
  std::shared_ptr<company::Teams> add_team(const std::string& name = "Rdzeń") {
    const auto team = state.make_team(name, "1");
    company::add(state.teams, team);
    company::add(state.my_teams, team);
    company::add(state.my_company().Teams, team);
    return team;
  }

  static void seat(company::Teams& team, std::size_t slot, const std::shared_ptr<company::Employers>& person) {
    team.members.at(slot) = person;
    person->free = false;
    person->team_id = team.id;
  }

  std::shared_ptr<company::Brand> add_brand(const std::string& name = "Orion", int quality = 1) {
    const auto brand = state.create(company::Brand{.name = name, .quality = quality, .type_game = 12, .my = true});
    company::add(state.my_brands, brand);
    company::add(state.my_company().Brand, brand);
    return brand;
  }

  // A PC game in production under the first brand, by the first team; both are made if there is none.
  std::shared_ptr<company::Game> add_project(int months = 6, const std::string& name = "Kometa") {
    const auto team = state.my_teams.empty() ? add_team() : state.my_teams.nth(0);
    const auto brand = state.my_brands.empty() ? add_brand() : state.my_brands.nth(0);
    const auto project = state.make_project({.name = name,
                                             .brand_id = brand->id,
                                             .team_id = team->id,
                                             .platforms_array = {company::kPc},
                                             .type_game = 12,
                                             .pegi = 1,
                                             .cover_background = "1",
                                             .time_to_publish = months});
    team->free = false;
    company::add(state.my_games, project);
    return project;
  }

  // The same, but already on sale.
  std::shared_ptr<company::Game> add_published_game(int quality = 100, const std::string& name = "Kometa") {
    const auto title = add_project(0, name);
    title->quality = quality;
    title->set_potential_sold(state);
    state.my_teams.at(title->team_id)->free = true;
    state.my_games.remove(title->id);
    state.release(title);
    company::add(state.my_games_publish, title);
    state.newest_game = title;
    return title;
  }

  // Returns the summary of the last of them.
  company::RoundSummary play_rounds(int rounds = 1) {
    company::RoundSummary summary;
    for (int played = 0; played < rounds; ++played) summary = company::next_round(game);
    return summary;
  }

  // Oldest first, whatever order the inbox stands in.
  std::vector<std::shared_ptr<company::Message>> messages_of(int kind) const {
    auto found = company::records_if(state.message, [kind](const auto& message) { return message.typ == kind; });
    company::sort_ascending(found, &company::Message::id);
    return found;
  }

  fakes::FakePlatform platform;
  engine::Random& random = platform.services.random;
  company::CompanyGame game{platform.services};
  company::GameManager& state = game.state;
};

}  // namespace support
