print(abs(int(input()) + int(input())))
