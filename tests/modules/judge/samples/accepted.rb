puts gets.to_i + gets.to_i
