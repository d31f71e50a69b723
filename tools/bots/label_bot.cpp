/*
 * Plays a music label through its controls, one month at a time, deciding from live game state.
 * play_label clears the pop-ups and repeats play_month, whose steps each check need, refusals and
 * money, open their own panel and close it again through close_popups, so that the next step
 * starts from the main screen. Spending is mostly measured by affords(), which sets aside
 * reserve(); its second argument asks for a multiple of the price and so ranks the less urgent
 * purchases lower. Steps that serve a new album depend on fresh_release(), which holds for one
 * month only.
 */
#include "bots/label_bot.h"

#include <fmt/core.h>

#include <algorithm>

#include "albums/rules/album_facts.h"
#include "albums/rules/album_plan.h"
#include "albums/rules/awards.h"
#include "albums/rules/preorder.h"
#include "albums/rules/promotion.h"
#include "albums/rules/sales_views.h"
#include "albums/rules/streaming.h"
#include "artists/rules/contracts.h"
#include "artists/rules/studio.h"
#include "artists/rules/tours.h"
#include "artists/rules/video_production.h"
#include "bots/best_of.h"
#include "label_main/rules/bank.h"
#include "label_main/rules/branches.h"
#include "label_main/rules/channel.h"
#include "label_main/rules/gates.h"
#include "label_main/rules/headquarters.h"
#include "label_main/rules/specialists.h"
#include "progression/rules/achievements.h"
#include "progression/rules/auctions.h"
#include "progression/rules/ceo.h"
#include "progression/rules/legends.h"
#include "progression/rules/level_tasks.h"
#include "progression/rules/marketing.h"

namespace bots {
namespace {

using namespace label;

constexpr int kTopStar = 10;
constexpr int kBoosts = 40;
constexpr int kBids = 150;  // the rivals seldom go further
// With a wait of kGlance after each try this allows at least 72 seconds for dialogs that play by
// themselves.
constexpr int kMostEscapes = 120;
constexpr double kGlance = 0.6;  // seconds: longer than a dialog takes to fade away
// marketing_budget() leaves this much cash untouched for the other costs of an album.
constexpr Money kAlbumFees = 300'000;
// The index is the specialist's slot: employ_specialist fills slot 0 with the first entry, slot 1
// with the second, and so on.
constexpr std::array kSpecialistsByUse{kRecordSpecialist, kMarketingSpecialist, kFinancesSpecialist, kVideoSpecialist,
                                       kManagementSpecialist};

class LabelBot {
 public:
  explicit LabelBot(driver::Player& player)
      : player_(player), game_(player.label()), state_(game_.state), label_(state_.wytwornia) {}

  void found_label(Campaign campaign) {
    tap("\"NEW GAME\"");
    // The control numbers start at 1 and the campaign values at 0, so campaign 0 taps campaings_1.
    tap(fmt::format("campaings_{}", campaign + 1));
    tap_times("NextButton", 3);
    tap("LoadingScreenMethod");
    player_.escape();
    slide("PersonalNegotiate", 10);
    slide("PersonalMarketing", 10);
    tap_if_there("TutorialStart");  // switches it off
    tap("LoadingScreenMethod2");
    player_.wait_until([this] { return player_.sees("ROUND: 1"); }, "the first month");
  }

  // Rewards and the loan come first so that their money counts in the later steps. start_album
  // runs before the two signings, so an artist signed now is first used for an album next month.
  void play_month() {
    collect_rewards();
    visit_bank();
    start_tour();
    start_album();
    sign_artist(false);
    sign_artist(true);
    start_preorder();
    promote_album();
    submit_album();
    make_video();
    run_channel();
    improve_branches();
    improve_studio();
    expand_headquarters();
    employ_specialist();
    run_platform();
    train_ceo();
    run_marketing();
    buy_collectors_item();
    end_month();
  }

  // Escape closes every dialog but two, and those that play by themselves end in time.
  void close_popups() {
    for (int escapes = 0; !player_.can_tap("NewRoundAction"); ++escapes) {
      if (escapes == kMostEscapes) throw driver::PlayError("a pop-up does not close:\n" + player_.screen());
      // A legend's auction is handled before anything else, because an Escape would give it up.
      // After bidding, the pass goes on to the other controls, so whatever is left of the dialog
      // is closed as well.
      if (player_.can_tap("LegendBidding.increase")) bid_for_legend();
      if (!tap_if_there("PUBLISH") && !tap_if_there("TutorialGuide.Next")) player_.escape();
      player_.wait(kGlance);
    }
  }

 private:
  // Panels appear with a delay, so tap() and slide() wait for their control first. tap_if_there()
  // does not wait and suits only controls that may rightly be absent.
  void await(const std::string& control) {
    player_.wait_until([&] { return player_.can_tap(control); }, control);
  }
  void tap(const std::string& control) {
    await(control);
    player_.tap(control);
  }
  void tap(std::string_view control, int number) { tap(fmt::format("{}[{}]", control, number)); }
  void tap_times(const std::string& control, int times) {
    for (int done = 0; done < times; ++done) tap(control);
  }
  bool tap_if_there(const std::string& control) {
    if (!player_.can_tap(control)) return false;
    player_.tap(control);
    return true;
  }
  void slide(const std::string& control, Money value) {
    await(control);
    player_.slide(control, static_cast<double>(value));
  }
  void open(const std::string& tab, const std::string& control) {
    tap(tab);
    tap(control);
  }

  void end_month() {
    tap("NewRoundAction");
    // The progress runs that long, and so an Escape can wait.
    if (!game_.month.block_tracklist) player_.wait(3.5);
    close_popups();
  }

  // What the next album will need, and the cash task once nothing else keeps the label from its next level.
  Money reserve() const {
    Money saved = 0;
    for (const TaskLevel& task : state_.TaskLevels) {
      if (task.type == kTaskCash) saved = task.amount;
    }
    const auto is_open = [this](const TaskLevel& task) { return task.type != kTaskCash && lacks(task.type); };
    return Money{1'500'000} * label_.level + (std::ranges::any_of(state_.TaskLevels, is_open) ? 0 : saved);
  }
  // The comparison is strict and the reserve comes off first: with a reserve of 3,000,000, a price
  // of 500,000 and times 5, the cash must exceed 5,500,000.
  bool affords(Money price, int times = 1) const { return label_.cash - reserve() > price * times; }

  // False also when the current level sets no task of this type, so callers spend on a goal only
  // while it is asked for.
  bool lacks(int task_type) const {
    return std::ranges::any_of(state_.TaskLevels, [&](const TaskLevel& task) {
      return task.use && task.type == task_type && !task_reached(state_, task);
    });
  }

  const Studio& studio() const { return *state_.studio_1; }

  // Takes the highest id rather than trusting the order of the list; null before the first
  // release.
  PlytaPtr newest_album() const {
    const auto position = best_of(state_.PLYTY_MOJE_WYDANE, [](const Plyta& album) { return Score(album.id); });
    return position ? state_.PLYTY_MOJE_WYDANE.nth(*position) : nullptr;
  }

  // Only between a release and the next album: it then heads every list.
  PlytaPtr fresh_release() const {
    const PlytaPtr album = newest_album();
    // In month 8 only an album released in month 7 qualifies. Tour, promotion, award and video
    // therefore get a single month each, and a step that cannot be paid then is dropped for that
    // album.
    return album && album->release_date == state_.tura - 1 ? album : nullptr;
  }

  void collect_rewards() {
    if (label_.zadanie.completed) {
      tap("GoalButton.ButtonClick");
      tap("GetAward");
      close_popups();
    }
    for (int index = 0; index < kAchievementCount; ++index) {
      if (!can_collect(game_, index)) continue;
      tap("open_achievements");
      tap("rows", index);
      close_popups();
    }
  }

  void visit_bank() {
    // A loan is taken only with no other one running and no album in production, and only when
    // cash is down to 500,000 or less.
    if (label_.cash > 500'000 || state_.PlytaInProductionUse || !state_.MyLoans.empty()) return;
    open("label", "open_bank");
    tap("LoanTake");
    close_popups();
  }

  // The biggest star of the studio's genre whom the label can pay, for one album.
  void sign_artist(bool producer) {
    // Nobody is signed while a candidate for the role is at hand, so the label holds no idle
    // artists and pays no needless fees.
    if (state_.PlytaInProductionUse || !album_candidates(game_, producer).empty() || has_too_many_artists(game_))
      return;
    tap("artysci");
    if (producer) tap("Artysci_Producenci");
    tap("ArtistMarket.PANEL_ON", studio().typ);
    const auto fee = [this](const Artist& artist) { return asked_fee(artist, label_.level, 1); };
    // CA decides and speed mostly breaks ties: CA 7 with speed 40 scores 740, CA 6 with speed 99
    // scores 699. The fee is held against a quarter of the whole cash, without the reserve: an
    // artist asking 200,000 needs more than 800,000.
    const auto row = best_of(state_.ARTIST_TEMP, [&](const Artist& artist) {
      return score_if(artist.avaible && artist.avaible_newcd && 4 * fee(artist) < label_.cash,
                      100 * artist.CA + artist.speed);
    });
    if (row) {
      const Money asked = fee(*state_.ARTIST_TEMP.nth(*row));
      tap("instiateA", *row);
      tap("PANEL_OFF_ACCEPT");
      // Offers nine tenths of the asked fee: 180,000 for 200,000.
      slide("procent_slider", asked * 9 / 10);
      tap("OFF_ACCEPT");
    }
    // Needed without a suitable artist too, since the market is already open by then.
    close_popups();
  }

  void start_album() {
    if (state_.PlytaInProductionUse || new_album_refusal(game_)) return;
    hire_engineer();
    // Asked again because hiring an engineer changes the state that the first answer was based on.
    if (new_album_refusal(game_)) return;
    open("sprzedaz_realizacja_plyt", "open_album_wizard");
    for (const char* role : {"\"PERFORMER\"", "\"PRODUCER\""}) open(role, "SelectArtistOFF_Accept");
    tap("DOL_NEXT_CLICK_FIRST");
    slide("DrugieSliderMarketing", marketing_budget());
    tap("DOL_NEXT_CLICK_SECOND");
    if (label_.level >= kPreorderLevel) tap("toogleadjust");
    tap("DOL_NEXT_CLICK_3");
    if (affords(5'000'000)) slide("GuestSlider", 1'500'000);
    tap("DOL_NEXT_CLICK_3_2");
    tap("ZATWIERDZ_PRODUKCJE");
    close_popups();
  }

  // Enough for the strongest campaign, or all there is.
  Money marketing_budget() const {
    // At level 2 with cash of 4,000,000 this is 490,000 + 1,600,000 + 20,000 = 2,110,000, and all
    // of it is spent. With cash of 1,000,000 it would be 2,095,000, so the cash less the fees,
    // 700,000, is the limit.
    const Money strongest = Money{245'000} * label_.level + 1'600'000 + label_.cash / 200;
    return std::min(strongest, label_.cash - kAlbumFees);
  }

  void hire_engineer() {
    if (studio().exist) return;
    open("studio", "show_director");
    // Takes the first one listed, without comparing.
    tap("list", 0);
    tap("accept");
    close_popups();
  }

  void start_preorder() {
    const Plyta& album = *state_.plyta;
    if (!state_.PlytaInProductionUse || label_.level < kPreorderLevel) return;
    if (!ready_for_preorder(album) || has_preorder(album)) return;
    open("sprzedaz_realizacja_plyt", "open_album");
    tap("start_preorder");
    // Picks option 3 when the price of the last tier is affordable, and otherwise option 1.
    tap("close_preorder", affords(kPreorderTiers.back().price) ? 3 : 1);
    close_popups();
  }

  // Row 0 is the right album only because both callers have checked fresh_release() first.
  void open_newest_album() {
    open("sprzedaz_realizacja_plyt", "wydane_plyty");
    tap("list", 0);
  }

  void promote_album() {
    const PlytaPtr album = fresh_release();
    if (!album || !affords(promotion_charge(game_, *album), 3)) return;
    open_newest_album();
    tap("PromoteAlbumMethod");
    close_popups();
  }

  void submit_album() {
    const PlytaPtr album = fresh_release();
    if (!album || submission_refusal(game_, *album)) return;
    // The independent award is preferred and the world award is the fallback. The next line
    // repeats the entry check because the fallback may be refused as well.
    const Award award = entry_refusal(*album, kIndependent) ? kWorld : kIndependent;
    if (entry_refusal(*album, award) || !affords(award_fee(game_, award), 5)) return;
    open_newest_album();
    tap("AddAwardss");
    tap("show_award", award);
    tap("add_award");
    close_popups();
  }

  // One for each album, once it is out.
  void make_video() {
    const PlytaPtr album = fresh_release();
    if (!album || album->video > 0 || new_video_refusal(state_) || state_.video_use || !affords(500'000)) return;
    open("sprzedaz_realizacja_plyt", "open_video_wizard");
    tap("next_step");
    slide("budget", 250'000);
    tap_times("next_step", 2);
    close_popups();
    // The wizard only orders the video; a director is then chosen in the studio, from a panel of
    // its own, so the wizard must be closed first.
    open("studio", "STUDIO2_BUTTON_SELECT");
    open("Director", "off_accept");
    close_popups();
  }

  void start_tour() {
    const PlytaPtr album = fresh_release();
    const Money budget = Money{500'000} * label_.level;
    // The wizard is never told which album to tour with, so the tour goes ahead only if the one it
    // has chosen by itself is the fresh release.
    if (!album || tour_refusal(state_) || TourAlbums(game_).chosen() != album || !affords(budget)) return;
    if (!tour_refusal(game_, *album).empty()) return;
    open("sprzedaz_realizacja_plyt", "CreateTour");
    tap("next_step");
    slide("budget", budget);
    tap_times("next_step", 3);
    close_popups();
  }

  void run_channel() {
    // With cash of 2,000,000 the channel is emptied once it holds more than 200,000; smaller sums
    // are not worth the visit.
    if (state_.yt_cash > label_.cash / 10 && !movie_studio_refusal(state_)) {
      open("label", "ytpanel_on");
      tap_if_there("cash_withdraw");
      close_popups();
    }
    if (!lacks(kTaskSubscribers) || !affords(promotion_price(state_))) return;
    open("label", "ytpanel_on");
    tap("yt_promote_button");
    tap_times("Booster", kBoosts);
    close_popups();
  }

  // Every star is a point of reputation, so a rich label builds where no task asks for it.
  void improve_branches() {
    for (int region = 0; region < kBranchCount; ++region) {
      const Worldwide& branch = label_.world.at(region);
      // Either open task lowers the bar to one price; otherwise six are needed. Adding the region
      // relies on the branch task types being consecutive and in the order of label_.world.
      const int times = lacks(kTaskAmerica + region) || lacks(kTaskReputation) ? 1 : 6;
      // Checked for each region anew, since an improvement just paid for has lowered the cash.
      if (branch.star >= kTopStar || !affords(branch_price(label_, region), times)) continue;
      open("label", "open_worldwide");
      tap("ImproveAction", region);
      close_popups();
    }
  }

  void improve_studio() {
    const int quality = studio().quality_for(studio().typ);
    if (quality >= kTopStar || !affords(genre_upgrade_price(quality))) return;
    open("studio", "studio1_open");
    tap("Improve", studio().typ);
    close_popups();
  }

  void expand_headquarters() {
    if (management_refusal(state_) || is_rebuilding(label_) || label_.headquater >= kTopHeadquarters) return;
    // The bar rises with the size: at headquater 3 the cash beyond the reserve must cover three
    // rebuilds.
    if (!has_reputation_for_rebuild(label_) || !affords(rebuild_price(label_), label_.headquater)) return;
    open("studio", "STUDIO3_BUTTON_SELECT");
    open("headquater", "headquaterStartImprove");
    close_popups();
  }

  // Each is trained to the top before the next is hired.
  void employ_specialist() {
    if (management_refusal(state_) || label_.EmployerPoints == 0) return;
    for (int slot = 0; slot < specialist_slots(label_.headquater); ++slot) {
      const Employeer& specialist = label_.employee.at(slot);
      // Skips the fully trained, so the first slot that is empty or unfinished gets this month's
      // visit, and the return below ends the step there.
      if (specialist.level >= kTopSpecialistLevel) continue;
      open("studio", "STUDIO3_BUTTON_SELECT");
      tap("ShowSelectEmployers", slot + 1);
      tap(specialist.selected ? "ImproveEmployer" : fmt::format("SelectEmployer[{}]", +kSpecialistsByUse.at(slot)));
      close_popups();
      return;
    }
  }

  void run_platform() {
    const bool owned = state_.SpotifyOpen;
    if (owned && state_.spotify.Level >= kTopPlatformLevel) return;
    // Buying needs the price once, improving ten times: a step of 100,000 waits for more than
    // 1,000,000 beyond the reserve.
    if (!affords(owned ? 10 * improvement_price(state_.spotify) : kPlatformPrice)) return;
    open("sprzedaz_realizacja_plyt", "sprzedaz");
    open("open_streaming", owned ? "ImproveLevel" : "BuySpotify");
    close_popups();
  }

  // The skills take turns by month.
  void train_ceo() {
    const int skill = state_.tura % static_cast<int>(kCeoSkills.size());
    // kCeoSkills holds pointers to members, so the same index reads the level here and names the
    // row tapped below.
    const int level = state_.ceo.*kCeoSkills.at(skill);
    if (level >= kTopSkill || !affords(training_price(level), 10)) return;
    open("open_side_panel", "personalup");
    tap("ImproveStart", skill);
    close_popups();
  }

  void run_marketing() {
    if (marketing_view_refusal(state_)) return;
    for (int network = 0; network < kDepartmentCount; ++network) {
      if (label_.MarketingOpen.at(network) || !affords(kSocialNetworks.at(network).price, 5)) continue;
      open("sprzedaz_realizacja_plyt", "sprzedaz");
      tap("ShowNewSocialMedia");
      tap("OpenDepartment", network);
      close_popups();
    }
    // An album campaign needs the first department in use and PromoteCount below zero.
    const bool can_start = label_.MarketingDepartment.front().use && label_.PromoteCount < 0;
    if (!fresh_release() || !can_start || !affords(album_campaign_price(label_))) return;
    open("sprzedaz_realizacja_plyt", "sprzedaz");
    open("NewCampaignOpen", "NewCampaignStartAlbum");
    close_popups();
  }

  // Legends bring the reputation that branches alone cannot.
  void bid_for_legend() {
    const Legend* legend = legend_on_offer(state_);
    // Reckons with the worst case, the price plus all 150 steps, so that the bidding never has to
    // stop halfway for want of money. On a return the caller's Escape deals with the dialog.
    if (legend == nullptr || !affords(legend->price + kBids * kBidStep)) return;
    // Ends early as soon as the control can no longer be tapped.
    for (int bids = 0; bids < kBids && tap_if_there("LegendBidding.increase");) ++bids;
    while (player_.can_tap("LegendBidding.increase")) player_.wait(kGlance);
    // Gives the result time to show; the buy control is there only if the auction was won, hence
    // the tap without waiting.
    player_.wait(2);
    if (tap_if_there("LegendBidding.buy")) player_.wait(2);
  }

  void buy_collectors_item() {
    const AuctionClass* item = item_on_offer(game_);
    if (item == nullptr || !affords(PriceReturn(item->level))) return;
    open("open_auctions", "BuyAuction");
    close_popups();
  }

  driver::Player& player_;
  // Keep this order: members are initialised as declared, state_ is taken from game_ and label_
  // from state_. All are references into the running game, so they show the effect of each tap.
  const LabelGame& game_;
  const QV_GameManager& state_;
  const Wytwornia& label_;
};

}  // namespace

void found_label(driver::Player& player, Campaign campaign) { LabelBot(player).found_label(campaign); }

void play_label(driver::Player& player, int until_month) {
  LabelBot bot(player);
  bot.close_popups();
  try {
    while (player.label().state.tura < until_month) bot.play_month();
  } catch (const driver::PlayError& error) {
    // Adds the month and the screen, without which a failure deep in a long run could not be
    // placed.
    throw driver::PlayError(fmt::format("month {}: {}\n{}", player.label().state.tura, error.what(), player.screen()));
  }
}

}  // namespace bots
