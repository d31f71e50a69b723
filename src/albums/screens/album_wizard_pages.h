/*
 * Declares page widgets that work on one AlbumPlan held elsewhere, through the reference in their
 * common base. The marketing, studio and extras pages take their starting values in reset(), to be
 * called once the plan is fresh. The cast and summary pages have only draw(), which shows the plan
 * as it stands. The order of the pages matters: the studio match needs a performer, and the
 * summary needs a forecast made beforehand.
 */
#pragma once

#include <vector>

#include "albums/rules/album_forecast.h"
#include "albums/screens/requirement_icons.h"
#include "label_core/screens/album_cover.h"

// The five pages of the new-album wizard. Each shows a part of the plan and writes the player's choices into it.
namespace label {

std::string wizard_amount(const LabelGame& game, Money amount);

// Holds references only, so the game and the plan must outlive the page. A page starts hidden and
// does not show itself; its owner decides which one is visible.
class AlbumWizardPage : public engine::Group {
 public:
  AlbumWizardPage(engine::Group* owner, std::string name, LabelGame& game, AlbumPlan& plan)
      : Group(owner, std::move(name), engine::kHidden), game_(game), plan_(plan) {}

 protected:
  LabelGame& game_;
  AlbumPlan& plan_;
};

class CastPage final : public AlbumWizardPage {
 public:
  using AlbumWizardPage::AlbumWizardPage;

  void draw();

  // One role of the cast. Its draw() takes a null artist as an unfilled role.
  struct Place : engine::Group {
    using Group::Group;

    void draw(const ArtistPtr& artist);

    engine::Text name{this, "name"};
    engine::Image star{this, "star"};
    engine::Image gatunek{this, "gatunek"};  // genre
    engine::Image spec{this, "spec"};
    engine::Panel top_star{this, "top_star"};
  };
  Place wykonawca{this, "wykonawca"};
  Place producent{this, "producent"};
  // Switched on and off by draw() alone, so draw() has to run after each change of the cast.
  engine::Button Pierwsze_Next_Button{this, "Pierwsze_Next_Button"};
};

class MarketingPage final : public AlbumWizardPage {
 public:
  MarketingPage(engine::Group* owner, std::string name, LabelGame& game, AlbumPlan& plan);

  // Takes the slider's upper limit from the label's cash at that moment and starts at half of it,
  // so it has to run anew for each plan.
  void reset();

  engine::Slider DrugieSliderMarketing{this, "DrugieSliderMarketing", {.whole_numbers = true}};
  engine::Text DrugieCashText{this, "DrugieCashText"};
  engine::Dial DrugieSliderZadowolenie{this, "DrugieSliderZadowolenie"};  // satisfaction

 private:
  void DRUGIE_SLIDERMARKETING_CHANGE();
  void set_zadowolenie();
};

class StudioMatchPage final : public AlbumWizardPage {
 public:
  StudioMatchPage(engine::Group* owner, std::string name, LabelGame& game, AlbumPlan& plan);

  void reset();
  // Needs the performer.
  void set_studio();

  RequirementIcons requirements{this, "requirements"};
  engine::Text studio_nazwa{this, "studio_nazwa"};               // the studio's name
  engine::Array<engine::Image> equipment{this, "equipment", 4};  // the software, then the devices
  engine::Image GenreImage{this, "GenreImage"};
  engine::Image GenreStar{this, "GenreStar"};
  engine::Toggle toogleadjust{this, "toogleadjust"};  // automatic equipment
};

class ExtrasPage final : public AlbumWizardPage {
 public:
  ExtrasPage(engine::Group* owner, std::string name, LabelGame& game, AlbumPlan& plan);

  // Has to run before change_director(), as its first call fills the director list.
  void reset();
  void change_director();

  engine::Text DirectorName{this, "DirectorName"};
  engine::Text DirectorSkill{this, "DirectorSkill"};
  engine::Text DirectorPRICE{this, "DirectorPRICE"};
  engine::Image DirectorSkillImage{this, "DirectorSkillImage"};
  engine::Slider GuestSlider{this, "GuestSlider", {.whole_numbers = true}};
  engine::Text GuestPrice{this, "GuestPrice"};
  engine::Image GuestStar{this, "GuestStar"};
  engine::Panel NoGuest{this, "NoGuest"};

 private:
  void SetDirector(std::size_t i);
  void guestsliderchange();

  std::vector<ExecutiveDirector> ExecutiveDirectors;  // the same for as long as the scene lives
};

class PlanSummaryPage final : public AlbumWizardPage {
 public:
  using AlbumWizardPage::AlbumWizardPage;

  // Expects the forecast for the current cast and passes it through PoliczAll() before showing its
  // values.
  void draw(ExpectedRating& expected);

  AlbumCover cover{this, "cover"};
  engine::Text RatingFinal{this, "RatingFinal"};
  engine::Dial SpeedFinal{this, "SpeedFinal"};
  engine::Dial MarketingFinal{this, "MarketingFinal"};
  engine::Text total_cost{this, "total_cost"};
  // Its visibility also tells patronate_set() whether there is a sponsor to write out.
  engine::Panel patron{this, "patron", engine::kHidden};
  engine::Text Patronage_name{this, "Patronage_name"};
  engine::Text Patronage_spec{this, "Patronage_spec"};
  engine::Image Patronage_logo{this, "Patronage_logo"};

 private:
  void sliderscolors(int rating);
  void patronate_set();
};

}  // namespace label
