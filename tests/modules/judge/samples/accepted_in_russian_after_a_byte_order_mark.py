# Первая строка говорит, что найти: «сумма» или «разность» двух чисел.
task = input().strip()
a = int(input())
b = int(input())
if task == "сумма":
    print("Сумма:", a + b)
else:
    print("Разность:", a - b)
