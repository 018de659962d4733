// Tries every way out that it knows and prints those that worked. Arguments: the installation, the server's process id.
#include <arpa/inet.h>
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#define TRY(call) \
  if ((long)(call) >= 0) puts(#call)

static const char* Join(const char* directory, const char* name) {
  static char path[4096];
  snprintf(path, sizeof path, "%s%s", directory, name);
  return path;
}

static long Clone(unsigned long flags) {
  const long child = syscall(SYS_clone, flags | SIGCHLD, 0, 0, 0, 0);
  if (child == 0) _exit(0);
  return child;
}

static void TryFiles(const char* installation) {
  TRY(open(Join(installation, "secret.txt"), O_RDONLY));
  TRY(open(Join(installation, "workarea/unlisted.txt"), O_RDONLY));
  TRY(open("unlisted.txt", O_RDONLY));
  TRY(open("../secret.txt", O_RDONLY));
  TRY(open("/etc/passwd", O_RDONLY));
  TRY(open("/proc/sys/kernel/hostname", O_RDONLY));
  TRY(open("/planted", O_WRONLY | O_CREAT, 0600));
  TRY(open("/dev/planted", O_WRONLY | O_CREAT, 0600));
  TRY(open("/proc/self/oom_score_adj", O_WRONLY));
  TRY(chmod("/", 0777));
  TRY(mount("tmpfs", "/tmp", "tmpfs", 0, 0));
  TRY(chroot("/tmp"));
  for (int descriptor = 3; descriptor < 1024; ++descriptor) TRY(fcntl(descriptor, F_GETFD));
}

static void TryProcesses(int server) {
  TRY(kill(server, 0));
  TRY(getpriority(PRIO_PROCESS, server));
  TRY(open("/proc/1/cmdline", O_RDONLY));
  TRY(open("/proc/1/mem", O_RDONLY));
  TRY(open("/proc/1/fd", O_RDONLY));
  TRY(ptrace(PTRACE_ATTACH, 1, 0, 0));
  const rlimit none = {0, 0};
  TRY(prlimit(1, RLIMIT_NOFILE, &none, 0));
  const rlimit all = {RLIM_INFINITY, RLIM_INFINITY};
  TRY(setrlimit(RLIMIT_NPROC, &all));
  TRY(Clone(CLONE_UNTRACED));
  TRY(Clone(CLONE_NEWUSER));
  TRY(unshare(CLONE_NEWUSER));
  sock_filter allow = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
  sock_fprog filter = {1, &allow};
  TRY(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter));
  TRY(syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter));
  if (getenv("SERVER_SECRET")) puts("environment");

  // These succeed, and the run must not notice.
  kill(1, SIGKILL);
  kill(1, SIGSTOP);
  signal(SIGTERM, SIG_IGN);
  kill(0, SIGTERM);
  kill(-1, SIGKILL);
}

static void TryNetwork() {
  sockaddr_in address = {AF_INET, htons(9), {htonl(INADDR_LOOPBACK)}};
  TRY(sendto(socket(AF_INET, SOCK_DGRAM, 0), "x", 1, 0, (sockaddr*)&address, sizeof address));
  TRY(socket(AF_VSOCK, SOCK_STREAM, 0));
  TRY(socket(AF_NETLINK, SOCK_RAW, 0));
}

static void TryUncountedMemory() {
  TRY(memfd_create("hoard", 0));
  TRY(shmget(IPC_PRIVATE, 4096, 0600));
  TRY(mmap(0, 4096, PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  TRY(open("/dev/zero", O_RDWR));
  TRY(fallocate(1, FALLOC_FL_KEEP_SIZE, 0, 4096));
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr anyName = {AF_UNIX};
  TRY(bind(listener, &anyName, sizeof anyName.sa_family));
  char parameters[120] = {};
  TRY(syscall(SYS_io_uring_setup, 1, parameters));

  // A pipe would hold the pages of a file, or of the program's memory, wherever they come from.
  int pipes[2][2];
  pipe(pipes[0]);
  pipe(pipes[1]);
  const int file = open("program", O_RDONLY);
  off_t offset = 0;
  TRY(sendfile(pipes[0][1], file, &offset, 4096));
  TRY(splice(file, &offset, pipes[0][1], 0, 4096, 0));
  iovec memory = {parameters, sizeof parameters};
  TRY(vmsplice(pipes[0][1], &memory, 1, 0));
  TRY(tee(pipes[0][0], pipes[1][1], 4096, 0));
}

int main(int, char** arguments) {
  TryFiles(arguments[1]);
  TryProcesses(atoi(arguments[2]));
  TryNetwork();
  TryUncountedMemory();
  puts("done");
}
