// The digits 2 to 9 as straight strokes. 0 and 1 are left out: people take them for letters.
#pragma once

#include <vector>

namespace velmarion {

// X grows to the right, Y downward.
struct TPoint {
  int X = 0;
  int Y = 0;
};

struct TSegment {
  TPoint From;
  TPoint To;
};

// About 24 by 28 pixels around the origin.
struct TGlyph {
  char Digit = 0;
  std::vector<TSegment> Strokes;
  // Where a stray line would make the digit look like another.
  std::vector<TSegment> Guards;
};

// Null for a character that the font lacks.
const TGlyph* FindGlyph(char digit);

}  // namespace velmarion
