# Первая строка говорит, что найти: «сумма» или «разность» двух чисел.
task, a, b = open("input.txt").read().split()
with open("task.txt", "w") as note:
    note.write(task)
assert open("task.txt", "rb").read() == task.encode("cp1251")
print("Сумма:" if task == "сумма" else "Разность:", int(a) + int(b) if task == "сумма" else int(a) - int(b))
