<?php
// The PHP twin of behaves_as_told.cpp.
$way = $argv[1];
if ($way == 'throw') throw new Exception();
while ($way == 'grow') $kept[] = str_repeat('x', 1 << 20);
if ($way == 'huge') str_repeat('x', 1900000000);

$a = trim(fgets(fopen('php://stdin', 'r')));
file_put_contents('output.txt', '');
echo ctype_digit($a) ? $a + file_get_contents('input.txt') : '', "\n";
