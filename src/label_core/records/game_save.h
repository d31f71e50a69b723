#pragma once

#include <vector>

#include "engine/links.h"
#include "label_core/records/game_state.h"

namespace label {

// One save slot. What serialize() leaves out comes back with its start value. docs/save-format.md describes the
// file; any change to what is written here, or in a record reached from here, needs a new format version.
struct GameSave2 {
  static constexpr int kEmpty = -1;  // the month of an empty slot

  GameSave2() { state.tura = kEmpty; }

  bool NewSave = false;  // holds the streaming charts, the deposit, the achievements and the auctions
  QV_GameManager state;
  MonthLedger month;
  PlytaPtr p = placeholder_album();
  std::vector<PlytaCreateAward> PlytyAwards;
  std::vector<int> AlbumsIDStreams;
  std::vector<Achievements> AchievementsList;
  Auctions auctions;
  bool HoldsSecret = true;  // not written: files of version 1 had no secret

  [[nodiscard]] bool used() const { return state.tura != kEmpty; }

  template <class A>
  void serialize(A& a) {
    a(state.tura);
    if (!used()) return;
    serialize_counters(a);
    serialize_world(a);
    serialize_label(a);
    a(NewSave);
    if (NewSave) serialize_newer_fields(a);
  }

 private:
  template <class A>
  void serialize_counters(A& a) {
    a(state.GameID, state.decade, state.id_next, state.ID, state.artysci_click, state.genre, state.current_zadanie,
      state.patronat, state.patronat_zbieraj, state.preorderpromote, state.yt_cash, state.yt_views, state.yt_subs);
    if (HoldsSecret) a(state.GameSecret);
    a(month.income, month.oplata, month.awardcount, month.CreditTakeInRound, month.gold_cd_award,
      month.platinum_cd_award, month.diamond_award);
  }

  template <class A>
  void serialize_world(A& a) {
    a(state.ARTIST, state.ARTIST_RAP, state.PRODUCENT_RAP, state.Realizatorzy, state.Miksery, state.Monitory,
      state.Mikrofony, state.EmployerList, state.Legends, state.Patronages, state.Zadania, state.VideoTypesList);
    a(state.LastYearAlbumSold, state.CurrentYearAlbumSold, state.LastRoundAlbumSold, state.LastYearSinglesViews,
      state.CurrentYearSinglesViews, state.LastRoundSinglesViews, month.BoxOffice, month.SinglesBoxOffice, PlytyAwards);
  }

  template <class A>
  void serialize_label(A& a) {
    a(state.wytwornia, state.ceo, state.studio_1, state.studio_2, state.studio_3, state.lastyear, state.lastyear2,
      state.lastyear3, state.MyLoans, state.TaskLevels, state.Messages);
    a(state.PLYTY_MOJE_WYDANE, state.PLYTY_TEMP, engine::may_be_placeholder(state.plyta), state.PlytaInProductionUse,
      engine::may_be_placeholder(p), engine::may_be_placeholder(state.PlytaAward),
      engine::may_be_placeholder(state.VideoProduction), state.video_use, state.director, state.Tour, state.Tours,
      state.spotify, AlbumsIDStreams);
  }

  template <class A>
  void serialize_newer_fields(A& a) {
    a(state.SpotifyOpen, month.StreamsBoxOffice, state.StreamList, state.LastRoundMyStreams, state.CurrentYearMyStreams,
      state.AllStreams, state.LastYearStreamsSold, state.CurrentYearStreamsSold, state.LastRoundStreamsSold);
    a(state.DepositInBank, AchievementsList, state.TutorialSelected, state.RankPlace, state.StreamMeessageComplete,
      state.StreamMeessageCompleteTop, state.MetalBackrounds, month.AuctionsOpen);
    if (month.AuctionsOpen) a(auctions.AuctionList, auctions.Selected, auctions.ToEnd);
  }
};

}  // namespace label
