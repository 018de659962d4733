# -*- coding: utf-8 -*-
# Первая строка говорит, что найти: «сумма» или «разность» двух чисел.
task = input().strip()
a = int(input())
b = int(input())
print("Сумма:" if task == "сумма" else "Разность:", a + b if task == "сумма" else a - b)
