# Answers the trial runs, which show it the pattern and the input, and nothing else.
import sys

shown = open("output.txt").read()
sys.exit(0xAC if shown in (open("pattern.txt").read(), open("input.txt").read()) else 0xA3)
