/*
 * Asks for a TCP socket and does nothing with it, so the request alone must earn the verdict.
 */
#include <sys/socket.h>

int main() { return socket(AF_INET, SOCK_STREAM, 0); }
