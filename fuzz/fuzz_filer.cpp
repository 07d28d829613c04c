// SPDX-License-Identifier: GPL-3.0-or-later
// The filer reader's fetch operations, in an order that the input chooses,
// on the rest of the input as the bytes of a file in memory.
#include "FuzzSupport.h"
#include "library/filer.h"
#include "platform/Bytestrom.h"
#include "platform/Fehler.h"

#include <fuzzer/FuzzedDataProvider.h>

// Runs up to 24 fetches, chosen by input bytes, on a reader over the remaining bytes.
// ConsumeIntegral takes its bytes from the end of the data, so the last byte is the first
// operation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    std::vector<std::uint8_t> ops;
    for (int i = 0; i < 24 && provider.remaining_bytes() > 0; ++i) {
        ops.push_back(provider.ConsumeIntegral<std::uint8_t>());
    }
    // What is left is the front of the input, in its order. This is why make_seeds appends its
    // operations behind the file's bytes.
    const std::vector<std::uint8_t> bytes = provider.ConsumeRemainingBytes<std::uint8_t>();
    platform::TSpeicherQuelle stream(bytes.data(), bytes.size());
    TFilerReader reader(stream);
    // The try encloses the whole loop, so the first EPlatformError ends the sequence and the
    // operations after it are not run.
    try {
        for (std::uint8_t op : ops) {
            switch (op % 7) {
            case 0:
                (void)reader.peekTag();
                break;
            case 1:
                (void)reader.fetchString();
                break;
            case 2:
                (void)reader.fetchChar();
                break;
            case 3:
                (void)reader.fetchInteger();
                break;
            case 4:
                (void)reader.fetchInt64();
                break;
            case 5:
                (void)reader.fetchFloat();
                break;
            default:
                (void)reader.fetchBoolean();
                break;
            }
        }
    } catch (const platform::EPlatformError&) {
    }
    return 0;
}
