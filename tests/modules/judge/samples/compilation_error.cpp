// Fails to compile, because missing is not declared.
int main() { return missing; }
