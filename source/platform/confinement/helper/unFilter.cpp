#include "platform/confinement/helper/unFilter.h"

#include <fcntl.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>

#include "platform/confinement/helper/unCallTable.h"
#include "platform/confinement/helper/unSetupError.h"
#include "platform/unDescriptor.h"

namespace velmarion {

namespace {

// What these can reach is confined by the namespaces, the mounts and the resource limits. Notably absent:
//  - clone3, openat2 and io_uring, whose arguments lie in memory that a filter cannot read;
//  - memfd_create, System V and POSIX IPC, fallocate, splice, tee and vmsplice, which hold memory or space that no
//    limit counts;
//  - seccomp, by which a program could answer its own calls before the tracer sees them;
//  - sched_setaffinity, by which a program would take more processors than its run was given;
//  - mounts, namespaces, keys, bpf, perf, userfaultfd and the other large surfaces of the kernel.
// clang-format off
constexpr int HarmlessCalls[] = {
    // Descriptors
    SYS_read, SYS_write, SYS_readv, SYS_writev, SYS_pread64, SYS_pwrite64, SYS_preadv, SYS_pwritev, SYS_lseek,
    SYS_close, SYS_close_range, SYS_dup, SYS_dup2, SYS_dup3, SYS_flock, SYS_fsync, SYS_fdatasync,
    SYS_ftruncate, SYS_fadvise64, SYS_eventfd, SYS_eventfd2,
    SYS_getsockname, SYS_getpeername, SYS_getsockopt, SYS_shutdown,
    // Looking at files
    SYS_stat, SYS_fstat, SYS_lstat, SYS_newfstatat, SYS_statx, SYS_statfs, SYS_fstatfs, SYS_access, SYS_faccessat,
    SYS_faccessat2, SYS_readlink, SYS_readlinkat, SYS_getdents, SYS_getdents64, SYS_getcwd, SYS_chdir, SYS_fchdir,
    SYS_umask, SYS_getxattr, SYS_lgetxattr, SYS_fgetxattr, SYS_listxattr, SYS_llistxattr, SYS_flistxattr,
    // Memory
    SYS_brk, SYS_munmap, SYS_mprotect, SYS_madvise, SYS_msync, SYS_mincore, SYS_membarrier,
    // Waiting
    SYS_futex, SYS_poll, SYS_ppoll, SYS_select, SYS_pselect6, SYS_epoll_create, SYS_epoll_create1, SYS_epoll_ctl,
    SYS_epoll_wait, SYS_epoll_pwait, SYS_nanosleep, SYS_clock_nanosleep, SYS_pause, SYS_wait4, SYS_waitid,
    SYS_sched_yield, SYS_restart_syscall,
    // Its own signals and timers
    SYS_rt_sigaction, SYS_rt_sigprocmask, SYS_rt_sigreturn, SYS_rt_sigpending, SYS_rt_sigsuspend, SYS_rt_sigtimedwait,
    SYS_sigaltstack, SYS_alarm, SYS_getitimer, SYS_setitimer, SYS_timer_create, SYS_timer_settime, SYS_timer_gettime,
    SYS_timer_getoverrun, SYS_timer_delete, SYS_timerfd_create, SYS_timerfd_settime, SYS_timerfd_gettime,
    // Its own processes
    SYS_exit, SYS_exit_group, SYS_arch_prctl, SYS_set_tid_address, SYS_set_robust_list, SYS_rseq, SYS_getrlimit,
    SYS_setrlimit, SYS_setsid, SYS_setpgid,
    // Questions
    SYS_getpid, SYS_getppid, SYS_gettid, SYS_getuid, SYS_geteuid, SYS_getresuid, SYS_getgid, SYS_getegid, SYS_getresgid,
    SYS_getgroups, SYS_getpgrp, SYS_getpgid, SYS_getsid, SYS_getpriority, SYS_getrusage, SYS_times, SYS_getcpu,
    SYS_sched_getaffinity, SYS_sched_getparam, SYS_sched_getscheduler, SYS_sched_get_priority_max,
    SYS_sched_get_priority_min, SYS_uname, SYS_sysinfo, SYS_time, SYS_gettimeofday, SYS_clock_gettime, SYS_clock_getres,
    SYS_getrandom,
};
// clang-format on

constexpr uint32_t Allow = SCMP_ACT_ALLOW;
constexpr uint32_t Trace = SCMP_ACT_TRACE(0);

constexpr scmp_arg_cmp Equals(unsigned argument, uint64_t value) { return {argument, SCMP_CMP_EQ, value, 0}; }
constexpr scmp_arg_cmp Below(unsigned argument, uint64_t value) { return {argument, SCMP_CMP_LT, value, 0}; }
constexpr scmp_arg_cmp AtLeast(unsigned argument, uint64_t value) { return {argument, SCMP_CMP_GE, value, 0}; }
constexpr scmp_arg_cmp Masked(unsigned argument, uint64_t mask, uint64_t value) {
  return {argument, SCMP_CMP_MASKED_EQ, mask, value};
}

class TRules {
 public:
  TRules() {
    if (!Context)
      throw TSetupError("cannot create a seccomp filter; the kernel must be built with CONFIG_SECCOMP_FILTER");
    // The 32-bit and x32 entries number their calls differently and would slip past every rule.
    Check(seccomp_attr_set(Context.get(), SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS));
    // Sorted into a tree rather than tried in turn. As each run installs it, the kernel passes every call number
    // through it to learn which ones it always allows: for the list that took three times as long.
    Check(seccomp_attr_set(Context.get(), SCMP_FLTATR_CTL_OPTIMIZE, 2));
  }

  void Add(uint32_t action, int call, std::initializer_list<scmp_arg_cmp> conditions = {}) {
    Check(seccomp_rule_add_array(Context.get(), action, call, conditions.size(), conditions.begin()));
  }

  std::vector<sock_filter> Compile() {
    const TDescriptor file(Checked(memfd_create("filter", MFD_CLOEXEC), "store the seccomp filter"));
    Check(seccomp_export_bpf(Context.get(), file.Get()));
    const off_t size = Checked(lseek(file.Get(), 0, SEEK_END), "measure the seccomp filter");
    std::vector<sock_filter> program(size / sizeof(sock_filter));
    Checked(pread(file.Get(), program.data(), size, 0), "read the seccomp filter");
    return program;
  }

 private:
  static void Check(int result) {
    errno = -result;
    Checked(result, "build the seccomp filter");
  }

  std::unique_ptr<void, void (*)(void*)> Context{seccomp_init(SCMP_ACT_ERRNO(ENOSYS)), seccomp_release};
};

// An open that only reads is nothing that any policy objects to, and run-times make hundreds.
void AddOpen(TRules& rules, int call, unsigned flags) {
  rules.Add(Allow, call, {Masked(flags, O_ACCMODE | O_CREAT | O_TRUNC, O_RDONLY)});
  for (const int flag : {O_WRONLY, O_RDWR, O_CREAT, O_TRUNC}) rules.Add(Trace, call, {Masked(flags, flag, flag)});
}

// Threads are free and processes are traced; neither may enter a namespace or shake off the tracer.
void AddClone(TRules& rules) {
  constexpr uint64_t Examined = CLONE_THREAD | CLONE_UNTRACED | CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWPID |
                                CLONE_NEWNET | CLONE_NEWIPC | CLONE_NEWUTS | CLONE_NEWCGROUP;
  rules.Add(Allow, SYS_clone, {Masked(0, Examined, CLONE_THREAD)});
  rules.Add(Trace, SYS_clone, {Masked(0, Examined, 0)});
}

// Shared anonymous memory is left out: it stays allocated after it has left every process's resident set.
void AddMappings(TRules& rules) {
  constexpr uint64_t Examined = MAP_SHARED | MAP_ANONYMOUS;
  rules.Add(Allow, SYS_mmap, {Masked(3, MAP_ANONYMOUS, 0)});
  rules.Add(Allow, SYS_mmap, {Masked(3, Examined, MAP_ANONYMOUS), Below(1, LargeMappingBytes)});
  rules.Add(Trace, SYS_mmap, {Masked(3, Examined, MAP_ANONYMOUS), AtLeast(1, LargeMappingBytes)});
  rules.Add(Allow, SYS_mremap, {Below(2, LargeMappingBytes)});
  rules.Add(Trace, SYS_mremap, {AtLeast(2, LargeMappingBytes)});
}

// What is written to these stays in the kernel until it is read, so the supervisor counts them as they are made.
void AddKernelBuffers(TRules& rules) {
  for (const int call : {SYS_pipe, SYS_pipe2}) rules.Add(Trace, call);
  rules.Add(Trace, SYS_socketpair, {Equals(0, AF_UNIX)});
  // The kernel reads only the lower half of the command, so one with anything in the upper half is refused, as are
  // the few above these, and every size of pipe beyond the first.
  rules.Add(Allow, SYS_fcntl, {Below(1, F_SETPIPE_SZ)});
  rules.Add(Allow, SYS_fcntl, {Equals(1, F_GETPIPE_SZ)});
  rules.Add(Allow, SYS_fcntl, {Equals(1, F_SETPIPE_SZ), Below(2, PipeBytes + 1)});
  rules.Add(SCMP_ACT_ERRNO(EPERM), SYS_fcntl, {Equals(1, F_SETPIPE_SZ), AtLeast(2, PipeBytes + 1)});
}

// A copy between two regular files holds no pipe, and what it writes counts as any write does. The kernel refuses
// copy_file_range anything else; sendfile, which could fill a pipe, stops to become it.
void AddCopies(TRules& rules) {
  rules.Add(Allow, SYS_copy_file_range);
  rules.Add(Trace, SYS_sendfile);
}

// A file can only be given the owner that it has, which the supervisor tells from any other.
void AddChangesOfOwner(TRules& rules) {
  for (const int call : {SYS_chown, SYS_fchown, SYS_lchown, SYS_fchownat}) rules.Add(Trace, call);
}

void AddNarrowedCalls(TRules& rules) {
  // The supervisor runs under the same user, so its limits could be lowered by number.
  rules.Add(Allow, SYS_prlimit64, {Equals(0, 0)});
  // Mono aborts unless it may give each new thread the ordinary policy.
  rules.Add(Allow, SYS_sched_setscheduler, {Equals(1, SCHED_OTHER)});
  // Thread names only: other options install filters, hide a process from the tracer or stop its clocks.
  for (const int option : {PR_SET_NAME, PR_GET_NAME}) rules.Add(Allow, SYS_prctl, {Equals(0, option)});
  // What standard libraries ask of their streams.
  for (const int request : {TCGETS, TIOCGWINSZ, FIONREAD, FIONBIO, FIOCLEX, FIONCLEX}) {
    rules.Add(Allow, SYS_ioctl, {Equals(1, request)});
  }
}

}  // namespace

TFilter::TFilter() {
  TRules rules;
  for (const int call : HarmlessCalls) rules.Add(Allow, call);
  for (const TCallRow& row : CallTable) {
    if (row.Number == SYS_clone) {
      AddClone(rules);
    } else if (row.Flags) {
      AddOpen(rules, row.Number, *row.Flags);
    } else {
      rules.Add(Trace, row.Number);
    }
  }
  AddMappings(rules);
  AddKernelBuffers(rules);
  AddCopies(rules);
  AddChangesOfOwner(rules);
  AddNarrowedCalls(rules);
  Program = rules.Compile();
}

void TFilter::Install() const {
  const sock_fprog program{static_cast<unsigned short>(Program.size()), const_cast<sock_filter*>(Program.data())};
  Checked(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), "give up new privileges");
  Checked(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program), "install the seccomp filter");
}

}  // namespace velmarion
