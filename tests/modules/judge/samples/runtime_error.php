<?php echo intdiv((int)fgets(STDIN), 0);
