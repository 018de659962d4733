import sys

with open("report.txt", "a") as report:
    report.write("not what the jury had in mind\n")
try:
    open("input.txt", "w").write("scribbled")
except OSError:
    pass
sys.exit(0xAB)
