# Copies its input, adds to the copy, and copies the input over it again, as one does with a file of one's own.
import shutil

shutil.copy("input.txt", "numbers.txt")
with open("numbers.txt", "a") as numbers:
    numbers.write("\n1000\n")
shutil.copy("input.txt", "numbers.txt")
with open("numbers.txt") as numbers:
    print(sum(map(int, numbers.read().split())))
