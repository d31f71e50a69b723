/*
 * Lets the player page through the month's messages and runs what follows when they are closed.
 * MessagePanel starts at the first message; next_message and back_message move select_message and
 * call set_message to redraw. MessagePanelOFF empties the list and then starts the follow-ups,
 * some of which depend on the month.
 */
#include "label_main/screens/inbox.h"

#include <fmt/core.h>

#include "label_core/records/genre_names.h"
#include "label_main/rules/month_steps.h"
#include "label_main/rules/taxes.h"

namespace label {

Inbox::Inbox(LabelGame& game, engine::Panel& banners) : FadingController("MonthInbox"), game_(game), banners_(banners) {
  bind("MessagePanelOFF", &Inbox::MessagePanelOFF);
  // The result of bind is kept so that set_message can switch the two controls off at either end
  // of the list.
  next_message_ = &bind("next_message", &Inbox::next_message);
  back_message_ = &bind("back_message", &Inbox::back_message);
  bind("GenreMessageOFF", [this] { GenreMessage.hide(); });
}

void Inbox::MessagePanel() {
  select_message = 0;
  if (!game_.state.Messages.empty()) {
    NewRoundMessage.show();
    FadeCanvasGroupAlpha(0.5, 1, NewRoundMessage, 1.1);
  }
  // The month step has dropped the open list of released albums or videos.
  if (game_.state.t_view == "WydanePlyty") game_.requests.SprzedazController.create_mojeplyty = true;
  if (game_.state.t_view == "WydaneVideo") game_.requests.SprzedazController.create_mojevideo = true;
}

void Inbox::MessagePanelOFF() {
  fade_out(NewRoundMessage, 0.4);
  game_.state.Messages.clear();
  request_released_album_lesson(game_);
  // At 12 the new year greeting appears, at 11 the genre panel with a newly drawn genre; other
  // months show neither.
  if (game_.month.oplata == kTaxMonth) NewYearShow();
  if (game_.month.oplata == kTaxWarningMonth) GenreMessageON();
  game_.requests.QV_NewRoundontroller.CheckAchiv = true;
  request_charts_hint(game_);
}

void Inbox::set_message() {
  const auto& messages = game_.state.Messages;
  if (messages.has_position(select_message)) {
    m_header.set(messages.nth(select_message).header);
    m_message.set(messages.nth(select_message).message);
    // Positions count from 0 but are shown from 1: position 0 of three messages reads 1 / 3.
    message_count.set(fmt::format("{}   /   {}", select_message + 1, messages.size()));
  } else {
    m_header.set("NO MESSAGES");
    m_message.set("We do not have new information for you .");
    message_count.set("0   /   0");
  }
  tura.set(fmt::format("Round :  {}", game_.state.tura));
  back_message_->set_available(select_message > 0);
  next_message_->set_available(messages.has_position(select_message + 1));
}

void Inbox::next_message() {
  // Checked here too, since a step past the end would make set_message write "NO MESSAGES" while
  // messages remain.
  if (!game_.state.Messages.has_position(select_message + 1)) return;
  ++select_message;
  set_message();
}

void Inbox::back_message() {
  if (select_message == 0) return;
  --select_message;
  set_message();
}

void Inbox::NewYearShow() { run(ShowNewYearMessage()); }

void Inbox::start() {
  // A label created on a small screen.
  if (game_.label().height < 200) m_message.set_max_size(17);
}

void Inbox::GenreMessageON() {
  // Drawn from 1 upwards and stored first, because the picture and the caption below read it back
  // from the state.
  game_.state.genre = game_.random().between(1, kGenreCount);
  GenreMessage.show();
  genreMessage_IMAGE.set("MusicGenre/", game_.state.genre);
  genre_caption.set(name_of_genre(game_.state.genre));
}

engine::Routine Inbox::ShowNewYearMessage() {
  // Held in the coroutine's frame, so it is still at hand for destroy after the wait.
  const auto greeting = spawn<engine::Controller>(banners_, "NewYearMessage");
  co_await engine::seconds(2.7);
  greeting->destroy();
}

}  // namespace label
