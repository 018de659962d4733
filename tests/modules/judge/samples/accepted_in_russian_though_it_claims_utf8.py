# -*- coding: utf-8 -*-
# По привычке объявлена кодировка UTF-8, но сайт хранит текст в windows-1251.
a = int(input())
b = int(input())
print("Сумма:", a + b)
