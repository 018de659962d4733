# encoding: utf-8
# Первая строка говорит, что найти: «сумма» или «разность» двух чисел.
task = gets.strip
a = gets.to_i
b = gets.to_i
puts task == 'сумма' ? "Сумма: #{a + b}" : "Разность: #{a - b}"
