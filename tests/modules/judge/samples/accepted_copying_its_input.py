# Works on copies of its input, which shutil gives the mode of the original, and the second its times and attributes.
import shutil

shutil.copy("input.txt", "numbers.txt")
shutil.copy2("numbers.txt", "/tmp/numbers.txt")
with open("/tmp/numbers.txt") as numbers:
    print(sum(map(int, numbers.read().split())))
