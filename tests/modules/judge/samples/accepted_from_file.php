<?php echo array_sum(array_map("intval", file("input.txt"))), "\n";
