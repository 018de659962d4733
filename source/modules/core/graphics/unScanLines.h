#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modules/core/graphics/unStrokeFont.h"

namespace velmarion {

struct TColour {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;

  bool operator==(const TColour&) const = default;
};

// The colour at `position` of a gradient `range` long. Beyond its ends the gradient goes on until a channel is full.
TColour ColourBetween(int position, int range, TColour from, TColour to);

struct TGlyphPlacement {
  TPoint Centre;
  int Radius = 1;
  double Scale = 1;
  double Angle = 0;
};

// A canvas that clips whatever falls outside it. A strength is the percentage of the new colour in the blend.
// It belongs to one thread at a time.
class TScanLines {
 public:
  TScanLines(int width, int height, TColour colour);

  TColour Pixel(TPoint point) const { return Pixels[IndexOf(point)]; }
  // The average along the line; black when all of it lies outside.
  TColour LineColour(TSegment line) const;

  void DrawLine(TSegment line, TColour colour, int strength);
  // A soft stroke that fades towards `radius` pixels from the line.
  void DrawThickLine(TSegment line, TColour colour, int strength, int radius);
  // With `maskMode` the glyph's guards are drawn too.
  void DrawGlyph(char digit, const TGlyphPlacement& placement, TColour colour, bool maskMode);

  // As an uncompressed 24-bit BMP file.
  void AppendBitmap(std::string& out) const;

  const int Width;
  const int Height;

 private:
  size_t IndexOf(TPoint point) const { return static_cast<size_t>(point.Y) * Width + point.X; }
  // Calls `visit` with the index of each of the line's pixels that lies on the canvas.
  void Walk(TSegment line, auto visit) const;

  std::vector<TColour> Pixels;
};

}  // namespace velmarion
