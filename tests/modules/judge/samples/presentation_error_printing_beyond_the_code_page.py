print(int(input()) + int(input()))
# Windows-1251 has no arrow: it goes out as a question mark, and the program goes on.
print("\u2192")
