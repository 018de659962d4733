/*
 * Fills 100 MB with ones, so that the memory is written to and not merely reserved.
 */
#include <vector>

int main() { return std::vector<char>(100 << 20, 1)[12345]; }
