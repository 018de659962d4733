# The Python twin of behaves_as_told.cpp.
import collections, decimal, random, sys, threading

way = sys.argv[1]
if way == "throw":
    raise ValueError
kept = []
while way == "grow":
    kept.append("x" * (1 << 20))
if way == "huge":
    bytes(1900000000)

reader = threading.Thread(target=lambda: kept.append(int(input())))
reader.start()
reader.join()
open("output.txt", "w").close()
print(kept[0] + int(open("input.txt").read()))
