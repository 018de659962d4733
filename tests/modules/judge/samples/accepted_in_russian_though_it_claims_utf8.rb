# encoding: utf-8
# По привычке объявлена кодировка UTF-8, но сайт хранит текст в windows-1251.
a = gets.to_i
b = gets.to_i
puts "Сумма: #{a + b}"
