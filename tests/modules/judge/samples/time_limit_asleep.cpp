/*
 * Waits for a signal and uses no processor time, so counting processor time alone would not end
 * it.
 */
#include <unistd.h>

int main() { pause(); }
