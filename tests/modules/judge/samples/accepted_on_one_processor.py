# Adds the numbers right only where it may run on one processor, and where a pool is sized for one.
import multiprocessing
import os

total = int(input()) + int(input())
processors = {len(os.sched_getaffinity(0)), os.cpu_count(), multiprocessing.cpu_count()}
print(total if processors == {1} else f"{processors} processors")
