#pragma once

#include <QPainterPath>

#include <initializer_list>

// Angles are degrees, clockwise from twelve o'clock.
namespace frontend::art {

QPointF polar(double x, double y, double radius, double angle);

// Reads the absolute commands M, L, H, V, Q, C and Z of SVG path data.
QPainterPath outline(const char* data);
QPainterPath polygon(std::initializer_list<QPointF> corners);
QPainterPath circle(double x, double y, double radius);
QPainterPath rounded(double x, double y, double width, double height, double radius);
QPainterPath regular(double x, double y, double radius, int sides, double turn = 0);
QPainterPath star(double x, double y, double radius, int points = 5, double waist = 0.47);
// A circle whose rim swells `lobes` times by the share `depth`.
QPainterPath rosette(double x, double y, double radius, int lobes, double depth, double turn = 0);
// Everything below a sine wave, across a square canvas.
QPainterPath swell(double y, double height, double wavelength, double phase);

}  // namespace frontend::art
