#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/links.h"
#include "label_core/records/album.h"
#include "label_core/records/progress.h"
#include "label_core/records/staff.h"
#include "label_core/records/tour.h"
#include "label_core/records/video.h"

namespace label {

// A branch of the label on one continent.
struct Worldwide {
  bool active = false;
  bool block = false;  // an upgrade is under way
  std::string city;
  int star = 1;
  int id = 0;

  template <class A>
  void serialize(A& a) {
    a(active, block, city, star, id);
  }
};

// A marketing department: the label's presence on one social network.
struct Marketing {
  int type = 0;  // the network, 1 to 4
  std::string Name;
  Count followers = 0;
  int level = 0;
  bool use = false;
  Money budget = 0;

  [[nodiscard]] engine::Color TypeToColor() const;
  [[nodiscard]] Money BudgetReturn() const;

  template <class A>
  void serialize(A& a) {
    a(type, Name, followers, level, use, budget);
  }
};

struct Loan {
  Loan() = default;
  Loan(std::string n_name, Money n_amount, int n_term, int n_rate);

  std::string name;
  Money amount = 0;
  int term = 0;  // months
  int rate = 0;  // the whole interest is amount / rate
  Money MonthlyRate = 0;

  template <class A>
  void serialize(A& a) {
    a(name, amount, term, rate, MonthlyRate);
  }
};

// An entry of the month's inbox.
struct QV_Message {
  std::string header;
  std::string message;
  int id = 0;

  template <class A>
  void serialize(A& a) {
    a(header, message, id);
  }
};

// The tasks of this level cannot be met, so that a label ends there.
inline constexpr int kTopLabelLevel = 10;

// The player's label.
struct Wytwornia {
  std::string name;
  Money cash = 0;
  int level = 1;
  Count like = 1'000;
  int gold = 0;
  int platinum = 0;
  int diamond = 0;  // multi-platinum
  int logo = 0;
  int kolor = 0;          // colour, 1 to 5
  float sprzedanych = 0;  // copies sold
  int reklama = 0;        // months since the last advert
  bool reklama_switch = false;
  int height = 270;  // default row height of the lists
  int prefer = 1;
  std::string studioname;
  std::vector<VideoPtr> Video;  // released videos, newest first
  int video_zadanie = 1;        // stage of the video challenges
  bool challenge_completed = true;
  int rep = 0;
  int BuyAlbumID = -1;             // position in Legends of the album on offer
  int BuyAlbumRound = -1;          // month of its auction
  std::array<Worldwide, 5> world;  // by Region
  int popularity = 10;
  int headquater = 1;
  int headquaterRebuild = -1;  // months left of the expansion
  std::array<Employeer, 5> employee;
  int record = 0;
  int video = 0;
  int cost = 0;
  int CeoAvatar = 1;
  int GoldTimeCurrent = 0;
  int GoldTimeMax = 10;
  bool GoldenTime = false;
  int GoldenTimeLeft = 10;
  int EmployerPoints = 0;
  Money CompanyValue = 100'000;
  int HeadquaterCompanyValueReq = -12;  // the reputation that the next expansion needs
  std::array<bool, 4> MarketingOpen{};
  std::array<Marketing, 4> MarketingDepartment;
  int PromoteCount = -1;  // months of the running campaign
  PlytaPtr PlytaPromote = placeholder_album();
  VideoPtr VideoPromote = std::make_shared<label::Video>();
  Goal zadanie;
  bool FirstTimeDynamicGoal = false;
  bool FirstTimeGoldenTime = false;
  bool FirstTimeBoxOffice = false;
  int ScoreAlbums = 0;
  int ScoreVideos = 0;
  int ScoreTours = 0;
  int ScoreStreams = 0;
  int ScoreAchiv = 0;
  int ScoreAuctions = 0;
  int ScoreDynamicGoals = 0;
  int Rank = 0;

  [[nodiscard]] Wytwornia ShallowCopy() const { return *this; }
  [[nodiscard]] int total_score() const;
  // The monthly cost of a headquarters level.
  static Money headquaterPrice(int head);

  // The level of the hired specialist of a kind, 0 without one.
  [[nodiscard]] int specialist_level(SpecialistKind kind) const;
  [[nodiscard]] int RecordPlusCount() const { return 5 * specialist_level(kRecordSpecialist); }
  [[nodiscard]] int VideoPlusCount() const { return 5 * specialist_level(kVideoSpecialist); }
  [[nodiscard]] int FinancesEmployerLevel() const { return specialist_level(kFinancesSpecialist); }
  [[nodiscard]] int ManagementEmployerLevel() const { return specialist_level(kManagementSpecialist); }
  [[nodiscard]] int MarketingEmployerLevel() const { return specialist_level(kMarketingSpecialist); }

  template <class A>
  void serialize(A& a) {
    a(name, cash, level, like, gold, platinum, diamond, logo, kolor, sprzedanych, reklama, reklama_switch, height,
      prefer, studioname, Video, video_zadanie, challenge_completed, rep, BuyAlbumID, BuyAlbumRound, world, popularity);
    a(headquater, headquaterRebuild, employee, record, video, cost, CeoAvatar, GoldTimeCurrent, GoldTimeMax, GoldenTime,
      GoldenTimeLeft, EmployerPoints, CompanyValue, HeadquaterCompanyValueReq, MarketingOpen, MarketingDepartment);
    a(PromoteCount, engine::may_be_placeholder(PlytaPromote), engine::may_be_placeholder(VideoPromote), zadanie,
      FirstTimeDynamicGoal, FirstTimeGoldenTime, FirstTimeBoxOffice, ScoreAlbums, ScoreVideos, ScoreTours, ScoreStreams,
      ScoreAchiv, ScoreAuctions, ScoreDynamicGoals, Rank);
  }
};

}  // namespace label
