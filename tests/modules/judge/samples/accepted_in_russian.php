<?php
// Первая строка говорит, что найти: «сумма» или «разность» двух чисел.
$task = trim(fgets(STDIN));
$a = (int)fgets(STDIN);
$b = (int)fgets(STDIN);
if ($task == "сумма") {
  echo "Сумма: ", $a + $b, "\n";
} else {
  echo "Разность: ", $a - $b, "\n";
}
