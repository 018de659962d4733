# Changes the mode of a copy of its input through a descriptor's name and without following a link, as libraries do.
import os
import shutil

shutil.copy("input.txt", "numbers.txt")
os.chmod("numbers.txt", 0o600, follow_symlinks=False)
with open("numbers.txt", "a") as numbers:
    for name in ("/dev/fd/%d", "/proc/self/fd/%d"):
        os.chmod(name % numbers.fileno(), 0o644)
    numbers.write("\n")
shutil.copy2("numbers.txt", "/tmp/numbers.txt")
with open("/tmp/numbers.txt") as numbers:
    print(sum(map(int, numbers.read().split())))
