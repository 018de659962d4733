// Ends at once with exit status 172, reading and printing nothing.
int main() { return 0xAC; }
