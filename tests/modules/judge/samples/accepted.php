<?php echo (int)fgets(STDIN) + (int)fgets(STDIN), "\n";
