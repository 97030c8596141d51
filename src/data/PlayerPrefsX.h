#pragma once
// PlayerPrefsX: booleans and arrays on top of the preference store, in the fixed forms that
// saved games hold.
//
//  - bool: an int entry, 1 for true and 0 for false; it reads true only when it holds 1.
//  - int, float and bool arrays: a string entry holding the Base64 text (standard alphabet,
//    padded) of a byte block whose byte 0 is the array type:
//      int   (1): 4 bytes per element, little-endian two's complement;
//      float (0): 4 bytes per element, little-endian IEEE-754 single;
//      bool  (2): bytes 1…4 the element count n (little-endian), then ⌈n/8⌉ bytes of bits,
//                 element i in byte 5 + i/8 at bit i%8, least significant bit first.
// An absent key reads as false or an empty array. A block of the wrong length or type reads as
// an empty array, with one line in the log. The setters change the store without saving it.

#include <string>
#include <string_view>
#include <vector>

namespace gunline {

class PlayerPrefsX {
  public:
    PlayerPrefsX() = delete;

    /// The type byte of an array block.
    enum ArrayType {
        Float = 0,
        Int32 = 1,
        Bool = 2,
        String = 3,
        Vector2 = 4,
        Vector3 = 5,
        Quaternion = 6,
        Color = 7
    };

    static bool SetBool(std::string_view name, bool value);
    static bool GetBool(std::string_view name);

    static bool SetIntArray(std::string_view key, const std::vector<int>& values);
    static std::vector<int> GetIntArray(std::string_view key);
    static bool SetFloatArray(std::string_view key, const std::vector<float>& values);
    static std::vector<float> GetFloatArray(std::string_view key);
    static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(std::string_view key);

    /// The byte blocks and their Base64 text, for tools and tests.
    static std::string EncodeBase64(const std::vector<unsigned char>& bytes);
    /// False when `text` is not padded standard Base64.
    static bool DecodeBase64(std::string_view text, std::vector<unsigned char>& bytes);
};

}  // namespace gunline
