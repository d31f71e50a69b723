#pragma once

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace frontend {

// Holds back the taps that land on what a panel has just uncovered, on a panel that has just opened, or where a control
// has just acted. A thumb that taps twice closes or opens a panel with the first tap, or turns a page, and the second
// would act on whatever then lies under it: for a moment after a panel opens or closes, and all the while it fades
// out, a press where it takes or took presses reaches only the live panels in front of it, which hold taps on their
// own for a moment after they open; and for a moment after a tap makes a control act, a press where the control lay
// reaches only the live panels in front of its own, unless its taps are meant to count one by one. Time is the frame
// clock.
//
// A press that is held back and then moves as far as a drag is not a tap: what it was held from may take it as a drag
// once it moves. Back and Escape press the topmost control that closes, as a tap there would, and are held back as
// such a tap is; and one that made a control act holds the next for a moment, since the control it presses then may
// lie anywhere.
//
// Input lands between frames and is handled before the next, which brings the time that passed meanwhile: on a loaded
// machine a frame may bring a quarter of a second, which may all have passed after the input landed. What input sets
// off is held from the next frame on, less a steady frame's time, so that it is held for the whole moment after it
// landed however slowly frames come.
class TapGuard {
 public:
  static constexpr double kHold = 0.3;

  // A frame begins, `seconds` after the last.
  void advance(double seconds);
  // The frame has been drawn: what follows until the next is input.
  void frame_drawn() { between_frames_ = true; }
  // Compares the overlays with how they stood at the last look. `layer` holds the surfaces of those that show.
  void look(QQuickItem& layer, QSizeF window);
  // The scene has been replaced: nothing on screen was in front before.
  void replace_all(QSizeF window);
  bool holds(QQuickItem& root, QPointF point) const;
  // Whether a press held back at `from` that has moved to `to` is a drag that a flickable or slider under `from` takes.
  static bool is_drag(QQuickItem& root, QPointF from, QPointF to);
  // Whether Back or Escape, which would press the control at `point`, is held back.
  bool holds_key(QQuickItem& root, QPointF point) const;
  // Back or Escape has made a control act.
  void key_acted();
  // A press that was let through lands on `item`, the item that takes it, if any.
  void pressed(QQuickItem* item);
  // Its gesture is over and handled: a control that it made act holds taps where it lay.
  void released();

 private:
  struct Surface {
    QPointer<QQuickItem> item;
    double z = 0;
    bool live = false;          // neither closing nor hidden
    std::vector<QRectF> areas;  // where it takes presses
  };
  struct Hold {
    QPointer<QQuickItem> surface;
    std::vector<QRectF> areas;
    // Presses that land on a live surface above this height pass: one that opens above a closing panel holds taps
    // for as long as any panel that opens, not for as long as the one beneath takes to fade.
    double z = 0;
    double until = 0;
    bool set_by_input = false;  // between frames: the next frame's time is when it lasts from
  };
  struct Press {
    QPointer<QQuickItem> control;  // one that acts, and whose quick taps do not each count
    int acts = 0;                  // how many times it had acted when pressed
    QRectF area;
  };

  Hold& hold_for(const Surface& surface);
  // Holds from now for kHold, or from the next frame on if it is input that holds.
  void hold_from_now(Hold& hold);
  QQuickItem* surface_of(QQuickItem* item) const;

  double clock_ = 0;
  double key_held_until_ = -1;
  bool key_held_by_input_ = false;
  bool between_frames_ = true;
  QPointer<QQuickItem> layer_;
  std::vector<Surface> surfaces_;
  std::vector<Hold> holds_;
  Press press_;
};

}  // namespace frontend
