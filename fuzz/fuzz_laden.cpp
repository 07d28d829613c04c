// Any file is loaded as a code file, and the loaded lines are decoded with
// the loaded tree.
#include "FuzzSupport.h"
#include "coder/Huffman.h"
#include "platform/Fehler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzz::scratchPath("laden");
    fuzz::writeFile(path, data, size);
    Tkomprimierung k;
    TZeilen ascii;
    TZeilen ausgabe;
    try {
        k.laden(ascii, path);
    } catch (const platform::EPlatformError&) {
        // a short file: decode what was loaded before the error
    }
    try {
        k.decodieren(ascii, ausgabe);
    } catch (const platform::EPlatformError&) {
    }
    return 0;
}
