/*
 * Takes entries for the yearly awards and decides the ceremonies. submit_album charges the fee,
 * flags the album and stores it as PlytaAward; WinAwards then builds one ranked list per award
 * from game.nominees plus that album, reshapes two of the lists and settles all four. Reshaping
 * must precede settling, because only the first four places count. Golden points, copies and
 * messages take effect at once, while the score is only handed back in the Ceremony.
 */
#include "albums/rules/awards.h"

#include "albums/rules/album_facts.h"
#include "albums/rules/ranking.h"

namespace label {
namespace {

constexpr int kRunnerUpScore = 15;

// Indexed by Award, so the entries must stay in the order of the enum. `submitted` names the album
// flag that belongs to the award.
constexpr std::array<AwardTerms, kAwardCount> kTerms{{
    {.name = "Independent Music Awards",
     .submitted = &Plyta::award1,
     .fee_per_level = 200'000,
     .golden_points = 20,
     .extra_copies = 400'000,
     .months_of_sale = 10,
     .score = 125,
     .trophy = "Independent Music Award\n",
     .header = "Congratulations! Your album won: Independent Music Award",
     .message = "Your album won Independent Music Award. Album sales will be greatly increased!"},
    {.name = "World Music Award",
     .submitted = &Plyta::award2,
     .fee_per_level = 250'000,
     .golden_points = 25,
     .extra_copies = 500'000,
     .months_of_sale = 12,
     .score = 125,
     .trophy = "World Music Award\n",
     .header = "Congratulations! Your album won: World Music Award",
     .message = "Your album won World Music Award. Album sales will be greatly increased!"},
    {.name = "American Music Award",
     .submitted = &Plyta::award3,
     .fee_per_level = 280'000,
     .golden_points = 30,
     .extra_copies = 500'000,
     .months_of_sale = 12,
     .score = 150,
     .trophy = "American Music Award\n",
     .header = "Congratulations! Your album won: American Music Award",
     .message = "Your album won American Music Award. Album sales will be greatly increased!"},
    {.name = "Grammy",
     .submitted = &Plyta::award4,
     .fee_per_level = 800'000,
     .golden_points = 50,
     .extra_copies = 900'000,
     .months_of_sale = 12,
     .score = 175,
     .trophy = "Grammy Music Award\n",
     .header = "Congratulations! Your album won: Grammy",
     .message = "Your album won grammy award. Album sales will be greatly increased!"},
}};

// The label's entry comes last, so it loses every tie.
Nominees nominate(LabelGame& game, Award award) {
  // This is a copy, so one award can drop or re-rate nominees without changing the list that the
  // other awards start from.
  Nominees nominees = game.nominees;
  // PlytaAward is dereferenced even when nothing was submitted, so it has to point to some album;
  // WinAwards puts a placeholder there after each ceremony.
  if (const PlytaPtr& album = game.state.PlytaAward; (*album).*award_terms(award).submitted) {
    PlytaCreateAward& own = nominees.emplace_back(game.random(), album_heading(*album), album->sprzedanych);
    own.quality = album->quality;
    own.MyCD = true;
    own.plyta = album;
  }
  // The world award goes by copies sold, the other three by quality.
  rank_by(nominees, [award](const PlytaCreateAward& each) { return award == kWorld ? each.sold : each.quality; });
  return nominees;
}

// Keeps the removals from shrinking a list below the four places shown.
bool can_spare_one(const Nominees& nominees) { return nominees.size() > kNomineesShown; }

// The eight best competitors are too big for this award, and the rest are rated anew.
void judge_independent(Nominees& nominees, engine::Random& random) {
  for (int removed = 0; removed < 8 && can_spare_one(nominees); ++removed) {
    // The list is ranked, so the first entry that is not the label's is the best competitor left.
    // At most one entry is the label's, so a list longer than four still holds a competitor to
    // find. With ten nominees the loop stops after six removals.
    nominees.erase(std::ranges::find(nominees, false, &PlytaCreateAward::MyCD));
  }
  for (PlytaCreateAward& nominee : nominees) {
    // The label's album keeps its real quality, so with 58 or more it beats every re-rated
    // competitor.
    if (!nominee.MyCD) nominee.quality = random.between(35, 57);
  }
  rank_by(nominees, &PlytaCreateAward::quality);
}

// The favourite drops out, and two more from near the top.
void judge_american(Nominees& nominees, engine::Random& random) {
  if (can_spare_one(nominees)) nominees.erase(nominees.begin());
  for (const int places : {3, 2}) {
    // Picks among the first three places, then among the first two of what remains. The label's
    // own album is not exempt from these removals.
    if (can_spare_one(nominees)) nominees.erase(nominees.begin() + random.below(0, places));
  }
}

void reward(LabelGame& game, Plyta& album, const AwardTerms& terms) {
  game.label().GoldTimeCurrent += terms.golden_points;
  game.post(std::string(terms.header), std::string(terms.message));
  // Copies add up over several wins, whereas the months of sale and the popularity are overwritten
  // by each one.
  album.Do_sprzedania += terms.extra_copies;
  album.TO_END_SALE = terms.months_of_sale;
  album.popularity = 99;
  album.awards_list += terms.trophy;
}

void settle(LabelGame& game, Ceremony& ceremony, Award award) {
  const auto shown = first_places(ceremony.nominees.at(award), kNomineesShown);
  const auto own = std::ranges::find(shown, true, &PlytaCreateAward::MyCD);
  if (own == shown.end()) return;
  // Second to fourth place earns 15 points. An album further down is not among the shown places
  // and has already returned.
  if (own != shown.begin()) {
    ceremony.ScorePlus += kRunnerUpScore;
    return;
  }
  // `plyta` is set here because nominate fills it for the entry it marks as MyCD.
  reward(game, *own->plyta, award_terms(award));
  ceremony.won = true;
  ceremony.ScorePlus += award_terms(award).score;
}

}  // namespace

const AwardTerms& award_terms(Award award) { return kTerms.at(award); }

// At level 3 a Grammy entry costs 3 * 800,000 = 2,400,000.
Money award_fee(const LabelGame& game, Award award) { return game.label().level * award_terms(award).fee_per_level; }

std::optional<std::string> submission_refusal(const LabelGame& game, const Plyta& album) {
  // An album released in round 100 is accepted up to round 112 and refused from round 113 on.
  if (game.state.tura - album.release_date >= 13) {
    return "Only the album released in the last 12 rounds can be submitted for the awards.";
  }
  // The same album may enter several awards, so only a different id is refused.
  if (const Plyta& submitted = *game.state.PlytaAward; submitted.sprzedanych != 0 && submitted.id != album.id) {
    return "Only one album can be submitted in one year.\nThis year you have submitted: \n" + album_heading(submitted);
  }
  return std::nullopt;
}

std::optional<std::string_view> entry_refusal(const Plyta& album, Award award) {
  if (album.*award_terms(award).submitted) return "Album submitted";
  if (award == kIndependent && album.quality >= 60) {
    return "For this award can be submitted only albums with quality less than 60";
  }
  return std::nullopt;
}

// Neither submission_refusal nor entry_refusal is consulted here, so the caller has to ask them
// first.
bool submit_album(LabelGame& game, const PlytaPtr& album, Award award) {
  const Money price = award_fee(game, award);
  if (game.label().cash <= price) return false;
  game.label().cash -= price;
  game.cash_changed();
  album->othercost += price;
  (*album).*award_terms(award).submitted = true;
  game.state.PlytaAward = album;
  return true;
}

Ceremony WinAwards(LabelGame& game) {
  // Selling well nominates only competitors; the label has to submit.
  std::erase_if(game.nominees, std::mem_fn(&PlytaCreateAward::MyCD));

  Ceremony ceremony;
  for (const Award award : {kIndependent, kWorld, kAmerican, kGrammy}) {
    ceremony.nominees.at(award) = nominate(game, award);
  }
  judge_independent(ceremony.nominees[kIndependent], game.random());
  judge_american(ceremony.nominees[kAmerican], game.random());
  // The last win decides the months of sale.
  for (const Award award : {kGrammy, kAmerican, kWorld, kIndependent}) settle(game, ceremony, award);

  // Without this the same album would be nominated again next year and would keep blocking others.
  // Its own award flags stay set, so entry_refusal still turns it away from awards it has entered.
  game.state.PlytaAward = placeholder_album();
  return ceremony;
}

}  // namespace label
