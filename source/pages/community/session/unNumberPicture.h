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
// How many unanswered pictures an address keeps: making one more deletes the oldest. Enough for a class of up to
// MostUnanswered * MostShowings that opens the sign-up form at once, and for a few people held at one address with a
// picture each of their own.
constexpr int MostUnanswered = 6;

// Stands for the sign-up form where ShowSharedNumber takes an account's id.
constexpr int SignUpForm = -1;

// A fresh number for the visitor's address, stored; the form shows it with AddNumberRow.
[[nodiscard]] bool CreateNumber(TProducer& page, TNumber& number);
// The number that the visitor's address was shown last for `whose` (a sign-up, or the id of an account), while it may
// still be answered and drawn; else a fresh one, which the address is then shown. A flood of requests thus makes few
// numbers. With `oneDrawingEach`, a number is shown to no more views than may draw it, so that views at once, as of a
// class that opens the form together, each draw their picture.
[[nodiscard]] bool ShowSharedNumber(TProducer& page, int whose, TNumber& number, bool oneDrawingEach);

// What a request brought back of a picture.
enum class TDigits {
  None,      // no number at all
  Unsigned,  // a number that no form of the site showed: nothing is spent
  Wrong,     // the number's digits were wrong, or the number was spent already or too old
  Right,
};

// Whether the request brings a number back at all, and which.
bool AnswersNumber(const TProducer& page);
int AnsweredNumberId(const TProducer& page);
// Whether the digits typed as "nvalue" are those of the number "nid", and the number was made for this address and is
// not too old. Asking spends a signed number, right or wrong, and deletes it: of all requests that answer one number,
// only the first may be right.
[[nodiscard]] bool SpendNumber(TProducer& page, TDigits& digits);

constexpr TText WrongDigits = {"Цифры с картинки неверны. Введите ещё раз.",
                               "Digits from the picture are wrong. Try once more."};

// The picture, the field for its digits with `hint` under it, and the number and its signature in hidden fields.
void AddNumberRow(TForm& form, const TNumber& number,
                  TText hint = {"введите цифрры с картинки", "enter digits from the picture"});

}  // namespace velmarion
