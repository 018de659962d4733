puts File.readlines("input.txt").sum(&:to_i)
