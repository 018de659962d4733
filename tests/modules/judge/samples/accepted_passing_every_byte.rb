# The first line holds the byte that windows-1251 leaves undefined, which must come back as it went in.
mark = gets.chomp
puts "#{mark} #{STDIN.read.split.sum(&:to_i)}"
