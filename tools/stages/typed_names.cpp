/*
 * Runs an existing stage and then overwrites names in the game it made with long or awkward
 * strings. The base stage has to run first, because the albums, teams and other objects renamed
 * here come from it.
 */
#include <string>

#include "engine/strings.h"
#include "engine/widgets.h"
#include "stages/stage.h"

// The names that are hardest to show, as the name fields keep them: the widest letters, emoji, markup, a text from
// the right and stacked accents, each as long as a field takes.
namespace stages {
namespace {

// Applies the field's own limit, so callers can pass more text than fits without knowing that
// limit.
std::string typed(const std::string& text) { return engine::typed_name(text, engine::InputField::kMaxCharacters); }

// Appends whole pieces, so a character of several bytes stays intact: "Ж" 40 times is 40 letters
// in 80 bytes of UTF-8. Zero or fewer times gives an empty string.
std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int time = 0; time < times; ++time) text += piece;
  return text;
}

// Every letter under fifty accents, of which a field keeps the first few.
std::string stacked(std::string_view letters) {
  std::string text;
  // Each letter gets 25 pairs of marks, so the 11 characters of "Zalgo Stars" carry 550 marks
  // before typed shortens the text. The loop goes byte by byte, so letters must be ASCII: marks
  // would split a longer character.
  for (const char letter : letters) text += letter + repeated("\u0336\u0489", 25);
  return typed(text);
}

// Mixes a tag, an entity, two styles of format placeholder and right-to-left letters, so text that
// gets interpreted instead of shown as typed stands out.
const std::string kMarkup = typed("<b>x</b> &amp; %1 %s {0} \u05E9\u05DC\u05D5\u05DD");

const Stage kTypedLabel("typed-names", app::GameKind::kLabel,
                        "a busy label whose typed names are the widest, emoji, markup and stacked accents",
                        [](app::Program& program) {
                          prepare("busy-label", program);
                          label::QV_GameManager& state = program.label.state;
                          state.wytwornia.name = typed(repeated("W", 40));
                          // The studio's name is held in two places, and both get the same value.
                          state.wytwornia.studioname = state.studio_1->name = typed(repeated("Ж", 40));
                          state.ceo.name = kMarkup;
                          const label::PlytaPtr album = state.PLYTY_MOJE_WYDANE.nth(0);
                          album->wykonawca->name = stacked("Zalgo Stars");
                          album->producent->name = typed(repeated("🎸", 40));
                          // Each track carries its own copy of the artist's name, so renaming the
                          // artist alone would leave the old name on the tracks.
                          for (const auto& track : album->tracklist) track->Artist_name = album->wykonawca->name;
                          program.scenes.load("MainScene");
                        });

const Stage kTypedRankedLabel("typed-names-ranked", app::GameKind::kLabel,
                              "the ranked label with the widest name that a field keeps", [](app::Program& program) {
                                prepare("ranked-label", program);
                                program.label.state.wytwornia.name = typed(repeated("W", 40));
                                program.label.state.PLYTY_MOJE_WYDANE.nth(0)->name = kMarkup;
                              });

const Stage kTypedCompany("typed-names-company", app::GameKind::kCompany,
                          "the grown company whose typed names are the widest, emoji, markup and stacked accents",
                          [](app::Program& program) {
                            // The lines below count on this stage for at least two teams, a brand,
                            // a published game and an entry in my_games.
                            prepare("grown-company", program);
                            company::GameManager& state = program.company.state;
                            state.my_company().name = typed(repeated("Ж", 40));
                            state.my_teams.nth(0)->name = typed(repeated("🎮", 40));
                            // Set directly, without typed, so the name is exactly three spaces
                            // whatever typed_name does with blanks.
                            state.my_teams.nth(1)->name = "   ";
                            state.my_brands.nth(0)->name = stacked("Zalgo Marka");
                            state.my_games_publish.nth(0)->name = kMarkup;
                            state.my_games.nth(0)->name = typed(repeated("W", 40));
                          });

}  // namespace
}  // namespace stages
