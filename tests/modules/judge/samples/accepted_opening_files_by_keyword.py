import io

# Every argument of open() may be named, as the manual names them.
with open(file="input.txt", mode="r", buffering=-1, encoding=None, errors=None, newline=None, closefd=True,
          opener=None) as given:
    a, b = map(int, given.read().split())
with io.open(file="sum.txt", mode="w") as kept:
    kept.write(str(a + b))
print(open("sum.txt", "r", -1, None, None, "", True, None).read())
