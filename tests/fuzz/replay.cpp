// Replays a fuzzer's corpus through its entry point, built as an ordinary program with the
// build's own compiler and flags, so that every input a fuzzer has kept is checked on each test
// run, under the sanitizers too. The entry point aborts on a fault; the file being replayed is
// printed first, so the test's output names it. A folder with no input fails, so that a corpus
// that has moved is not taken for one that passes.
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const QDir folder(QString::fromLocal8Bit(argv[i]));
        const QStringList names = folder.entryList(QDir::Files, QDir::Name);
        if (names.isEmpty()) {
            std::fprintf(stderr, "%s: no input to replay\n", argv[i]);
            return 1;
        }
        for (const QString &name : names) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()), qPrintable(file.errorString()));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            std::printf("%s (%lld bytes)\n", qPrintable(file.fileName()), static_cast<long long>(bytes.size()));
            std::fflush(stdout);
            // A buffer of the input's exact size, as the fuzzer hands it over, so that a read
            // past its end is caught by AddressSanitizer.
            const size_t size = size_t(bytes.size());
            const std::unique_ptr<uint8_t[]> data(new uint8_t[size]);
            if (size != 0)
                std::memcpy(data.get(), bytes.constData(), size);
            LLVMFuzzerTestOneInput(data.get(), size);
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER...\n", argv[0]);
        return 1;
    }
    std::printf("%d inputs replayed\n", replayed);
    return 0;
}
