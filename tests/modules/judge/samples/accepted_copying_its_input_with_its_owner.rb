# Copies its input with all that can be kept of it, its owner too, and works on the copy.
require "fileutils"

FileUtils.cp("input.txt", "numbers.txt", preserve: true)
puts File.read("numbers.txt").split.map(&:to_i).sum
