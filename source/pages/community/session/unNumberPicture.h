// The picture of four digits that a visitor reads back, so that a person and not a program answers a form. Its number
// is drawn only for the address that asked for the form, and its digits answer once: reading a picture is the price of
// each answer. Any request thread may call these.
#pragma once

#include "modules/core/entities/unServer.h"
#include "modules/web/markup/unForm.h"
#include "modules/web/producers/unProducer.h"

namespace velmarion {

// A fresh number for the visitor's address, stored; the form shows it with AddNumberRow.
[[nodiscard]] bool CreateNumber(TProducer& page, TNumber& number);

// Whether the request brings a number back at all.
bool AnswersNumber(const TProducer& page);
// Whether the digits typed as "nvalue" are those of the number "nid", and the number was made for this address. Asking
// spends the number, right or wrong: of all requests that answer one number, only the first may be right.
[[nodiscard]] bool SpendNumber(TProducer& page, bool& right);

constexpr TText WrongDigits = {"Цифры с картинки неверны. Введите ещё раз.",
                               "Digits from the picture are wrong. Try once more."};

// The picture, the field for its digits with `hint` under it, and the number in a hidden field.
void AddNumberRow(TForm& form, const TNumber& number,
                  TText hint = {"введите цифрры с картинки", "enter digits from the picture"});

}  // namespace velmarion
