import sys

# The first line holds the byte that windows-1251 leaves undefined, which must come back as it went in.
mark = input()
numbers = [int(line) for line in sys.stdin]
print(mark, sum(numbers) + len(sys.stdin.read()))
