# Adds the numbers right only where it may run on one processor.
import os

total = int(input()) + int(input())
processors = len(os.sched_getaffinity(0))
print(total if processors == 1 else f"{processors} processors")
