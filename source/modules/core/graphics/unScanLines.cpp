#include "modules/core/graphics/unScanLines.h"

#include <algorithm>
#include <cmath>

namespace velmarion {
namespace {

constexpr int GlyphStrength = 18;

TSegment Moved(TSegment line, TPoint by) {
  return {{line.From.X + by.X, line.From.Y + by.Y}, {line.To.X + by.X, line.To.Y + by.Y}};
}

TPoint Turned(TPoint point, const TGlyphPlacement& placement) {
  const double cosine = std::cos(placement.Angle) * placement.Scale;
  const double sine = std::sin(placement.Angle) * placement.Scale;
  return {static_cast<int>(point.X * cosine - point.Y * sine), static_cast<int>(point.X * sine + point.Y * cosine)};
}

void AppendLittleEndian(std::string& out, std::initializer_list<int> values, int bytesEach) {
  for (const int value : values) {
    for (int byte = 0; byte < bytesEach; ++byte) out += static_cast<char>(value >> (8 * byte));
  }
}

}  // namespace

TColour ColourBetween(int position, int range, TColour from, TColour to) {
  const auto channel = [&](int first, int last) {
    return static_cast<uint8_t>(std::clamp(first + position * (last - first) / range, 0, UINT8_MAX));
  };
  return {channel(from.Red, to.Red), channel(from.Green, to.Green), channel(from.Blue, to.Blue)};
}

TScanLines::TScanLines(int width, int height, TColour colour)
    : Width(std::max(width, 0)), Height(std::max(height, 0)), Pixels(static_cast<size_t>(Width) * Height, colour) {}

void TScanLines::Walk(TSegment line, auto visit) const {
  auto [from, to] = line;
  const bool level = std::abs(to.X - from.X) > std::abs(to.Y - from.Y);
  const auto major = level ? &TPoint::X : &TPoint::Y;
  const auto minor = level ? &TPoint::Y : &TPoint::X;
  if (from.*major > to.*major) std::swap(from, to);

  const int steps = to.*major - from.*major + 1;
  for (int step = 0; step < steps; ++step) {
    TPoint point = from;
    point.*major += step;
    point.*minor += (to.*minor - from.*minor + 1) * step / steps;
    if (point.X >= 0 && point.X < Width && point.Y >= 0 && point.Y < Height) visit(IndexOf(point));
  }
}

TColour TScanLines::LineColour(TSegment line) const {
  int red = 0;
  int green = 0;
  int blue = 0;
  int count = 0;
  Walk(line, [&](size_t index) {
    red += Pixels[index].Red;
    green += Pixels[index].Green;
    blue += Pixels[index].Blue;
    ++count;
  });
  const auto average = [&](int sum) { return static_cast<uint8_t>(sum / std::max(count, 1)); };
  return {average(red), average(green), average(blue)};
}

void TScanLines::DrawLine(TSegment line, TColour colour, int strength) {
  if (strength == 0) return;
  Walk(line, [&](size_t index) { Pixels[index] = ColourBetween(strength, 100, Pixels[index], colour); });
}

void TScanLines::DrawThickLine(TSegment line, TColour colour, int strength, int radius) {
  for (int x = 1 - radius; x < radius; ++x) {
    for (int y = 1 - radius; y < radius; ++y) {
      const double depth = radius - std::sqrt(x * x + y * y);
      DrawLine(Moved(line, {x, y}), colour, static_cast<int>(depth * depth * strength / (radius * radius)));
    }
  }
}

void TScanLines::DrawGlyph(char digit, const TGlyphPlacement& placement, TColour colour, bool maskMode) {
  const TGlyph* glyph = FindGlyph(digit);
  if (glyph == nullptr) return;
  const auto draw = [&](const TSegment& stroke) {
    const TSegment turned{Turned(stroke.From, placement), Turned(stroke.To, placement)};
    DrawThickLine(Moved(turned, placement.Centre), colour, GlyphStrength, placement.Radius);
  };
  std::ranges::for_each(glyph->Strokes, draw);
  if (maskMode) std::ranges::for_each(glyph->Guards, draw);
}

void TScanLines::AppendBitmap(std::string& out) const {
  constexpr int HeadersSize = 54;
  constexpr int InfoHeaderSize = 40;
  constexpr int Planes = 1;
  constexpr int BitsPerPixel = 24;
  constexpr int Uncompressed = 0;
  const int padding = (4 - Width * 3 % 4) % 4;
  const int rowsSize = (Width * 3 + padding) * Height;

  out += "BM";
  AppendLittleEndian(out, {HeadersSize + rowsSize, 0, HeadersSize, InfoHeaderSize, Width, Height}, 4);
  AppendLittleEndian(out, {Planes, BitsPerPixel}, 2);
  AppendLittleEndian(out, {Uncompressed, rowsSize, 0, 0, 0, 0}, 4);
  for (int y = Height - 1; y >= 0; --y) {
    for (int x = 0; x < Width; ++x) {
      const TColour pixel = Pixel({x, y});
      AppendLittleEndian(out, {pixel.Blue, pixel.Green, pixel.Red}, 1);
    }
    out.append(padding, '\0');
  }
}

}  // namespace velmarion
