// The picture of four digits that a visitor reads back, so that a person and not a program answers a form. Its number
// is drawn only for the address that asked for the form, and its digits answer once: reading a picture is the price of
// each answer. A form names its number with the site's signature beside the id, so that only a form that showed the
// number can answer it: ids follow one another, and a neighbour at the same address could otherwise spend the numbers
// of others by guessing at ids. Any request thread may call these.
#pragma once

#include "modules/core/entities/unServer.h"
#include "modules/web/markup/unForm.h"
#include "modules/web/producers/unProducer.h"

namespace velmarion {

// How often a picture is drawn before it is refused.
constexpr int MostShowings = 3;

// A fresh number for the visitor's address, stored; the form shows it with AddNumberRow.
[[nodiscard]] bool CreateNumber(TProducer& page, TNumber& number);
// The stored number `number.FID` when it may still be shown to this visitor: unspent, made for this address and not
// drawn to the limit. `usable` is false, and nothing is an error, when it may not or there is no such number.
[[nodiscard]] bool FindUsableNumber(TProducer& page, TNumber& number, bool& usable);

// What a request brought back of a picture.
enum class TDigits {
  None,      // no number at all
  Unsigned,  // a number that no form of the site showed: nothing is spent
  Wrong,     // the number's digits were wrong, or the number was spent already
  Right,
};

// Whether the request brings a number back at all.
bool AnswersNumber(const TProducer& page);
// Whether the digits typed as "nvalue" are those of the number "nid", and the number was made for this address. Asking
// spends a signed number, right or wrong: of all requests that answer one number, only the first may be right.
[[nodiscard]] bool SpendNumber(TProducer& page, TDigits& digits);

constexpr TText WrongDigits = {"Цифры с картинки неверны. Введите ещё раз.",
                               "Digits from the picture are wrong. Try once more."};

// The picture, the field for its digits with `hint` under it, and the number and its signature in hidden fields.
void AddNumberRow(TForm& form, const TNumber& number,
                  TText hint = {"введите цифрры с картинки", "enter digits from the picture"});

}  // namespace velmarion
