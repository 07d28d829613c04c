// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/filer.h"

#include "platform/Fehler.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

// Turns values into a tagged binary stream and back: a one-byte tag, then little-endian data whose
// form the tag fixes. The writer picks the tag from the value, by content and length for text and
// by range for integers. The reader goes by the tag it finds, and its wider fetches peek first so
// that they can pass narrower forms on: fetchFloat to fetchInt64, and that to fetchInteger.
// Floating-point numbers travel as a ten-byte extended image built by extendedToBytes and read by
// bytesToExtended, independent of the host's own long double layout.
constexpr int kExponentBias = 16383;
// All 15 exponent bits set: the mark of infinity and NaN, and also the mask that cuts the exponent
// from the sign.
constexpr int kExponentMax = 0x7FFF;

// Nearest integer, ties to even; exact already where long double has the
// 64-bit significand of the file format.
long double roundToInteger(long double x) {
    return std::nearbyint(x);
}

} // namespace

// Bytes 0 to 7 hold the significand with its explicit integer bit, bytes 8 and 9 the exponent and
// sign. For 1.0, frexp gives m = 0.5 and e = 1, so the exponent is 0x3FFF and the significand
// 2^63: seven zero bytes, then 80 FF 3F.
TExtendedBytes extendedToBytes(long double value) {
    TExtendedBytes bytes{};
    // signbit also sees the sign of negative zero, which a comparison with 0 would lose.
    std::uint16_t signExp = std::signbit(value) ? 0x8000 : 0;
    std::uint64_t significand = 0;
    const long double magnitude = std::fabs(value);
    if (std::isnan(value)) {
        signExp |= kExponentMax;
        significand = 0xC000000000000000ull; // the quiet NaN pattern
    } else if (std::isinf(value)) {
        signExp |= kExponentMax;
        significand = 0x8000000000000000ull;
    } else if (magnitude != 0) {
        int e = 0;
        const long double m = std::frexp(magnitude, &e); // magnitude = m * 2^e, m in [0.5, 1)
        // frexp puts m in [0.5, 1) while the format counts from [1, 2), hence the one less.
        int biased = e - 1 + kExponentBias;
        long double scaled;
        if (biased > 0) {
            scaled = roundToInteger(std::ldexp(m, 64));
        } else {
            // Subnormal in the 80-bit format: exponent field 0, value =
            // significand * 2^(1 - bias - 63).
            scaled = roundToInteger(std::ldexp(magnitude, kExponentBias - 1 + 63));
            biased = 0;
        }
        constexpr long double two64 = 18446744073709551616.0L;
        // Must come before the cast, as 2^64 does not fit into 64 bits. It can arise only where
        // long double has more than 64 significand bits; halving to 2^63 and raising the exponent
        // keeps the value.
        if (scaled >= two64) { // rounding carried into a new bit
            scaled = std::ldexp(scaled, -1);
            ++biased;
        }
        significand = static_cast<std::uint64_t>(scaled);
        // A subnormal rounded up to 2^63 is now the smallest normal number. Exponent fields 0 and
        // 1 share one scale, so the significand stays as it is.
        if (biased == 0 && (significand >> 63) != 0)
            biased = 1;
        // A carry out of the largest finite exponent, 0x7FFE, also arrives here and becomes
        // infinity.
        if (biased >= kExponentMax) { // beyond the format's range
            biased = kExponentMax;
            significand = 0x8000000000000000ull;
        }
        signExp |= static_cast<std::uint16_t>(biased);
    }
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    bytes[8] = static_cast<std::uint8_t>(signExp);
    bytes[9] = static_cast<std::uint8_t>(signExp >> 8);
    return bytes;
}

long double bytesToExtended(const TExtendedBytes& bytes) {
    std::uint64_t significand = 0;
    for (int i = 0; i < 8; ++i)
        significand |= std::uint64_t{bytes[i]} << (8 * i);
    const auto signExp = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    const bool negative = (signExp & 0x8000) != 0;
    const int exponent = signExp & kExponentMax;
    const bool integerBit = (significand >> 63) != 0;
    long double magnitude;
    if (exponent == kExponentMax) {
        // The shift drops the integer bit, so only the other 63 bits tell infinity from NaN.
        magnitude = (significand << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                            : std::numeric_limits<long double>::quiet_NaN();
    } else if (exponent == 0) {
        // Zero, subnormal, or pseudo-subnormal (integer bit set): all scale
        // with the minimum exponent.
        magnitude = std::ldexp(static_cast<long double>(significand), 1 - kExponentBias - 63);
    } else if (!integerBit) {
        // An "unnormal": the x87 refuses it as an invalid operand.
        magnitude = std::numeric_limits<long double>::quiet_NaN();
    } else {
        // The significand is read as an integer, 2^63 times too large, hence the extra -63: for
        // 1.0, 2^63 * 2^(16383 - 16383 - 63) = 1.
        magnitude =
            std::ldexp(static_cast<long double>(significand), exponent - kExponentBias - 63);
    }
    return negative ? -magnitude : magnitude;
}

// ---------------------------------------------------------------- writer

void TFilerWriter::putString(const std::string& text) {
    // The conversion changes the text only if it holds a byte beyond ASCII, so the two shorter
    // forms below carry pure ASCII. The length written is that of the UTF-8 bytes: a single 0xE4
    // becomes C3 A4 with length 2.
    const std::string utf8 = platform::cp1252ToUtf8(text);
    if (utf8 != text) {
        writeTag(vaUTF8String);
        out_.littleEndian(static_cast<std::int32_t>(utf8.size()));
        out_.write(utf8.data(), utf8.size());
    } else if (text.size() <= 255) {
        writeTag(vaString);
        out_.littleEndian(static_cast<std::uint8_t>(text.size()));
        out_.write(text.data(), text.size());
    } else {
        writeTag(vaLString);
        out_.littleEndian(static_cast<std::int32_t>(text.size()));
        out_.write(text.data(), text.size());
    }
}

void TFilerWriter::putChar(char c) {
    putString(std::string(1, c));
}

void TFilerWriter::putInteger(std::int32_t n) {
    // The stored forms are signed, so 200 already needs vaInt16.
    if (n >= -128 && n <= 127) {
        writeTag(vaInt8);
        out_.littleEndian(static_cast<std::int8_t>(n));
    } else if (n >= -32768 && n <= 32767) {
        writeTag(vaInt16);
        out_.littleEndian(static_cast<std::int16_t>(n));
    } else {
        writeTag(vaInt32);
        out_.littleEndian(n);
    }
}

void TFilerWriter::putInt64(std::int64_t n) {
    // Numbers within 32 bits take the narrower forms, so fetchInteger can read them too;
    // 3000000000 gets vaInt64, which fetchInteger refuses.
    if (n >= std::numeric_limits<std::int32_t>::min() &&
        n <= std::numeric_limits<std::int32_t>::max()) {
        putInteger(static_cast<std::int32_t>(n));
    } else {
        writeTag(vaInt64);
        out_.littleEndian(n);
    }
}

void TFilerWriter::putFloat(long double x) {
    writeTag(vaExtended);
    const TExtendedBytes bytes = extendedToBytes(x);
    out_.write(bytes.data(), bytes.size());
}

void TFilerWriter::putBoolean(bool b) {
    writeTag(b ? vaTrue : vaFalse);
}

// ---------------------------------------------------------------- reader

std::uint8_t TFilerReader::peekTag() {
    return in_.peekByte();
}

std::string TFilerReader::fetchString() {
    const std::uint8_t tag = peekTag();
    if (tag == vaWString) {
        readByte();
        const auto count = readLittleEndian<std::uint32_t>();
        // The count is in UTF-16 units of two bytes; widening it first keeps the doubling from
        // wrapping at 32 bits.
        const std::string raw = readText(std::uint64_t{count} * 2);
        std::string text;
        text.reserve(count);
        for (std::size_t i = 0; i < raw.size(); i += 2) {
            char32_t unit =
                static_cast<unsigned char>(raw[i]) | (static_cast<unsigned char>(raw[i + 1]) << 8);
            // The bound on i + 3 ensures that both bytes of a following unit exist before they are
            // read.
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < raw.size()) {
                const char32_t low = static_cast<unsigned char>(raw[i + 2]) |
                                     (static_cast<unsigned char>(raw[i + 3]) << 8);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
                    // step of i then skips the low half, so one pair yields one character.
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                }
            }
            // Unpaired surrogates and beyond the code page: '?'.
            const int byte =
                (unit >= 0xD800 && unit <= 0xDFFF) ? -1 : platform::unicodeToCp1252(unit);
            text.push_back(byte < 0 ? '?' : static_cast<char>(byte));
        }
        return text;
    }
    if (tag == vaUTF8String) {
        readByte();
        const auto length = readLittleEndian<std::uint32_t>();
        return platform::utf8ToCp1252(readText(length), '?');
    }
    // The tag is consumed before it is judged, so after EInvalidProperty the stream stands behind
    // it.
    readByte();
    if (tag == vaString)
        return readText(readByte());
    if (tag == vaLString)
        return readText(readLittleEndian<std::uint32_t>());
    throw platform::EInvalidProperty();
}

char TFilerReader::fetchChar() {
    const std::string text = fetchString();
    // Checked after conversion to the code page: an accented letter stored as two UTF-8 bytes
    // still counts as one character.
    if (text.size() != 1)
        throw platform::EInvalidProperty();
    return text[0];
}

std::int32_t TFilerReader::fetchInteger() {
    switch (readByte()) {
    case vaInt8:
        return readLittleEndian<std::int8_t>();
    case vaInt16:
        return readLittleEndian<std::int16_t>();
    case vaInt32:
        return readLittleEndian<std::int32_t>();
    default:
        throw platform::EInvalidProperty();
    }
}

std::int64_t TFilerReader::fetchInt64() {
    // Only peeks, because fetchInteger must still find the tag of a narrower form.
    if (peekTag() == vaInt64) {
        readByte();
        return readLittleEndian<std::int64_t>();
    }
    return fetchInteger();
}

long double TFilerReader::fetchFloat() {
    if (peekTag() == vaExtended) {
        readByte();
        TExtendedBytes bytes{};
        in_.read(bytes.data(), bytes.size());
        return bytesToExtended(bytes);
    }
    // A number stored as an integer is accepted here as well.
    return static_cast<long double>(fetchInt64());
}

bool TFilerReader::fetchBoolean() {
    // The tag is the whole value; any tag other than vaTrue reads as false, without an exception.
    return readByte() == vaTrue;
}
