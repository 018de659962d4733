/*
 * Ends by an uncaught std::out_of_range, since at(1) checks its index against an empty vector.
 */
#include <vector>

int main() { return std::vector<int>().at(1); }
