# Moves its input aside before it reads it, and tidies it away after.
import os

os.rename("input.txt", "numbers.txt")
with open("numbers.txt") as numbers:
    text = numbers.read()
os.remove("numbers.txt")
print(sum(map(int, text.split())))
