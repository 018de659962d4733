// Asks for 1.9 GB when loaded, while its file stays small.
char Array[1900000000];

int main(int count, char**) { return Array[count]; }
