// A text cut at its markers, "<write NAME>default</write>", into literal pieces and the slots that the renderer fills.
// Loaded at start-up and only read afterwards, so any thread may render it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmarion {

enum class TSlot {
  Literal,
  Title,
  ImageDir,
  StyleTag,
  ScriptTag,
  BodyTag,
  CapBox,
  HeaderBox,
  SideBox,
  MainBox,
  BottomBox,
  FloorBox
};

struct TTemplatePart {
  TSlot Kind = TSlot::Literal;
  std::string Content;  // of a slot: its default text, which is never shown
};

class TTemplate {
 public:
  // A marker that names no slot, or is never closed, stays in the literal text.
  void LoadFromText(std::string_view text);
  // A file that cannot be read gives a page that says so.
  void LoadFromFile(const std::string& fileName);

  bool StripIndent = false;  // loading drops the spaces that follow a CR LF
  bool Verbatim = false;     // loading looks for no markers: the bytes are a picture, not a text

  std::vector<TTemplatePart> Parts;  // literal, slot, literal, ..., literal
  size_t OutputSize = SlotsReserve;  // what to reserve for the rendered text

 private:
  static constexpr size_t SlotsReserve = 4096;

  void Parse(std::string_view source);
  void AddPart(TSlot kind, std::string_view content);
};

}  // namespace velmarion
