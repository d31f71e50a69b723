#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.h"
#include "fakes/fake_platform.h"

class QPointF;
class QQuickItem;

namespace frontend {
class GameWindow;
}

namespace driver {

class Complaints;

class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Control {
  std::string kind;      // "button", "card", "slider", "field" or "list"
  std::string name;      // "BankInfo.LoanTake", "Market.rows[3]"
  std::string caption;   // its texts
  bool closes = false;   // Escape would press it
  bool primary = false;  // drawn as the way forward
  double minimum = 0;    // a slider's range
  double maximum = 0;
};

// Where a Player's frames are drawn.
enum class Drawing {
  kOffscreen,  // by the software renderer, whenever the player looks
  // In a window on the screen, by the render loop and the graphics stack that the game itself uses, on the render
  // loop's own thread: some faults show only there. It needs a platform with windows.
  kOnScreen,
};

// Plays the real layouts, offscreen or on screen, on its own clock, with real pointer and key events. It needs a
// QGuiApplication.
// Whatever a player could not do throws PlayError, and so does any QML warning or missing resource.
//
// A control is named by a caption in double quotes, or by its name or the end of it: "LoanTake", "rows[3]".
class Player {
 public:
  explicit Player(app::Options options = {}, Drawing drawing = Drawing::kOffscreen);
  ~Player();

  // Each scrolls to the control if need be, and then lets two frames pass. A control that a panel has just uncovered
  // ignores taps for a moment; a player who means to tap it waits for that, as a person would.
  void tap(const std::string& control);
  // Two taps at one place, `seconds` apart on the game's clock, with frames running between them; at 0 both come in
  // one frame. Only the first waits for the control.
  void double_tap(const std::string& control, double seconds = 0);
  // A tap on a pixel, whatever lies there: as a finger that lands after the control under it has gone.
  void tap_at(std::pair<int, int> pixel);
  void type(const std::string& control, const std::string& text);
  // Replaces a field's text with what the clipboard holds, or with `text` put there first.
  void paste(const std::string& control);
  void paste(const std::string& control, const std::string& text);
  void slide(const std::string& control, double value);
  // Presses on the control without waiting for it, moves by so many pixels over a few frames, rests and lifts.
  void drag(const std::string& control, double right, double down);
  // Escape, Back, Return, Enter or Space, at once.
  void key(const std::string& name);
  // Escape once it would not be ignored: as a tap, a moment after it has acted or a panel has opened or closed.
  void escape();
  // Scrolls to the control, and gives the pixel at which it can be tapped.
  std::pair<int, int> reach(const std::string& control);
  bool can_tap(const std::string& control);
  // Whether the control can be reached but a tap there would be held back for now, as one just after a panel opened.
  bool is_held_back(const std::string& control);

  void wait(double seconds);
  // Waits until the condition holds, for three minutes of game time at most. `what` is for the error message.
  void wait_until(const std::function<bool()>& condition, const std::string& what);
  // Presses Escape, as often as it takes, until the control can be tapped.
  void escape_to(const std::string& control);

  // Texts behind a modal panel or scrolled out of sight do not count.
  std::vector<std::string> texts();
  bool sees(const std::string& text);
  void expect(const std::string& text);
  void absent(const std::string& text);
  // What can be used now, without scrolling.
  std::vector<Control> controls();
  // Of those too that are covered or scrolled out of sight.
  std::vector<std::string> control_names();
  std::string screen();
  void shot(const std::filesystem::path& file);

  void stage(const std::string& name);
  // A new process's view of the same data folder.
  void restart() { restart(options_.game); }
  void restart(app::GameKind game);

  // Runs commands, one a line; see script.h.
  void play(const std::string& script);

  app::Program& program();
  label::LabelGame& label() { return program().label; }
  company::CompanyGame& company() { return program().company; }
  engine::Services& services();
  frontend::GameWindow& window();

  // Texts that are cut off or overlap, and controls too small to touch, on the screen as it stands.
  std::vector<std::string> layout_faults();
  // From now on a text that holds `name` may be elided, as the screens elide a long name that the player typed.
  void let_elide(const std::string& name) { elided_names_.insert(name); }
  // Over the whole run: widgets and handlers that their layout never names, and the layouts that were created.
  const std::set<std::string>& unused_members() const { return unused_members_; }
  const std::set<std::string>& layouts_shown() const { return layouts_shown_; }

  fakes::FakeDevice device;
  fakes::FakeAdverts adverts;
  // Works on the game of every stage after the stage has prepared it, before its first frame.
  std::function<void(app::Program&, app::GameKind)> after_stage;

 private:
  struct Process;

  void launch(app::GameKind game, const std::function<void(app::Program&)>& prepare);
  void frame();
  // On screen: until the render loop has drawn a frame of the scene as it stands.
  void draw();
  void settle();
  void select_all_of(const std::string& control);
  // Where the control can be tapped, once it no longer ignores taps.
  QPointF ready(const std::string& control);
  QPointF ready(const std::function<QPointF()>& place);
  QQuickItem& laid_out_root();

  app::Options options_;
  Drawing drawing_;
  double clock_ = 1;  // seconds of frames played, for the timestamps of a drag
  fakes::TemporaryFolder temporary_folder_;
  std::unique_ptr<Complaints> complaints_;
  std::unique_ptr<Process> process_;
  std::set<std::string> unused_members_;
  std::set<std::string> layouts_shown_;
  std::set<std::string> elided_names_;
};

}  // namespace driver
