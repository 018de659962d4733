puts gets.to_i + gets.to_i
return

raise "a return at the top of the file ends the program here"
