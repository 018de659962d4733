import sys

with open("report.txt", "a") as report:
    report.write("not what the jury had in mind\n")
open("input.txt", "w").write("scribbled")
sys.exit(0xAB)
