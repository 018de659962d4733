text = open("input.txt", newline="").read()
assert "\r" not in text
print(sum(map(int, text.split())))
