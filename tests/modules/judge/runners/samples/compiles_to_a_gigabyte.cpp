// One nonzero element makes the linked file hold the whole gigabyte.
char Array[1 << 30] = {1};

int main() {}
