/*
 * Checks drawing and the bitmap format down to single bytes, on canvases small enough to work out
 * by hand.
 */
#include <gtest/gtest.h>

#include "modules/core/graphics/unGraphics.h"
#include "modules/core/graphics/unScanLines.h"

namespace velmarion {
namespace {

constexpr TColour White{255, 255, 255};
constexpr TColour Black{};

TEST(Canvas, BlendsClipsAndWritesTheBottomRowFirst) {
  // Position -100 of 100 extends the line backwards: red 10 - 90 = -80 stops at 0, green 200 + 100
  // stops at 255, blue is 100 + 10 = 110.
  EXPECT_EQ(ColourBetween(-100, 100, {10, 200, 100}, {100, 100, 90}), (TColour{0, 255, 110}));
  TScanLines canvas(1, 2, Black);
  canvas.DrawLine({{-5, 1}, {5, 1}}, {2, 4, 6}, 50);
  std::string file;
  canvas.AppendBitmap(file);
  // Half of {2, 4, 6} over black is {1, 2, 3}, stored as blue, green, red and one padding byte.
  EXPECT_EQ(file.substr(54), std::string("\3\2\1\0\0\0\0\0", 8));
}

TEST(Canvas, DrawsTheDigitsFromTwoToNine) {
  for (char digit = '0'; digit <= '9'; ++digit) {
    TScanLines canvas(40, 40, White);
    canvas.DrawGlyph(digit, {.Centre = {20, 20}, .Radius = 4}, Black, false);
    EXPECT_EQ(canvas.LineColour({{20, 0}, {20, 39}}) != White, digit >= '2') << digit;
  }
}

TEST(NumberPicture, IsABitmapEvenWithNoRoomForNoise) {
  std::string file;
  TGraphics().DrawNumber("2589", file, 154, 50);
  // A row of 154 * 3 = 462 bytes is padded to 464; 50 rows and the 54-byte header make 23254, or
  // 0x5AD6.
  EXPECT_EQ(file.size(), 23254);
  EXPECT_EQ(file.substr(0, 6), std::string("BM\xD6\x5A\0\0", 6)) << "strict readers refuse a false file size";
  EXPECT_EQ(file.substr(18, 12), std::string("\x9A\0\0\0\x32\0\0\0\1\0\x18\0", 12));

  file.clear();
  TGraphics().DrawNumber("8", file, 4, 4);
  EXPECT_EQ(file.size(), 54 + 4 * 12);
}

}  // namespace
}  // namespace velmarion
