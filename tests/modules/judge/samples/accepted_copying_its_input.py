# Works on a copy of its input, which shutil gives the mode of the original.
import shutil

shutil.copy("input.txt", "numbers.txt")
with open("numbers.txt") as numbers:
    print(sum(map(int, numbers.read().split())))
