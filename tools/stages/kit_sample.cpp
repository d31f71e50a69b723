/*
 * Opens a scene of its own with the interface controls side by side, to try them by hand. A long
 * list fills its cells from the row number and the game's text library, and both the list and the
 * controls report what was done to them through one shared line of text, echo.
 */
#include <fmt/core.h>

#include "common/lists.h"
#include "stages/stage.h"

namespace stages {
namespace {

class SampleCell final : public common::DynamicHeightCell {
 public:
  // Keeps references, not copies, so the text library and the chosen text must outlive the cell.
  SampleCell(const engine::TextLibrary& texts, engine::Text& chosen) : texts_(texts), chosen_(chosen) {}

  // Everything shown is worked out from rowNumber, so a cell can be drawn again for another row.
  // The remainders keep the indexes in range: row 161 shows cover 1, title 161, star image 10 - 7
  // = 3 and place #162.
  void draw() override {
    cover.set("covers/background/", rowNumber % 160);
    title.set(texts_.line("titles", rowNumber % 9000));
    stars.set("star/", 10 - rowNumber % 11);
    place.set(fmt::format("#{}", rowNumber + 1));
  }
  void tap() override { chosen_.set("Chose " + place.get()); }

 private:
  const engine::TextLibrary& texts_;
  engine::Text& chosen_;
  engine::Image cover{this, "cover"};
  engine::Text title{this, "title"};
  engine::Image stars{this, "stars"};
  engine::Text place{this, "place"};
};

// Every control of the kit on one screen, with a list of 10,000 rows.
class KitSample final : public engine::Controller {
 public:
  explicit KitSample(const engine::TextLibrary& texts) : Controller("KitSample") {
    common::open_list<SampleCell>(rows, 10'000, 104, texts, echo);
    bind("open", [this] { dialog.show(); });
    bind("close", [this] { dialog.hide(); });
    // Starting values are set before the handlers below are attached, so they cannot write to
    // echo.
    budget.set(350'000);
    skill.set(8);
    logo.set("Loga/3");
    locked.set_interactable(false);
    budget.on_change = [this] { echo.set(fmt::format("Budget {}", budget.rounded())); };
    name.on_change = [this] { echo.set("Named " + name.get()); };
    tutorial.on_change = [this] { echo.set(tutorial.get() ? "Tutorial on" : "Tutorial off"); };
  }

 private:
  // Refreshes the count of cells made, which can be compared with the 10,000 rows of the list.
  void update() override { cells.set(fmt::format("{} cells", rows.cells_made())); }

  engine::ListView rows{this, "rows"};
  engine::Text echo{this, "echo"};
  engine::Image logo{this, "logo"};
  engine::Text cells{this, "cells"};
  engine::Slider budget{this, "budget", {0, 1'000'000'000, true}};
  engine::Dial skill{this, "skill", {0, 20, true}};
  engine::InputField name{this, "name"};
  engine::Toggle tutorial{this, "tutorial"};
  engine::Button locked{this, "locked"};
  engine::Panel dialog{this, "dialog", engine::kHidden};
};

const Stage kKit("kit", app::GameKind::kLabel, "every control of the kit", [](app::Program& program) {
  // The scene must be defined before it is loaded, as load knows it only by this name.
  program.scenes.define("Kit",
                        [&](engine::Scene& scene) { scene.add<KitSample>(scene.root(), program.label.texts()); });
  program.scenes.load("Kit");
});

}  // namespace
}  // namespace stages
