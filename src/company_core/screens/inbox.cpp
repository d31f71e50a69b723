/*
 * Shows the inbox as a list and a reader that work together through `state.temp8`, the id of the
 * chosen message. A click on a row stores the id and marks the message read; the reader picks the
 * id up at its next update and fills in text, sender, cover and links. The list is rebuilt at the
 * start and whenever the `renew` request is raised.
 */
#include "company_core/screens/inbox.h"

#include <utility>

#include "company_core/screens/record_cell.h"

namespace company {
namespace {

constexpr float kRowHeight = 96;

class DynamicHeightCell_message final : public RecordCell<Message> {
 public:
  DynamicHeightCell_message(CompanyGame& game, const Table<Message>& table) : RecordCell(game, table) {
    bind_show_popup();
  }

 private:
  void fill(const Message& letter) override {
    new_m_panel.set_shown(letter.new_message);
    logo.set("message/" + letter.logo);
    header_.set(letter.name);
    date_.set(letter.date_to_view());
    chosen_.set_shown(letter.id == game_.state.temp8);
  }

  void click(Message& letter) override {
    game_.state.temp8 = letter.id;
    // Changes the message in the game state, so the navigation bar's count of new messages falls
    // too.
    letter.new_message = false;
  }

  engine::Widget new_m_panel{this, "new_m_panel"};
  engine::Image logo{this, "logo"};
  engine::Text header_{this, "header"};
  engine::Text date_{this, "date"};
  engine::Widget chosen_{this, "chosen"};
};

}  // namespace

void Message_Controller::update() {
  // The exchange clears the request as it reads it, so one request rebuilds the list once.
  if (std::exchange(game_.requests.Message_Controller.renew, false)) instiate_license();
}

void Message_Controller::instiate_license() {
  // Sorting must come before the rows are made. It also decides which message is at place 0, the
  // one the reader falls back on.
  sort_descending(game_.state.message, &Message::id);
  open_table<DynamicHeightCell_message>(messages_, kRowHeight, game_, game_.state.message);
}

Message_text_controller::LinkButton::LinkButton(Group* owner, std::string name)
    : Group(owner, std::move(name), engine::kHidden) {}

void Message_text_controller::LinkButton::set(std::optional<MessageLink> link) {
  set_shown(link.has_value());
  // Set before the early return, so a hidden button drops its former action, and `open` can still
  // be called: an empty std::function would throw.
  open = [] {};
  if (!link) return;
  text.set(link->text);
  icon.set("message/" + link->icon);
  open = std::move(link->open);
}

Message_text_controller::Message_text_controller(CompanyGame& game) : Controller("MessageReader"), game_(game) {
  button.set(std::nullopt);
  button2.set(std::nullopt);
  bind("button_click", [this] { button.open(); });
  bind("button2_click", [this] { button2.open(); });
  // The cover shares the first button's action; for a sales message both stand for the same game.
  bind("game_click", [this] { button.open(); });
}

void Message_text_controller::update() {
  GameManager& state = game_.state;
  if (state.message.empty()) {
    message.set("N/A");
    return;
  }
  if (!state.message.contains(state.temp8)) state.temp8 = state.message.nth_id(0);
  // Resets the scrollbar only when the message changes. Going from 7 to 9, the exchange returns 7
  // and the bar is set; the next update gets 9 back and leaves the player's scrolling alone.
  if (std::exchange(shown_id_, state.temp8) != state.temp8) scroll_.set(1);

  const Message& letter = *state.message.at(state.temp8);
  message_title.set(letter.name);
  message.set(letter.message_text);
  panel_info(letter);
}

void Message_text_controller::panel_info(const Message& letter) {
  const auto sender = sender_of(game_.state, letter);
  message_panel.set_shown(sender.has_value());
  if (sender) {
    sender_name_.set(sender->name);
    sender_image_.set(sender->image);
    sender_stars_.set(star_sprite(sender->level));
  }

  const auto title = letter.typ == kSalesMessage ? game_.state.games_publish.get(letter.i1) : nullptr;
  cover.set_shown(title != nullptr);
  if (title) cover.set(game_.state, *title);

  button.set(first_link(game_, letter));
  button2.set(second_link(game_, letter));
}

}  // namespace company
