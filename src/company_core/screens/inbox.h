/*
 * Declares the message list and the reader, which do not call each other: the chosen id in the
 * game state is their only link here. The list rebuilds its rows on request, while the reader
 * refreshes itself at every update. The `reader` panel is public so that the owner of the list can
 * place something in it.
 */
#pragma once

#include "company_core/screens/game_box.h"
#include "company_core/screens/message_links.h"
#include "engine/controller.h"

namespace company {

// The list of messages, newest first, with a place for the reader beside it.
class Message_Controller final : public engine::Controller {
 public:
  explicit Message_Controller(CompanyGame& game) : Controller("Inbox"), game_(game) {}

  engine::Panel reader{this, "reader"};

 private:
  void start() override { instiate_license(); }
  void update() override;
  void instiate_license();

  CompanyGame& game_;
  engine::ListView messages_{this, "messages"};
};

// Shows message `temp8`, or else the first of the list.
class Message_text_controller final : public engine::Controller {
 public:
  explicit Message_text_controller(CompanyGame& game);

 private:
  // One optional link: shown with text and icon when the message offers it, hidden otherwise.
  struct LinkButton : engine::Group {
    LinkButton(Group* owner, std::string name);
    void set(std::optional<MessageLink> link);

    engine::Text text{this, "text"};
    engine::Image icon{this, "icon"};
    // Replaced at each set(), so click handlers must go through the button and not keep a copy.
    std::function<void()> open;
  };

  void update() override;
  void panel_info(const Message& letter);

  CompanyGame& game_;
  engine::Text message_title{this, "message_title"};
  engine::Text message{this, "message"};
  engine::Panel message_panel{this, "message_panel", engine::kHidden};
  engine::Text sender_name_{this, "sender_name"};
  engine::Image sender_image_{this, "sender_image"};
  engine::Image sender_stars_{this, "sender_stars"};
  GameBox cover{this, "cover", engine::kHidden};
  LinkButton button{this, "button"};
  LinkButton button2{this, "button2"};
  engine::Scrollbar scroll_{this, "scroll"};
  // The id drawn at the last update, kept to tell a new message from a redraw of the same one.
  int shown_id_ = 0;
};

}  // namespace company
