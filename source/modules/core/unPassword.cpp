/*
 * Turns a typed password into its stored form and checks one against it. Both ways pass through
 * Normalize, so that the two sides are prepared alike. CheckPassword picks the scheme by the
 * length of the stored value; the older digest is made from a single block by two rounds of
 * rotating, masking and transposing bits.
 */
#include "modules/core/unPassword.h"

#include <array>
#include <bit>
#include <cstdint>

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unText.h"
#include "platform/unCrypt.h"

namespace velmarion {
namespace {

constexpr size_t MaxPasswordLength = 80;

constexpr int BlockSize = 8;
using TBlock = std::array<uint8_t, BlockSize>;

struct TRound {
  TBlock Rotations;
  TBlock Mask;
};

// Stored digests depend on these: to change one is to lock their owners out.
constexpr TRound FirstRound{{3, 6, 1, 4, 7, 2, 5, 0}, {0x5A, 0xC3, 0x17, 0x8E, 0x64, 0xB9, 0x2D, 0xF0}};
constexpr TRound SecondRound{{5, 2, 7, 0, 3, 6, 1, 4}, {0x9B, 0x36, 0xE1, 0x4C, 0xA7, 0x72, 0xD8, 0x0F}};

// Rotates first and masks second; the order matters to the result. In the first round a byte 0 of
// 0x01 turns into 0x20, and with the mask 0x5A into 0x7A.
TBlock Scramble(TBlock block, const TRound& round) {
  for (int k = 0; k < BlockSize; ++k) block[k] = std::rotr(block[k], round.Rotations[k]) ^ round.Mask[k];
  return block;
}

// The block whose byte k has the lowest bit of `source(k, j)` as its bit j.
TBlock GatherBits(auto source) {
  TBlock block{};
  for (int k = 0; k < BlockSize; ++k) {
    for (int j = 0; j < BlockSize; ++j) block[k] |= (source(k, j) & 1) << j;
  }
  return block;
}

// Byte 0 collects the top bits of all eight bytes, byte 1 their lowest bits, byte 2 the next ones
// up; byte 7 of the source gives bit 0.
TBlock TransposeBitsReversed(const TBlock& block) {
  return GatherBits([&](int k, int j) { return block[7 - j] >> ((k + 7) % 8); });
}

TBlock TransposeBits(const TBlock& block) {
  return GatherBits([&](int k, int j) { return block[j] >> (7 - k); });
}

// Shifts 10 to 106 and 200 to 104 and leaves 32 to 127 alone. Results lie between 32 and 159, so
// some are beyond ASCII.
char FoldToPrintable(uint8_t byte) {
  constexpr int Shift = 96;
  return static_cast<char>(byte < 32 ? byte + Shift : byte >= 128 ? byte - Shift : byte);
}

std::string Normalize(std::string_view typed) { return HtmlEncodeMax(Trim(typed), MaxPasswordLength); }

}  // namespace

std::string HashPassword(std::string_view typed) { return MakeSaltedHash(Normalize(typed)); }

bool CheckPassword(std::string_view typed, std::string_view stored) {
  const std::string password = Normalize(typed);
  if (IsLegacyPassCrypt(stored)) return SameSecret(MakePassCrypt(password), stored);
  return MatchesSaltedHash(password, std::string(stored));
}

std::string MakePassCrypt(std::string_view password) {
  TBlock block{};
  for (size_t i = 0; i < password.size(); ++i) block[i % BlockSize] = password[i];
  block = TransposeBitsReversed(Scramble(block, FirstRound));
  // Done twice, this transposition reverses the order of the bytes and of the bits in each: bit j
  // of byte k comes from bit 7 - j of byte 7 - k.
  block = TransposeBits(TransposeBits(Scramble(block, SecondRound)));

  std::string digest;
  for (const uint8_t byte : block) digest += FoldToPrintable(byte);
  return digest;
}

// Length is the only mark of the older form, so no other stored form may be eight bytes long.
bool IsLegacyPassCrypt(std::string_view stored) { return stored.size() == BlockSize; }

}  // namespace velmarion
