/*
 * Serves two separate kinds of help. TutorialManager looks at the request flags in each update and
 * shows or hides hint panels, noting on the label when the golden time and box office hints are
 * done with. Tutorial pages through a fixed table: NEXT and BACK go through turn_to, which clamps
 * the page, rewrites the widgets and lets check show the extras that belong to two of the pages.
 */
#include "label_main/screens/hints.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace label {
namespace {

struct HelpPage {
  std::string_view heading;
  std::string_view picture;
  std::string_view text;
};

// The order is tied to check, which tests bare indices: SPECIALITIES must stay at 6 and STARS at
// 9, so a page inserted before them means changing those numbers too. The page count, now 11,
// follows the table by itself.
constexpr std::array kHelpPages{
    HelpPage{"YOUR LABEL", "technology/managmentOffice",
             "Sign artists, release their albums and climb ten levels. LEVEL TASKS on the label tab tells you what "
             "the next level asks for."},
    HelpPage{"ROUNDS", "technology/in-progress",
             "A round is one month, and nothing happens until you press NEXT ROUND. Costs and instalments are paid "
             "every round, and income tax every twelfth."},
    HelpPage{"ARTISTS", "Artysci/1",
             "Every album needs a performer and a producer. Make your offers on the artists tab; the answers arrive "
             "when the round ends. Bigger stars will talk to a bigger label."},
    HelpPage{"A NEW ALBUM", "technology/cd",
             "Start one on the sales tab. Marketing and guests are paid up front, so keep enough cash for the months "
             "that the recording takes."},
    HelpPage{"POPULARITY", "Personal/2",
             "An album sells as long as people talk about it, and they talk less every round. Open the album and "
             "promote it to bring its popularity back."},
    HelpPage{"THE STUDIO", "technology/music-studio-clipart",
             "Each album names the software, the three devices and the sound engineer that it needs. The more of "
             "them your studio has, the better it is rated."},
    HelpPage{"SPECIALITIES", "Managers/1",
             "Devices and engineers carry one of these four badges. Match them to the badges of the album in "
             "production."},
    HelpPage{"VIDEOS AND TOURS", "special/2",
             "As the label grows you can shoot music videos, which feed your channel, and send an album's performer "
             "on tour. Your branches decide how well a continent pays."},
    HelpPage{"THE BANK", "technology/officce",
             "A loan bridges the months until a release, and a deposit keeps spare cash. The bank is on the label "
             "tab."},
    HelpPage{"STARS", "technology/artysta",
             "Artists, equipment and albums are all rated from one to ten stars. More stars cost more, and bring "
             "more."},
    HelpPage{"SAVING AND SCORES", "Awards/1",
             "Save from the menu button before you leave; the game saves by itself only now and then. The same menu "
             "sends your score to the rankings."},
};
constexpr int kPageCount = static_cast<int>(kHelpPages.size());

}  // namespace

TutorialManager::TutorialManager(LabelGame& game) : Controller("FeatureHints"), game_(game) {
  bind("ExitPopularity", &TutorialManager::ExitPopularity);
  bind("ExitVideoUnlock", &TutorialManager::ExitVideoUnlock);
}

void TutorialManager::update() {
  // Takes the requests and clears them in one go, so that each is acted on once. A create and a
  // destroy raised together leave the panel hidden, because the show comes first.
  const auto requests = std::exchange(game_.requests.TutorialManager, {});
  if (requests.GoldenTimeCreate) GoldenTime.show();
  if (requests.GoldenTimeDestroy) {
    // GoldenTimePopups reads this flag to stop asking for the hint's removal.
    game_.label().FirstTimeGoldenTime = true;
    GoldenTime.hide();
  }
  if (requests.BoxOfficeCreate) BoxOffice.show();
  if (requests.BoxOfficeExit) {
    game_.label().FirstTimeBoxOffice = true;
    BoxOffice.hide();
  }
  // These two have no closing request: their bound exit handlers hide them, and nothing is noted
  // on the label here.
  if (requests.PopularityCreate) PopularityMessage.show();
  if (requests.VideoUnlockCreate) UnlockVideoMessage.show();
}

Tutorial::Tutorial() : Controller("PagedHelp") {
  bind("NEXT", &Tutorial::NEXT);
  bind("BACK", &Tutorial::BACK);
  bind("PanelOFF", &Tutorial::PanelOFF);
  // Writes the first page now, so that open only has to show the panel.
  turn_to(0);
}

void Tutorial::turn_to(int page) {
  // Steps past either end stay there: BACK on page 0 asks for -1 and gets 0, NEXT on the last page
  // asks for 11 and gets 10. This keeps the lookup below within the table.
  i = std::clamp(page, 0, kPageCount - 1);
  const HelpPage& shown = kHelpPages.at(static_cast<std::size_t>(i));
  heading.set(shown.heading);
  picture.set(shown.picture);
  text.set(shown.text);
  position.set(fmt::format("{} / {}", i + 1, kPageCount));
  back.set_interactable(i > 0);
  next.set_interactable(i < kPageCount - 1);
  check();
}

void Tutorial::check() {
  // The text of page 6 speaks of "these four badges", so it needs the icons beside it.
  ikonki.set_shown(i == 6);
  star.set_shown(i == 9);
}

}  // namespace label
