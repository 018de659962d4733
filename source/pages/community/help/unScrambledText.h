// Texts that the program keeps scrambled, so that they cannot be found or edited in its file. This hides nothing from
// anyone who has the sources. Any thread may call these.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmarion {

// Fills `dest`, which is as long as `source`. It scrambles a plain text and unscrambles a scrambled one.
constexpr void DescrambleText(std::string_view source, char* dest) {
  constexpr size_t Multiplier = 73;
  constexpr size_t FirstOffset = 29;
  constexpr size_t SecondOffset = 1201;
  constexpr size_t Shift = 3;
  for (size_t i = 0; i < source.size(); ++i) {
    const size_t key = (Multiplier * (i + FirstOffset)) ^ ((i + SecondOffset) >> Shift);
    dest[i] = static_cast<char>(static_cast<unsigned char>(source[i]) ^ key);
  }
}

// Made from a literal while compiling; the literal itself stays out of the program.
template <size_t LiteralSize>
class TScrambledText {
 public:
  consteval explicit TScrambledText(const char (&plain)[LiteralSize]) {
    DescrambleText({plain, Bytes.size()}, Bytes.data());
  }

  std::string Plain() const {
    std::string text(Bytes.size(), '\0');
    DescrambleText({Bytes.data(), Bytes.size()}, text.data());
    return text;
  }

 private:
  std::array<char, LiteralSize - 1> Bytes{};
};

}  // namespace velmarion
