// Saves a file as the program saves a document, and is killed in the middle of it, as a
// program killed between writing its temporary file and renaming it would be:
//   savefile <path> <bytes>
// replaces the file with that many bytes under a file size limit of half as many; the
// limit's signal (SIGXFSZ) ends the program in the middle of the write. Unnamed temporary
// files (O_TMPFILE) are refused here, as on the file systems that have none (NFS, FUSE, FAT),
// so that whatever a save writes has a name, and a kill can leave it behind.
#include "platform/FileReplace.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstddef>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

namespace {

#if defined(__x86_64__)
constexpr quint32 kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr quint32 kArch = AUDIT_ARCH_AARCH64;
#else
#error "the helper knows the system call numbers of x86-64 and AArch64 only"
#endif

// From here, openat(2) with O_TMPFILE fails with EOPNOTSUPP; every other call goes through.
void refuseUnnamedFiles()
{
    constexpr quint32 kFlagsLow = offsetof(struct seccomp_data, args[2]); // little-endian: the low word
    struct sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 2),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlagsLow),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, __O_TMPFILE, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
    };
    struct sock_fprog program
    {
        static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter
    };
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0)
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 1;
    const qsizetype size = args.at(2).toLongLong();
    const struct rlimit noCore
    {
        0, 0
    };
    const struct rlimit half
    {
        rlim_t(size / 2), rlim_t(size / 2)
    };
    if (size < 2 || ::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &half) != 0)
        return 1;
    // Where the system allows no such filter, the save goes on with unnamed files allowed.
    refuseUnnamedFiles();
    QString error;
    replaceFileContents(args.at(1), QByteArray(size, 'x'), &error);
    return 2; // not reached when the limit's signal ended the program
}
