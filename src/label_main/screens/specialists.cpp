/*
 * Drives the pop-ups of a specialist's slot. A click on a slot leads either to the specialist's
 * bonuses or, if the slot is free and the point check passes, to the list of candidates. Hiring
 * closes that list; training opens the quote, and closing the quote leads back to the bonuses.
 * EmployerSelect carries the chosen slot through the training path.
 */
#include "label_main/screens/specialists.h"

namespace label {
namespace {

constexpr std::string_view kPortraits = "Avatar/Employers/";
constexpr engine::Color kEmptySlot{0, 0, 0, 170};
constexpr engine::Color kBonusReached{221, 7, 0, 255};
constexpr engine::Color kBonusAhead{0, 0, 0, 77};

}  // namespace

void SpecialistFace::fill(const Employeer& specialist) {
  // An empty slot returns early, so the type, title and name of a specialist are read only when
  // there is one.
  if (specialist.type == kNoSpecialist) {
    Avatar.set("Avatar/Employers/none");
    HeadPanel.set_color(kEmptySlot);
    HeadPanelText.set("Employee");
    EmployerName.set("HIRE");
    return;
  }
  Avatar.set(kPortraits, specialist.type);
  HeadPanel.set_color(specialist.TypeToColor());
  HeadPanelText.set(specialist.TypeToString());
  EmployerName.set(specialist.NameToString());
}

EmploerSetInfo::EmploerSetInfo(LabelGame& game) : FadingController("Specialists"), game_(game) {
  bind("SelectEmployer", &EmploerSetInfo::SelectEmployer);
  bind("ExitSelectEmployers", &EmploerSetInfo::ExitSelectEmployers);
  bind("ImproveEmployer", &EmploerSetInfo::ImproveEmployer);
  bind("ExitEmployerInfo", [this] { EmployerInfoPanel.hide(); });
  bind("ExitCytat", &EmploerSetInfo::ExitCytat);
}

void EmploerSetInfo::ShowSelectEmployers(int slot) {
  if (slot < 1 || slot > std::ssize(game_.label().employee)) return;
  // EmployerSelect changes only for an occupied slot, so shown_specialist() keeps pointing at the
  // last one opened.
  if (game_.label().employee.at(slot - 1).selected) {
    EmployerSelect = slot;
    ShowEmployerInfo();
  } else if (require_employee_point(game_)) {
    ShowEmployerListAction();
  }
}

void EmploerSetInfo::SelectEmployer(int kind) {
  // A refused hire leaves the list open for another choice.
  if (!hire_specialist(game_, kind)) return;
  ExitSelectEmployers();
  game_.requests.StudioController.ManagmentRefresh = true;
}

void EmploerSetInfo::ExitSelectEmployers() { fade_out(SelectEmployerPanel, 0.3); }

void EmploerSetInfo::ImproveEmployer() {
  if (train_specialist(game_, EmployerSelect - 1)) ImprovedEmployer();
}

void EmploerSetInfo::ExitCytat() {
  Cytat.hide();
  // The bonuses are filled again here, as ImprovedEmployer() writes only the quote and leaves the
  // rows as they were before the training.
  ShowEmployerInfo();
  game_.requests.StudioController.ManagmentRefresh = true;
}

void EmploerSetInfo::ShowEmployerListAction() {
  fade_in(SelectEmployerPanel, 0.9);
  for (int kind = 1; kind <= kSpecialistKinds; ++kind) {
    // A temporary specialist of each kind supplies the face and the level 1 bonus, so the list
    // needs nobody hired.
    const Employeer specialist(kind);
    Candidate& candidate = candidates[kind - 1];
    candidate.face.fill(specialist);
    candidate.bonus.set(specialist.SkillReturn(1));
    candidate.Select.set_interactable(is_candidate_free(game_, kind));
  }
}

void EmploerSetInfo::ShowEmployerInfo() {
  const Employeer& specialist = shown_specialist();
  EmployerInfoPanel.show();
  employer.fill(specialist);
  for (int level = 1; level <= kTopSpecialistLevel; ++level) {
    // At level 2, rows 1 and 2 are marked as reached and the later ones stay dim.
    const bool reached = specialist.level >= level;
    Bonus& bonus = bonuses[level - 1];
    bonus.Skill.set(specialist.SkillReturn(level));
    bonus.SkillImage.set_color(reached ? kBonusReached : kBonusAhead);
    bonus.SkillImage.set_selected(reached);
  }
}

void EmploerSetInfo::ImprovedEmployer() {
  Cytat.show();
  CytatText.set(specialist_quote(game_, shown_specialist()));
  CytatAvatar.set(kPortraits, shown_specialist().type);
}

}  // namespace label
