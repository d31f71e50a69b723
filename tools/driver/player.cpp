/*
 * Plays the game through its window by sending Qt events straight to it and running frames on a
 * clock of its own. An action typically lays out the scene, looks up a control, waits until the
 * window would accept a press there, sends the events and runs two more frames. The game's objects
 * live in a Process that launch replaces, while the clock, the fake device, the data folder and
 * the record of layouts belong to the Player and outlast it. Warnings gathered meanwhile are
 * thrown as PlayError at the next wait, layout or picture.
 */
#include "driver/player.h"

#include <fmt/core.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickRenderControl>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <map>
#include <utility>

#include "driver/complaints.h"
#include "driver/controls.h"
#include "driver/inspection.h"
#include "driver/lettering_check.h"
#include "driver/script.h"
#include "frontend/game_window.h"
#include "frontend/platform/http.h"
#include "stages/stage.h"

// Q_INIT_RESOURCE must not be used inside a namespace, so this function stands outside them.
static void load_sample_layout() { Q_INIT_RESOURCE(sample); }

namespace driver {
namespace {

void throw_complaints() {
  if (std::string lines = Complaints::take(); !lines.empty()) throw PlayError("warnings:" + lines);
}

constexpr double kFrame = 1.0 / 60;
// In seconds of game time, so 180 stands for 10,800 frames however long they take to run.
constexpr double kLongestWait = 180;
constexpr int kFrameMilliseconds = 16;
// A frame on screen, or the window's first showing, under a sanitizer on a loaded machine.
constexpr int kLongestDrawMilliseconds = 60'000;

// A timestamp of 0 leaves a flickable to time the gesture on the wall clock.
void send_mouse(QWindow& window, QEvent::Type type, QPointF point, std::uint64_t timestamp = 0) {
  // Qt reports the buttons as they are after the event: a release no longer holds the left one. A
  // move holds it, but names no button of its own, since none changed.
  const Qt::MouseButtons held = type != QEvent::MouseButtonRelease ? Qt::LeftButton : Qt::NoButton;
  const Qt::MouseButton button = type != QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(type, point, point, point, button, held, Qt::NoModifier);
  event.setTimestamp(timestamp);
  // sendEvent delivers before it returns, so the event can live on the stack and the window has
  // handled it by the next line.
  QCoreApplication::sendEvent(&window, &event);
}

void click(QWindow& window, QPointF point) {
  send_mouse(window, QEvent::MouseButtonPress, point);
  send_mouse(window, QEvent::MouseButtonRelease, point);
}

void press_key(QWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(&window, &event);
  }
}

// Replies come on wall time, so the game's time stands still until they have.
class AwaitedHttp final : public engine::Http {
 public:
  explicit AwaitedHttp(const std::filesystem::path& data_folder)
      : http_(frontend::connect_to_scores(app::read_settings(data_folder), data_folder)) {}

  void send(const engine::HttpRequest& request, std::function<void(engine::HttpReply)> done) override {
    // Counted before sending, so that a reply from within send finds its request counted. The
    // count falls again before `done` runs: if `done` sends a follow-up, it goes 1, 0, 1, and
    // await_replies keeps waiting for the second reply.
    ++unanswered_;
    http_->send(request, [this, done = std::move(done)](engine::HttpReply reply) {
      --unanswered_;
      done(std::move(reply));
    });
  }

  void await_replies() const {
    while (unanswered_ > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

 private:
  int unanswered_ = 0;
  std::unique_ptr<engine::Http> http_;
};

}  // namespace

// All that a restart loses.
struct Player::Process {
  // The members are built in the order of their declaration, which matters: the services refer to
  // http, the program takes the services, and the window takes the program's scenes and the render
  // control. Destruction runs the other way, so the window goes first.
  Process(Player& player, const engine::Random& random)
      : http(player.options_.data_folder),
        services{player.device, player.adverts,
                 http,          player.options_.data_folder,
                 random,        app::read_settings(player.options_.data_folder)},
        program(services, player.options_.game),
        render_control(player.drawing_ == Drawing::kOffscreen ? std::make_unique<QQuickRenderControl>() : nullptr),
        window(program.scenes, {.company = player.options_.game == app::GameKind::kCompany, .animated = false},
               render_control.get()) {}

  AwaitedHttp http;
  engine::Services services;
  app::Program program;
  std::unique_ptr<QQuickRenderControl> render_control;  // none on screen
  frontend::GameWindow window;
};

Player::Player(app::Options options, Drawing drawing)
    : options_(std::move(options)), drawing_(drawing), complaints_(std::make_unique<Complaints>()) {
  load_sample_layout();
  // A backend chosen elsewhere is respected. The choice has to be made before the first window is
  // created, which restart does below.
  if (drawing_ == Drawing::kOffscreen && QQuickWindow::sceneGraphBackend().isEmpty()) {
    QQuickWindow::setSceneGraphBackend("software");
  }
  if (options_.data_folder.empty()) options_.data_folder = temporary_folder_.path();
  std::filesystem::create_directories(options_.data_folder);
  device.height = options_.height;
  read_layouts();
  restart();
}

// Defined here because the header only declares Process and Complaints, and a unique_ptr needs the
// complete type to destroy what it owns.
Player::~Player() = default;

void Player::tap(const std::string& control) {
  click(window(), ready(control));
  settle();
}

void Player::double_tap(const std::string& control, double seconds) {
  // The place is looked up once, so the second click lands there even if the first one moved or
  // removed the control. With 0 seconds, wait runs no frame between the two; with 0.25 it runs 15.
  const QPointF point = ready(control);
  click(window(), point);
  wait(seconds);
  click(window(), point);
  settle();
}

void Player::tap_at(std::pair<int, int> pixel) {
  click(window(), QPointF(pixel.first, pixel.second));
  settle();
}

void Player::drag(const std::string& control, double right, double down) {
  const QPointF by(right, down);
  constexpr int kMoves = 8;
  const QPointF from = find_control(laid_out_root(), control).point;
  // Milliseconds of game time, so that the speed of the gesture does not depend on how fast the
  // machine runs. The clock starts at 1 second, which keeps a timestamp from being 0, the value
  // that means wall time.
  const auto now = [this] { return static_cast<std::uint64_t>(std::lround(clock_ * 1000)); };
  send_mouse(window(), QEvent::MouseButtonPress, from, now());
  // A frame passes before each move, so the timestamps advance. A drag of 80 pixels is sent as
  // moves to 10, 20 and so on up to 80.
  for (int move = 1; move <= kMoves; ++move) {
    frame();
    send_mouse(window(), QEvent::MouseMove, from + by * move / kMoves, now());
  }
  wait(0.2);  // a finger that rests before it lifts sends nothing flying
  send_mouse(window(), QEvent::MouseButtonRelease, from + by, now());
  settle();
}

void Player::key(const std::string& name) {
  static const std::map<std::string, Qt::Key> kKeys{{"Escape", Qt::Key_Escape},
                                                    {"Back", Qt::Key_Back},
                                                    {"Return", Qt::Key_Return},
                                                    {"Enter", Qt::Key_Enter},
                                                    {"Space", Qt::Key_Space}};
  const auto found = kKeys.find(name);
  if (found == kKeys.end()) throw PlayError("there is no key " + name);
  // Called for its effects: the scene is up to date when the key arrives, and warnings raised
  // earlier are thrown before it is sent.
  laid_out_root();
  // A field inserts the text that an event carries, not its key code, so Space needs its
  // character.
  press_key(window(), found->second, Qt::NoModifier, found->second == Qt::Key_Space ? " " : "");
  settle();
}

void Player::type(const std::string& control, const std::string& text) {
  select_all_of(control);
  press_key(window(), Qt::Key_Backspace);
  // Goes by whole code points: a character that takes two UTF-16 units, such as an emoji, arrives
  // in one key press and not as two halves.
  for (const char32_t character : QString::fromStdString(text).toUcs4()) {
    press_key(window(), Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
  }
  settle();
}

void Player::paste(const std::string& control) {
  select_all_of(control);
  press_key(window(), Qt::Key_V, Qt::ControlModifier);
  settle();
}

void Player::paste(const std::string& control, const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  paste(control);
}

void Player::select_all_of(const std::string& control) {
  // The kind is checked before anything is pressed, so a wrong name leaves the screen as it was
  // apart from any scrolling.
  if (kind_of(*find_control(laid_out_root(), control).item) != "field") {
    throw PlayError(control + " is not a text field");
  }
  click(window(), ready(control));
  press_key(window(), Qt::Key_A, Qt::ControlModifier);
}

void Player::slide(const std::string& control, double value) {
  if (kind_of(*find_control(laid_out_root(), control).item) != "slider") {
    throw PlayError(control + " is not a slider");
  }
  // The point is worked out again on each look, so it follows the slider if the layout shifts
  // while the press is held back.
  click(window(), ready([&] { return point_for_value(*find_control(laid_out_root(), control).item, value); }));
  settle();
}

void Player::escape() {
  laid_out_root();
  for (double waited = 0; window().holds_back_key(); waited += kFrame) {
    if (waited > kLongestWait) throw PlayError("Escape is ignored for good");
    frame();
  }
  key("Escape");
}

std::pair<int, int> Player::reach(const std::string& control) {
  const QPoint pixel = find_control(laid_out_root(), control).point.toPoint();
  return {pixel.x(), pixel.y()};
}

bool Player::can_tap(const std::string& control) { return seek_control(laid_out_root(), control).has_value(); }

bool Player::is_held_back(const std::string& control) {
  const auto target = seek_control(laid_out_root(), control);
  return target && window().holds_press_at(target->point);
}

void Player::wait(double seconds) {
  // Time passes in whole frames: 0.1 seconds makes 6, and less than half a frame makes none.
  // Warnings are thrown after the last frame, not at the one that raised them.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) frame();
  throw_complaints();
}

void Player::escape_to(const std::string& control) {
  // This condition also acts: when the control cannot be tapped yet, it presses Escape and reports
  // false, and wait_until lets 0.1 seconds pass before asking again. The control is tried first,
  // so one that is already free costs no Escape.
  const auto is_free = [&] {
    if (can_tap(control)) return true;
    escape();
    return false;
  };
  wait_until(is_free, control);
}

void Player::wait_until(const std::function<bool()>& condition, const std::string& what) {
  constexpr double kStep = 0.1;
  // The condition is tested before any time passes. The limit counts these steps, about 1,800 of
  // them; frames that the condition runs itself, as escape does, come on top.
  for (int step = 0; !condition(); ++step) {
    if (step * kStep > kLongestWait) throw PlayError("waited in vain for " + what);
    wait(kStep);
  }
}

std::vector<std::string> Player::texts() { return readable_texts(laid_out_root()); }

bool Player::sees(const std::string& text) {
  return std::ranges::any_of(texts(), [&](const std::string& each) { return each.find(text) != std::string::npos; });
}

void Player::expect(const std::string& text) {
  if (!sees(text)) throw PlayError("no visible text contains " + quote(text));
}

void Player::absent(const std::string& text) {
  if (sees(text)) throw PlayError("a visible text contains " + quote(text));
}

std::vector<Control> Player::controls() { return usable_controls(laid_out_root()); }

std::vector<std::string> Player::control_names() { return driver::control_names(laid_out_root()); }

std::string Player::screen() {
  std::string report = fmt::format("scene {}\ntexts:", program().scenes.scene_name());
  for (const std::string& text : texts()) report += " " + quote(text);
  report += "\ncontrols:\n";
  for (const Control& each : controls()) {
    report += fmt::format("  {:6} {} {}\n", each.kind, each.name, each.caption.empty() ? "" : quote(each.caption));
  }
  return report;
}

void Player::shot(const std::filesystem::path& file) {
  laid_out_root();
  // The warnings are thrown after the picture is saved, so the file is there to look at even when
  // drawing it raised one.
  if (!window().grabWindow().save(file.c_str())) throw PlayError("cannot write " + file.string());
  throw_complaints();
}

void Player::stage(const std::string& name) {
  // Looked up before the running process is dropped, so an unknown name leaves the current game in
  // place.
  const auto found = stages::all_stages().find(name);
  if (found == stages::all_stages().end()) throw PlayError("there is no stage " + name);
  process_.reset();  // a stage always starts from the seed
  launch(found->second->game, [&](app::Program& program) {
    found->second->prepare(program);
    if (after_stage) after_stage(program, found->second->game);
  });
}

void Player::restart(app::GameKind game) {
  // The old process is still there when launch begins, so its random state carries on into the new
  // one.
  launch(game, [](app::Program& /*program*/) {});
}

void Player::play(const std::string& script) { run_script(*this, script, std::cout); }

app::Program& Player::program() { return process_->program; }

engine::Services& Player::services() { return process_->services; }

frontend::GameWindow& Player::window() { return process_->window; }

std::vector<std::string> Player::layout_faults() {
  std::vector<std::string> faults = find_layout_faults(laid_out_root());
  // Drops the cut-off faults of names that let_elide has admitted. The name is sought as quote()
  // writes it, less the first and last character, so that it also matches in the middle of a
  // longer text. Lettering faults are added afterwards and are not filtered.
  std::erase_if(faults, [&](const std::string& fault) {
    return fault.ends_with(" is cut off") && std::ranges::any_of(elided_names_, [&](const std::string& name) {
             const std::string quoted = quote(name);
             return fault.find(std::string_view(quoted).substr(1, quoted.size() - 2)) != std::string::npos;
           });
  });
  std::ranges::move(find_lettering_faults(window()), std::back_inserter(faults));
  return faults;
}

void Player::launch(app::GameKind game, const std::function<void(app::Program&)>& prepare) {
  // Copied out before the reset below, because the services that hold it go with the process.
  // Without a process the seed applies, or 1 if none was given.
  const engine::Random random = process_ ? services().random : engine::Random(options_.seed.value_or(1));
  // Emptied first, so the old game is gone before the new one reads the data folder. Assigning
  // over it would build the new process while the old one was still alive.
  process_.reset();
  options_.game = game;
  device.has_quit = false;
  process_ = std::make_unique<Process>(*this, random);

  window().resize(options_.width, options_.height);
  window().contentItem()->setSize(window().size());
  if (drawing_ == Drawing::kOnScreen) {
    window().show();
    QElapsedTimer waited;
    waited.start();
    // show() only asks for the window; the platform reports it as exposed through events, so they
    // must be processed while waiting.
    while (!window().isExposed()) {
      if (waited.elapsed() > kLongestDrawMilliseconds) throw PlayError("the window never showed on the screen");
      QCoreApplication::processEvents(QEventLoop::AllEvents, kFrameMilliseconds);
    }
  }
  QFocusEvent focus(QEvent::FocusIn);
  QCoreApplication::sendEvent(&window(), &focus);
  // Set before prepare runs, so layouts that a stage opens are recorded too. A widget name counts
  // once over all launches, and later layouts with that name are not searched again.
  window().bridge().on_layout_created = [this](const engine::Controller& controller) {
    if (!layouts_shown_.insert(controller.widget_name()).second) return;
    unused_members_.merge(find_unused_members(controller, options_.game == app::GameKind::kCompany));
  };
  prepare(program());
  settle();
}

void Player::frame() {
  // Replies are delivered before the clock moves, so a request sent in one frame is answered by
  // the time the next one is played.
  process_->http.await_replies();
  clock_ += kFrame;
  window().frame(kFrame);
  QCoreApplication::processEvents();
  // processEvents leaves objects passed to deleteLater waiting for control to return to an outer
  // event loop. This destroys them now, so removed items do not pile up from frame to frame.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPointF Player::ready(const std::string& control) {
  bool first_look = true;
  return ready([&] {
    const auto target = seek_control(laid_out_root(), control);
    // On the first look a missing control is left to find_control below. On a later look it means
    // that the control was lost during the wait, hence the error of its own.
    if (!target && !std::exchange(first_look, false)) {
      // The game may open a panel at any time: a tap that waits for the guard may find its control covered.
      throw PlayError("while a tap on " + control + " was held back, a panel came in front of it");
    }
    // Needed when the first look finds the control: the test above then stops at `!target` and
    // leaves the flag set.
    first_look = false;
    return target ? target->point : find_control(laid_out_root(), control).point;
  });
}

QPointF Player::ready(const std::function<QPointF()>& place) {
  // The place is asked for anew after each frame, since items may move. The returned point holds
  // for the present frame, so the caller should press before running another.
  for (double waited = 0;; waited += kFrame) {
    const QPointF point = place();
    if (!window().holds_press_at(point)) return point;
    if (waited > kLongestWait) throw PlayError("a control ignores taps for good");
    frame();
  }
}

// One frame for a request to be seen, one for what that raises in turn.
void Player::settle() { wait(2 * kFrame); }

void Player::draw() {
  QEventLoop until_drawn;
  // With a threaded render loop the signal comes from the render thread. Queued, it is handled on
  // this thread inside exec, where quit takes effect.
  const QMetaObject::Connection drawn =
      QObject::connect(&window(), &QQuickWindow::frameSwapped, &until_drawn, &QEventLoop::quit, Qt::QueuedConnection);
  // The loop is the timer's context, so a timer still pending when this function returns cannot
  // call into the destroyed loop. Exit code 1 tells the timeout from quit's 0.
  QTimer::singleShot(kLongestDrawMilliseconds, &until_drawn, [&] { until_drawn.exit(1); });
  window().update();
  const bool timed_out = until_drawn.exec() != 0;
  QObject::disconnect(drawn);
  if (timed_out) throw PlayError("the render loop drew no frame");
}

QQuickItem& Player::laid_out_root() {
  // Laying out may create rows, whose cells are drawn and laid out in turn.
  for (int pass = 0; pass < 2; ++pass) {
    if (process_->render_control) {
      // Runs the pending layout work without drawing, which is enough offscreen as pictures are
      // rendered when grabbed.
      process_->render_control->polishItems();
    } else {
      draw();  // which lays out first
    }
    window().sync();
  }
  // Most ways of looking at the screen come through here, so a QML warning surfaces even in a
  // script that only reads texts.
  throw_complaints();
  return *window().contentItem();
}

}  // namespace driver
