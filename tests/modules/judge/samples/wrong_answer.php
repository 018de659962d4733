<?php echo abs((int)fgets(STDIN) + (int)fgets(STDIN)), "\n";
