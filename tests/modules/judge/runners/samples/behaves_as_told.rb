# The Ruby twin of behaves_as_told.cpp.
require 'set'

way = ARGV.shift
raise 'uncaught' if way == 'throw'
kept = []
kept << 'x' * (1 << 20) while way == 'grow'
'x' * 1_900_000_000 if way == 'huge'

a = Thread.new { gets.to_i }.value
File.write('output.txt', '')
puts a + File.read('input.txt').to_i
