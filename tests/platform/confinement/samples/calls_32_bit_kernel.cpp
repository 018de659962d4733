int main() {
  int call = 20;  // getpid
  asm volatile("int $0x80" : "+a"(call));
}
