// libFuzzer target for the RTF reader: any input ends in a document or an error, a document
// it accepts holds only what the TextBoard can show (no control code but the tab, no half of
// a surrogate pair, no noncharacter), and it is written and read back unchanged.
#include "rules/textboard/RtfReader.h"
#include "rules/textboard/RtfWriter.h"
#include "support/ShownCharacters.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const RtfReadResult result = readRtf(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!result)
        return 0;
    for (const RtfParagraph &paragraph : result.value().paragraphs) {
        for (const RtfRun &run : paragraph.runs) {
            if (!unshownCharacterIn(run.text).isEmpty())
                fail("a character that does not show");
        }
    }
    const RtfReadResult again = readRtf(writeRtf(result.value()));
    if (!again || !(again.value() == result.value()))
        fail("round trip changed the document");
    return 0;
}
