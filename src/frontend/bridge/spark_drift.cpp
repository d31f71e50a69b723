#include "frontend/bridge/spark_drift.h"

#include <cmath>
#include <numbers>

namespace frontend {
namespace {

// The same scatter every time, without a table.
double scatter(int index, int salt) {
  return std::fmod(std::abs(std::sin(index * 127.1 + salt * 311.7) * 43758.5453), 1);
}

}  // namespace

void SparkDrift::set_field(QQuickItem* field) {
  if (field_ == field) return;
  if (field_) field_->disconnect(this);
  field_ = field;
  occlusion_.set_item(field);
  if (field_) {
    connect(field_, &QQuickItem::widthChanged, this, qOverload<>(&SparkDrift::place));
    connect(field_, &QQuickItem::heightChanged, this, qOverload<>(&SparkDrift::place));
  }
  place();
  emit changed();
}

void SparkDrift::set_time(double time) {
  if (time_ == time) return;
  time_ = time;
  place();
  emit changed();
}

void SparkDrift::set_hiding(bool hiding) {
  if (hiding_ == hiding) return;
  hiding_ = hiding;
  place();
  emit changed();
}

void SparkDrift::add(QQuickItem* spark, int index) {
  if (spark == nullptr || index < 0) return;
  if (sparks_.size() <= static_cast<std::size_t>(index)) sparks_.resize(index + 1);
  sparks_[index] = spark;
  if (field_) place(*spark, index, field_->itemTransform(nullptr, nullptr));
}

void SparkDrift::place() {
  if (!field_) return;
  const QTransform to_window = field_->itemTransform(nullptr, nullptr);
  for (std::size_t index = 0; index < sparks_.size(); ++index) {
    if (sparks_[index]) place(*sparks_[index], static_cast<int>(index), to_window);
  }
}

void SparkDrift::place(QQuickItem& spark, int index, const QTransform& to_window) {
  // Whole laps, so that nothing jumps when the time starts again.
  const double lap = std::fmod(scatter(index, 2) + time_ * (4 + index % 4), 1);
  const QPointF at{scatter(index, 1) * field_->width() + 18 * std::sin(lap * 9 + index), (1 - lap) * field_->height()};
  // One that is not drawn is left where it was until it comes out, so that the window has nothing to update for it.
  if (hiding_ && occlusion_.hides(to_window.mapRect(QRectF(at, spark.size())))) {
    spark.setVisible(false);
    return;
  }
  spark.setPosition(at);
  spark.setOpacity(0.55 * std::sin(lap * std::numbers::pi));
  spark.setVisible(true);
}

}  // namespace frontend
