#pragma once

#include <memory>
#include <vector>

#include "company_core/records/technology.h"

namespace company {

// What one screen or rule asks of another, by receiver. The receiver clears a flag when it acts on it.
struct Requests {
  struct Popup {
    bool create = false;
    bool exit = false;
  };
  struct Card {
    bool create_popup_variable = false;
    bool destroy_popup_variable = false;
  };
  struct ListHost {
    bool destroy_popup_variable = false;
    bool teams_bool = false;
  };
  struct Renewable {
    bool renew = false;
  };

  // Menus, saves, inbox, festivals and achievements.
  Popup MenuInitialize;
  Popup EndGameInitialize;
  struct {
    bool create = false;
    bool exit = false;
    bool load = false;  // the picker loads rather than saves
  } ZapiszSelectInitialize;
  Popup ZapisanoInitialize;
  Renewable Message_Controller;
  Popup Awards_controller_initialize;  // shows festival `temp6`
  struct {
    int select_year = 0;  // position of the holding; 0 is the newest
  } awards_internal;
  Popup Awards_controller_initialize_in_game;  // shows the awards of `GameInfo_in_brand.id`
  Popup achivments_finish_initialize;          // shows achievement `temp7`
  Popup achivments_initialize;

  // Projects, games, brands, licences and research.
  struct {
    int brand_id = 0;
    bool reklama_changed = false;
  } create_games_controller;
  ListHost initialize_brand_creategame;
  Card GameInfoPublish_Controller;  // shows project `temp`
  Card GameInfo_Controller;
  struct {
    int id = 0;  // the published game that `GameInfo_Controller` shows
  } GameInfo_in_brand;
  Renewable BrandNew_Controller;
  Popup Brand_controller_initialize;  // shows brand `temp5` of company `temp`
  ListHost initialize_brand_list_game;
  struct {
    bool destroy_popup_variable = false;
  } initialize_license;  // opened by `temp_bool`
  Popup technology_level_initialize;
  struct {
    bool create = false;
    bool exit = false;
    std::vector<std::shared_ptr<Technology>> queue;  // already in effect; to be shown one by one, oldest first
  } technology_finish_initialize;
  struct {
    bool create_popup_variable = false;
    bool destroy_popup_variable = false;
    bool teams_bool = false;
  } initialize_technology;

  // Management, staff, teams and competitors.
  struct {
    bool show_credit = false;
    bool show_finance = false;
    bool show_sprzedaz = false;  // sales tab
    bool show_zarzad = false;    // board tab
  } Managment;
  Popup siedziba_initialize;
  struct {
    bool reconnect = false;  // rebuild the list
  } Employer_Instiate;
  Renewable TeamsNew_Controller;
  struct {
    bool show_hide_popup = false;
  } popup;  // raised by the rows' unbound `show_popup`
  Popup boxoffice_controller;
  struct {
    bool back_year1 = false;
  } boxoffice_internal_controller;
  Popup company_boxoffice_controller;
  Popup company_info_controller;  // shows company `temp`
};

}  // namespace company
