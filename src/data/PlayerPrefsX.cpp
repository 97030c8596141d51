/*
 * Turns arrays into typed byte blocks, the blocks into Base64 text and the text into string
 * entries, and back again. A setter puts the type byte first and hands the block to store; a
 * getter goes through load, which checks the entry, the text and the type byte before an element
 * is decoded. Int and float arrays share loadNumbers and differ only in how 32 bits become an
 * element. Bool arrays carry a count, because the bytes alone cannot tell how many bits of the
 * last one are used. A failed read and a stored empty array both come back empty.
 */
#include "data/PlayerPrefsX.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace gunline {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet. The padding sign '=' gives -1 like other foreign characters, so the
// decoder must deal with padding before calling this.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Shifting fixes the byte order whatever the machine's own: 258 is written as 2, 1, 0, 0.
void putInt32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// The caller must make sure that four bytes are there from `at` on; nothing is checked here.
uint32_t getInt32(const std::vector<unsigned char>& in, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(in[at + size_t(i)]) << (8 * i);
    return v;
}

// An empty key is refused and leaves the store untouched.
bool store(std::string_view key, const std::vector<unsigned char>& block) {
    if (key.empty()) return false;
    Prefs::current().setString(key, PlayerPrefsX::EncodeBase64(block));
    return true;
}

const char* typeName(int type) {
    switch (type) {
        case PlayerPrefsX::Float:
            return "float array";
        case PlayerPrefsX::Int32:
            return "int array";
        case PlayerPrefsX::Bool:
            return "bool array";
        default:
            return "array";
    }
}

/// The block under `key` if it is a block of `type` at least `minLength` long; empty otherwise.
/// An absent key is quiet; anything else that fails is logged once per read.
bool load(std::string_view key, int type, std::vector<unsigned char>& block) {
    const Prefs& prefs = Prefs::current();
    if (!prefs.hasKey(key)) return false;
    auto fail = [&](const std::string& why) {
        Log::error("preference \"", key, "\" cannot be read as an ", typeName(type), ": ", why);
        return false;
    };
    if (prefs.typeOf(key) != PrefType::String) return fail("it is not a string entry");
    if (!PlayerPrefsX::DecodeBase64(prefs.getString(key), block))
        return fail("it is not Base64 text");
    // Empty text decodes successfully to no bytes, so this must come before byte 0 is read.
    if (block.empty()) return fail("the block is empty");
    if (block[0] != type)
        return fail("the block holds type " + std::to_string(block[0]) + ", not " +
                    std::to_string(type));
    return true;
}

template <class T, class Decode>
std::vector<T> loadNumbers(std::string_view key, int type, Decode decode) {
    std::vector<unsigned char> block;
    if (!load(key, type, block)) return {};
    // The type byte is not an element: six ints take 1 + 6 × 4 = 25 bytes, and a block of 24 is
    // refused. A block of the type byte alone passes as an empty array.
    if ((block.size() - 1) % 4 != 0) {
        Log::error("preference \"", key, "\" cannot be read as an ", typeName(type),
                   ": a block of ", block.size(), " bytes does not hold whole 4-byte elements");
        return {};
    }
    std::vector<T> out;
    out.reserve((block.size() - 1) / 4);
    for (size_t at = 1; at < block.size(); at += 4) out.push_back(decode(getInt32(block, at)));
    return out;
}

}  // namespace

// Three bytes become four characters; missing bytes count as zero bits and show as '='. The single
// byte 1, which is an empty int array's block, becomes "AQ==".
std::string PlayerPrefsX::EncodeBase64(const std::vector<unsigned char>& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t chunk = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= uint32_t(bytes[i + 2]);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

// After a false return `bytes` may hold the groups decoded before the bad character, so use it
// only on true.
bool PlayerPrefsX::DecodeBase64(std::string_view text, std::vector<unsigned char>& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        // Padding counts only at the end of the last group; an '=' elsewhere reaches sextet and
        // fails the text.
        if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        uint32_t chunk = 0;
        for (size_t k = 0; k < 4; ++k) {
            // Padded places add zero bits to keep the others aligned: "AQ==" gives 0, 16, 0, 0,
            // and the top byte of that chunk is 1.
            int v = k >= 4 - size_t(pad) ? 0 : sextet(text[i + k]);
            if (v < 0) return false;
            chunk = (chunk << 6) | uint32_t(v);
        }
        bytes.push_back(static_cast<unsigned char>(chunk >> 16));
        if (pad < 2) bytes.push_back(static_cast<unsigned char>(chunk >> 8));
        if (pad < 1) bytes.push_back(static_cast<unsigned char>(chunk));
    }
    return true;
}

bool PlayerPrefsX::SetBool(std::string_view name, bool value) {
    if (name.empty()) return false;
    Prefs::current().setInt(name, value ? 1 : 0);
    return true;
}

bool PlayerPrefsX::GetBool(std::string_view name) {
    // Stricter than GameSettings::Switch: a stored 2 reads false here and true there.
    return Prefs::current().getInt(name, 0) == 1;
}

bool PlayerPrefsX::SetIntArray(std::string_view key, const std::vector<int>& values) {
    std::vector<unsigned char> block{Int32};
    for (int v : values) putInt32(block, static_cast<uint32_t>(v));
    return store(key, block);
}

std::vector<int> PlayerPrefsX::GetIntArray(std::string_view key) {
    return loadNumbers<int>(key, Int32, [](uint32_t v) { return static_cast<int>(v); });
}

bool PlayerPrefsX::SetFloatArray(std::string_view key, const std::vector<float>& values) {
    std::vector<unsigned char> block{Float};
    // The bits are stored as they are, without rounding through text or int.
    for (float v : values) putInt32(block, std::bit_cast<uint32_t>(v));
    return store(key, block);
}

std::vector<float> PlayerPrefsX::GetFloatArray(std::string_view key) {
    return loadNumbers<float>(key, Float, [](uint32_t v) { return std::bit_cast<float>(v); });
}

bool PlayerPrefsX::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    std::vector<unsigned char> block{Bool};
    putInt32(block, static_cast<uint32_t>(values.size()));
    // Ten flags need 5 + (10 + 7) / 8 = 7 bytes. The new bytes must be zero, since the loop only
    // sets bits: element 9 is bit 1 of byte 6.
    block.resize(5 + (values.size() + 7) / 8, 0);
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i]) block[5 + i / 8] |= static_cast<unsigned char>(1u << (i % 8));
    return store(key, block);
}

std::vector<bool> PlayerPrefsX::GetBoolArray(std::string_view key) {
    std::vector<unsigned char> block;
    if (!load(key, Bool, block)) return {};
    // getInt32 reads bytes 1 to 4 without a check of its own.
    if (block.size() < 5) {
        Log::error("preference \"", key, "\" cannot be read as a bool array: a block of ",
                   block.size(), " bytes has no element count");
        return {};
    }
    int32_t count = static_cast<int32_t>(getInt32(block, 1));
    // The sign has to be tested first: size_t(-1) + 7 wraps round to 6, which would need 0 bytes
    // and pass. Ten elements in a block of 6 bytes need 2 where 1 is left, and are refused.
    if (count < 0 || (size_t(count) + 7) / 8 > block.size() - 5) {
        Log::error("preference \"", key, "\" cannot be read as a bool array: ", count,
                   " elements do not fit a block of ", block.size(), " bytes");
        return {};
    }
    std::vector<bool> out(static_cast<size_t>(count));
    for (size_t i = 0; i < out.size(); ++i) out[i] = (block[5 + i / 8] >> (i % 8)) & 1u;
    return out;
}

}  // namespace gunline
