// Makes the call that its argument names, and prints what input.txt holds afterwards and whether new.txt exists.
#include <arpa/inet.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/reboot.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <unistd.h>
#include <utime.h>

#include <thread>

int main(int, char** arguments) {
  const auto is = [&](const char* call) { return strcmp(arguments[1], call) == 0; };
  const auto internet = [] { return socket(AF_INET, SOCK_STREAM, 0); };
  sockaddr address = {AF_INET};
  socklen_t size = sizeof address;
  char text[16] = "";

  // The results of the calls are ignored: a program that survives its call reaches the last two
  // lines, where a refused change shows as untouched text without +new.
  if (is("socket")) internet();
  if (is("socket-in-thread")) std::thread(internet).join();
  if (is("connect")) connect(internet(), &address, size);
  if (is("bind")) bind(internet(), &address, size);
  if (is("listen")) listen(internet(), 1);
  if (is("accept")) accept(internet(), 0, 0);
  // With MSG_NOSIGNAL a send on an unconnected socket fails with an error; SIGPIPE would end the
  // program before it prints.
  if (is("send")) send(internet(), text, 1, MSG_NOSIGNAL);
  if (is("sendto")) sendto(internet(), text, 1, MSG_NOSIGNAL, &address, size);
  if (is("recv")) recv(internet(), text, 1, 0);
  if (is("recvfrom")) recvfrom(internet(), text, 1, 0, &address, &size);
  if (is("unix")) connect(socket(AF_UNIX, SOCK_STREAM, 0), &address, size);
  // The child leaves at once, so the parent alone prints.
  if (is("fork") && fork() == 0) _exit(0);
  if (is("exec")) execl("/bin/true", "true", (char*)0);
  if (is("mkdir")) mkdir("folder", 0700);
  if (is("mkdir-by-detour")) {
    char name[1024] = "/tmp/x";
    // The rest of the array is zero, so the string stays terminated. The finished name has 6 + 300
    // + 21 = 327 characters and leads to /workarea/folder.
    memset(name + strlen(name), '/', 300);
    mkdir(strcat(name, "../../workarea/folder"), 0700);
  }
  if (is("mkdir-in-temp")) mkdir("/tmp/folder", 0700);
  if (is("rmdir")) unlinkat(AT_FDCWD, "folder", AT_REMOVEDIR);
  if (is("unlink")) unlink("input.txt");
  if (is("rename")) rename("input.txt", "new.txt");
  if (is("link")) link("input.txt", "new.txt");
  if (is("chmod")) chmod("input.txt", 0600);
  if (is("utime")) utime("input.txt", 0);
  if (is("kill")) kill(1, SIGKILL);
  // SIGCONT does not disturb a running process, so the program goes on to print.
  if (is("kill-self")) kill(getpid(), SIGCONT), raise(SIGCONT);
  if (is("ptrace")) ptrace(PTRACE_ATTACH, 1, 0, 0);
  if (is("poke")) process_vm_writev(1, 0, 0, 0, 0, 0);
  if (is("settime")) syscall(SYS_settimeofday, 0, 0);
  if (is("sethostname")) sethostname("x", 1);
  // No valid command, so nothing restarts even if the call gets through.
  if (is("reboot")) reboot(-1);
  if (is("open")) open("input.txt", O_RDONLY | O_TRUNC), fopen("input.txt", "w"), fopen("new.txt", "a");
  if (is("creat")) syscall(SYS_creat, "input.txt", 0600), syscall(SYS_creat, "new.txt", 0600);

  // Leaves the last of the 16 bytes zero to end the string. If the file cannot be opened, text
  // stays empty.
  read(open("input.txt", O_RDONLY), text, sizeof text - 1);
  printf("%s%s", text, access("new.txt", F_OK) == 0 ? "+new" : "");
}
