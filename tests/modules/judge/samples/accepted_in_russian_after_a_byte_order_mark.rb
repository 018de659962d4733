# Первая строка говорит, что найти: «сумма» или «разность» двух чисел.
task = gets.strip
a = gets.to_i
b = gets.to_i
if task == 'сумма'
  puts "Сумма: #{a + b}"
else
  puts "Разность: #{a - b}"
end
