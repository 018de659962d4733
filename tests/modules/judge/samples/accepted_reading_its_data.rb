# The factor stands after the program, which Ruby lets it read as DATA.
a, b = STDIN.read.split.map(&:to_i)
puts((a + b) * DATA.read.to_i)
__END__
1
