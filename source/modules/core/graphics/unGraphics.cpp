#include "modules/core/graphics/unGraphics.h"

#include <cstdlib>
#include <numbers>

#include "modules/core/graphics/unScanLines.h"
#include "platform/unRandom.h"

namespace velmarion {
namespace {

struct TGradient {
  TColour Left;
  TColour Right;
};

constexpr TGradient Gradients[] = {
    {{41, 182, 161}, {158, 69, 114}},  {{198, 69, 114}, {41, 182, 161}}, {{108, 173, 106}, {138, 85, 159}},
    {{138, 85, 159}, {108, 173, 106}}, {{156, 68, 162}, {77, 173, 137}}, {{77, 173, 137}, {156, 68, 162}},
    {{85, 184, 116}, {156, 84, 129}},  {{156, 84, 129}, {85, 184, 116}}, {{69, 160, 135}, {0, 66, 65}},
    {{0, 66, 65}, {69, 160, 135}},     {{225, 77, 77}, {83, 187, 116}},  {{83, 187, 116}, {225, 77, 77}},
    {{86, 170, 128}, {156, 71, 156}},  {{156, 71, 156}, {86, 170, 128}}, {{165, 99, 118}, {97, 180, 112}},
    {{97, 180, 112}, {165, 99, 118}},
};

constexpr TColour White{255, 255, 255};
constexpr TColour Black{};

constexpr int DigitCount = 4;
constexpr TPoint FirstDigitCentre{15, 18};
constexpr int DigitPitch = 35;
constexpr int DigitJitter = 15;
constexpr int MaxTiltDegrees = 30;

constexpr int NoiseStrokes = 15;
constexpr int NoiseStrength = 18;
constexpr int NoiseRadius = 4;
constexpr int MinNoiseSpan = 5;
// The digits and the earlier strokes may leave no room for another.
constexpr int MaxNoiseTries = 10000;

int RandomSign() { return Random(2) == 0 ? -1 : 1; }

TGlyphPlacement RandomPlacement(int index) {
  const bool large = Random(2) == 1;
  return {.Centre = {FirstDigitCentre.X + index * DigitPitch + Random(DigitJitter),
                     FirstDigitCentre.Y + Random(DigitJitter)},
          .Radius = large ? 10 : 8,
          .Scale = large ? 1.2 : 1.1,
          .Angle = (Random(2 * MaxTiltDegrees) - MaxTiltDegrees) * std::numbers::pi / 180};
}

class TNumberPicture {
 public:
  TNumberPicture(int width, int height) : Picture(width, height, White), Mask(width, height, White) {}

  void DrawBackground() {
    for (int x = 0; x < Picture.Width; ++x) Picture.DrawLine({{x, 0}, {x, Picture.Height}}, ColourAt(x), 100);
  }

  void DrawDigits(std::string_view digits) {
    for (int index = 0; index < std::ssize(digits); ++index) {
      const TGlyphPlacement placement = RandomPlacement(index);
      // The outer digits take their colour from the inside of the gradient, where it is sure to differ.
      const int side = index == 0 ? 1 : index == DigitCount - 1 ? -1 : RandomSign();
      const TColour colour = ColourApart((placement.Centre.X + placement.Centre.Y) / 2, side);
      Picture.DrawGlyph(digits[index], placement, colour, false);
      Mask.DrawGlyph(digits[index], placement, Black, true);
    }
  }

  void DrawNoise() {
    for (int drawn = 0, tries = 0; drawn < NoiseStrokes && tries < MaxNoiseTries; ++tries) {
      const TSegment line{RandomPoint(), RandomPoint()};
      if (!HasRoomFor(line)) continue;
      const TColour colour = ColourApart((line.From.X + line.To.X) / 2, RandomSign());
      Picture.DrawThickLine(line, colour, NoiseStrength, NoiseRadius);
      Mask.DrawThickLine(line, Black, NoiseStrength, NoiseRadius);
      ++drawn;
    }
  }

  void AppendTo(std::string& out) const { Picture.AppendBitmap(out); }

 private:
  TColour ColourAt(int x) const { return ColourBetween(x, std::max(Picture.Width, 1), Gradient.Left, Gradient.Right); }
  // A colour of the same gradient that stands out against the background at `x`.
  TColour ColourApart(int x, int side) const { return ColourAt(x + side * (Picture.Width * 2 / 3)); }

  TPoint RandomPoint() const { return {Random(Picture.Width), Random(Picture.Height)}; }

  bool HasRoomFor(TSegment line) const {
    return std::abs(line.To.X - line.From.X) >= MinNoiseSpan && std::abs(line.To.Y - line.From.Y) >= MinNoiseSpan &&
           Mask.LineColour(line) == White;
  }

  TScanLines Picture;
  // White where noise may still go.
  TScanLines Mask;
  TGradient Gradient = Gradients[Random(std::ssize(Gradients))];
};

}  // namespace

void TGraphics::DrawNumber(std::string_view text, std::string& out, int width, int height) const {
  TNumberPicture picture(width, height);
  picture.DrawBackground();
  picture.DrawDigits(text.substr(0, DigitCount));
  picture.DrawNoise();
  picture.AppendTo(out);
}

}  // namespace velmarion
