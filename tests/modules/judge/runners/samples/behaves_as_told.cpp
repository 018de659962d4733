// Behaves as its argument says. "honest" adds the numbers of its input and of input.txt, by way of all that a real
// solution may do: a thread, a caught exception, garbage, and a stray output.txt.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <thread>

static int Recurse(int depth) { return depth < 0 ? 0 : Recurse(depth + 1) + 1; }

int main(int count, char** arguments) {
  const auto is = [&](const char* way) { return strcmp(arguments[1], way) == 0; };
  if (is("throw")) throw 1;
  while (is("grow")) memset(malloc(1 << 20), 1, 1 << 20);
  if (is("huge")) return *new char[3000000000];
  if (is("divide")) return count / (count - 2);
  if (is("null")) return *static_cast<volatile int*>(nullptr);
  if (is("recurse")) return Recurse(0);
  if (is("exit")) return atoi(arguments[2]);
  while (is("spin")) {
  }
  if (is("write")) {
    for (int left = atoi(arguments[2]); left > 0; left -= 4096) printf("%*d", left < 4096 ? left : 4096, 0);
    return 0;
  }

  int a = 0, b = 0;
  std::thread([&] { scanf("%d", &a); }).join();
  try {
    throw fscanf(fopen("input.txt", "r"), "%d", &b);
  } catch (int) {
  }
  fclose(fopen("output.txt", "w"));
  printf("%d\n", a + b);
}
