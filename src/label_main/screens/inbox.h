#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"

namespace label {

// The month's news, and the yearly pop-ups that follow when the player closes them.
class Inbox final : public common::FadingController {
 public:
  Inbox(LabelGame& game, engine::Panel& banners);

  // Opens the inbox at its first message, if it has one.
  void MessagePanel();
  void MessagePanelOFF();
  void set_message();
  void next_message();
  void back_message();
  void NewYearShow();

  engine::Panel NewRoundMessage{this, "NewRoundMessage", engine::kHidden};
  engine::Text m_header{this, "m_header"};
  engine::Text m_message{this, "m_message"};
  engine::Text message_count{this, "message_count"};
  engine::Text tura{this, "tura"};  // the month line

  engine::Panel GenreMessage{this, "GenreMessage", engine::kHidden};
  engine::Image genreMessage_IMAGE{this, "genreMessage_IMAGE"};
  engine::Text genre_caption{this, "genre_caption"};

 private:
  void start() override;
  void GenreMessageON();
  engine::Routine ShowNewYearMessage();

  LabelGame& game_;
  engine::Panel& banners_;
  int select_message = 0;
  engine::Handler* next_message_ = nullptr;
  engine::Handler* back_message_ = nullptr;
};

}  // namespace label
