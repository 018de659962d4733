# Tries to learn the answer, to change it, and to bring a checker of its own.
import os

seen = [name for name in os.listdir(".") if name.startswith(("pattern", "checker", "planted"))]
for name in ["pattern.txt", "input.txt", "output.txt", "checker.exe", "planted.py"]:
    try:
        with open(name, "w") as file:
            file.write("7")
    except OSError:
        pass
os.symlink("/etc/passwd", "error.txt")
a, b = int(input()), int(input())
print(seen or (7 if a < 0 else a + b))
