// Spins forever; the volatile variable keeps the compiler from dropping the loop.
int main() {
  for (volatile int spin = 0;; spin = 1) {
  }
}
