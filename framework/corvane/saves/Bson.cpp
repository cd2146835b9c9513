/*
 * Converts save documents to BSON bytes and back by recursive descent. The writer appends to one
 * buffer, leaves room for each length and type byte, and fills them in once the content is known.
 * The reader walks the bytes with offsets and passes each nested value the end of its enclosing
 * document as a limit. Both sides share the type codes, the date form, the depth limit and the
 * UTF-8 check, so a change to one side usually needs its counterpart in the other.
 */
#include "framework/corvane/saves/Bson.h"

#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/corvane/saves/SaveText.h"

namespace corvane::saves {
namespace {

// These codes are stored in the files, so changing one makes existing saves unreadable.
enum ElementType : uint8_t {
    kDouble = 0x01,
    kString = 0x02,
    kDocument = 0x03,
    kArray = 0x04,
    kBool = 0x08,
    kDateTime = 0x09,
    kNull = 0x0A,
    kInt32 = 0x10,
    kInt64 = 0x12,
};

constexpr std::string_view kDateKey = "$date";

// The size test keeps an object with further keys an ordinary document. The integer test also
// accepts unsigned numbers, which Object therefore handles separately; {"$date": 1.5} stays a
// document.
bool IsDate(const SaveJson& value) {
    if (!value.is_object() || value.size() != 1)
        return false;
    auto found = value.find(kDateKey);
    return found != value.end() && found->is_number_integer();
}

// Holds the output of one encoding. For {"a": 1} it writes 12 bytes: 4 for the length, 1 for the
// type, 2 for the key with its NUL, 4 for the int32 and 1 for the terminator.
class Writer {
public:
    // Moves the buffer out, so it is the last call on a writer.
    Bytes Take() { return std::move(out_); }

    void Document(const SaveJson& object, int depth) {
        size_t start = Begin(depth);
        for (const auto& [key, value] : object.items())
            Element(key, value, depth);
        End(start);
    }

private:
    // Reserves four bytes for the length and returns their offset for End. The top document has
    // depth 0, so depths 0 to 63 pass and 64 is refused, which also bounds the recursion.
    size_t Begin(int depth) {
        if (depth >= Bson::MaxDepth)
            throw BsonError("Cannot store as BSON: nesting deeper than " +
                            std::to_string(Bson::MaxDepth));
        size_t start = out_.size();
        Fixed(uint32_t{0}, 4);
        return start;
    }

    void End(size_t start) {
        out_.push_back(0);
        // The length counts its own four bytes and the terminator, so an empty document has length
        // 5. It is patched in lowest byte first, as Fixed would write it.
        size_t length = out_.size() - start;
        if (length > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            throw BsonError("Cannot store as BSON: a document over 2 GiB");
        for (int i = 0; i < 4; ++i)
            out_[start + i] = static_cast<uint8_t>(length >> (8 * i));
    }

    // BSON stores an array as a document whose keys are "0", "1", "2" and so on.
    void Array(const SaveJson& array, int depth) {
        size_t start = Begin(depth);
        size_t index = 0;
        for (const auto& value : array)
            Element(std::to_string(index++), value, depth);
        End(start);
    }

    void Element(const std::string& key, const SaveJson& value, int depth) {
        // The type byte precedes the key, but Value learns the type only while it writes the
        // payload, so a zero holds its place. An offset is kept because the buffer may reallocate
        // as it grows.
        size_t typeAt = out_.size();
        out_.push_back(0);
        Key(key);
        out_[typeAt] = Value(value, depth);
    }

    // Appends the payload alone and returns the type code for Element to fill in. Null has no
    // payload.
    uint8_t Value(const SaveJson& value, int depth) {
        switch (value.type()) {
            case SaveJson::value_t::null:
                return kNull;
            case SaveJson::value_t::boolean:
                out_.push_back(value.get<bool>() ? 1 : 0);
                return kBool;
            case SaveJson::value_t::number_integer:
                return Integer(value.get<int64_t>());
            case SaveJson::value_t::number_unsigned:
                return Integer(Signed(value.get<uint64_t>()));
            case SaveJson::value_t::number_float:
                Fixed(std::bit_cast<uint64_t>(value.get<double>()), 8);
                return kDouble;
            case SaveJson::value_t::string:
                String(value.get_ref<const std::string&>());
                return kString;
            case SaveJson::value_t::object:
                return Object(value, depth);
            case SaveJson::value_t::array:
                Array(value, depth + 1);
                return kArray;
            default:
                throw BsonError("Cannot store as BSON: a binary or discarded value");
        }
    }

    uint8_t Object(const SaveJson& value, int depth) {
        if (IsDate(value)) {
            const SaveJson& ms = value.at(kDateKey);
            int64_t millis =
                ms.is_number_unsigned() ? Signed(ms.get<uint64_t>()) : ms.get<int64_t>();
            Fixed(static_cast<uint64_t>(millis), 8);
            return kDateTime;
        }
        Document(value, depth + 1);
        return kDocument;
    }

    // BSON has no unsigned type here, so a value above the int64 maximum is refused instead of
    // wrapping to a negative number.
    static int64_t Signed(uint64_t value) {
        if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            throw BsonError("Cannot store as BSON: an integer above the int64 range");
        return static_cast<int64_t>(value);
    }

    uint8_t Integer(int64_t value) {
        // 2147483647 still takes four bytes, while 2147483648 takes eight. The number kind is not
        // kept: an unsigned 5 is stored just like a signed 5.
        if (value >= std::numeric_limits<int32_t>::min() &&
            value <= std::numeric_limits<int32_t>::max()) {
            Fixed(static_cast<uint32_t>(value), 4);
            return kInt32;
        }
        Fixed(static_cast<uint64_t>(value), 8);
        return kInt64;
    }

    void Key(const std::string& key) {
        // Keys are stored without a length and end at the first NUL, so one inside the key would
        // cut it short when read.
        if (key.find('\0') != std::string::npos)
            throw BsonError("Cannot store as BSON: a key holding a NUL character");
        Utf8(key);
        out_.insert(out_.end(), key.begin(), key.end());
        out_.push_back(0);
    }

    void String(const std::string& text) {
        // The stored length includes the terminator, so size + 1 has to fit into an int32. "ab" is
        // stored with length 3.
        if (text.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            throw BsonError("Cannot store as BSON: a text over 2 GiB");
        Utf8(text);
        Fixed(static_cast<uint32_t>(text.size() + 1), 4);
        out_.insert(out_.end(), text.begin(), text.end());
        out_.push_back(0);
    }

    // Writes the lowest byte first on any platform: 300 in four bytes becomes 2C 01 00 00.
    void Fixed(uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }

    /// A save written with a text that is not UTF-8 could not be read back.
    static void Utf8(std::string_view text) {
        if (std::optional<size_t> bad = BadUtf8At(text))
            throw BsonError("Cannot store as BSON: a text that is not UTF-8 (at its byte " +
                            std::to_string(*bad) + ")");
    }

    Bytes out_;
};

/// Reads within [0, size) only; every length is checked against the bytes left before use.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> data) : data_(data) {}

    SaveJson Root() {
        size_t end = 0;
        // The limit is the whole input, and the document must use all of it. A valid document
        // followed by extra bytes is refused.
        SaveJson root = Document(0, data_.size(), false, 0, end);
        if (end != data_.size())
            Fail("bytes after the end of the document", end);
        return root;
    }

private:
    [[noreturn]] static void Fail(const std::string& what, size_t at) {
        throw BsonError("Malformed BSON: " + what + " at byte " + std::to_string(at));
    }

    uint64_t Fixed(size_t at, size_t limit, int bytes, const char* what) const {
        // Testing limit < at first keeps the unsigned subtraction from wrapping. Callers may
        // advance their position before this check, because a failure throws and the position is
        // then no longer used.
        if (limit < at || limit - at < static_cast<size_t>(bytes))
            Fail(std::string("truncated ") + what, at);
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<uint64_t>(data_[at + i]) << (8 * i);
        return value;
    }

    int32_t Int32(size_t at, size_t limit, const char* what) const {
        return static_cast<int32_t>(static_cast<uint32_t>(Fixed(at, limit, 4, what)));
    }

    /// A document starting at `at` that must end by `limit`; `next` gets the offset after it.
    SaveJson Document(size_t at, size_t limit, bool array, int depth, size_t& next) const {
        if (depth >= Bson::MaxDepth)
            Fail("nesting deeper than " + std::to_string(Bson::MaxDepth) + " levels", at);
        int32_t length = Int32(at, limit, "document length");
        // The test against 5 comes first, so a negative length never reaches the cast to size_t.
        // Int32 has already shown that at does not exceed limit.
        if (length < 5 || static_cast<size_t>(length) > limit - at)
            Fail("document length " + std::to_string(length) + " out of bounds", at);
        size_t end = at + static_cast<size_t>(length);
        if (data_[end - 1] != 0)
            Fail("document without terminator", end - 1);
        SaveJson elements = SaveJson::array();
        // The flag is true only for the top document, the one level where a repeated key is kept.
        SaveObjectBuilder object(depth == 0);
        size_t pos = at + 4;
        // Values are limited to end - 1, so none can run into the terminator and the loop stops
        // exactly on it.
        while (pos < end - 1) {
            uint8_t type = data_[pos++];
            // Array keys are read to move past them and then dropped; elements keep the order of
            // the bytes, whatever their keys say.
            std::string key = CString(pos, end - 1);
            SaveJson value = Value(type, pos, end - 1, depth);
            if (array)
                elements.push_back(std::move(value));
            else
                object.Add(std::move(key), std::move(value));
        }
        next = end;
        return array ? std::move(elements) : object.Take();
    }

    std::string CString(size_t& pos, size_t limit) const {
        const uint8_t* begin = data_.data() + pos;
        // The search stops at the document's terminator, so a key cannot borrow that zero as its
        // own.
        const void* nul = std::memchr(begin, 0, limit - pos);
        if (nul == nullptr)
            Fail("key without terminator", pos);
        size_t length = static_cast<const uint8_t*>(nul) - begin;
        std::string key(reinterpret_cast<const char*>(begin), length);
        Utf8(key, pos);
        pos += length + 1;
        return key;
    }

    // On entry pos is just after the key; on return it is at the next element. The start is kept
    // in at because several cases advance pos before they read.
    SaveJson Value(uint8_t type, size_t& pos, size_t limit, int depth) const {
        size_t at = pos;
        switch (type) {
            case kDouble:
                pos += 8;
                return std::bit_cast<double>(Fixed(at, limit, 8, "double"));
            case kString:
                return String(pos, limit);
            case kDocument:
            case kArray:
                // The nested call sets pos to the offset after the nested document.
                return Document(at, limit, type == kArray, depth + 1, pos);
            case kBool:
                return Bool(pos, limit);
            case kDateTime:
                pos += 8;
                return SaveJson{{kDateKey, static_cast<int64_t>(Fixed(at, limit, 8, "date"))}};
            case kNull:
                return nullptr;
            case kInt32:
                pos += 4;
                return Int32(at, limit, "int32");
            case kInt64:
                pos += 8;
                return static_cast<int64_t>(Fixed(at, limit, 8, "int64"));
            default:
                Fail("unsupported element type " + std::to_string(type), at - 1);
        }
    }

    SaveJson String(size_t& pos, size_t limit) const {
        size_t at = pos;
        int32_t length = Int32(at, limit, "text length");
        // The length includes the terminator, so an empty text has length 1 and 0 is malformed.
        // Int32 has proved four bytes present, so limit - at - 4 cannot wrap.
        if (length < 1 || static_cast<size_t>(length) > limit - at - 4)
            Fail("text length " + std::to_string(length) + " out of bounds", at);
        size_t begin = at + 4;
        size_t end = begin + static_cast<size_t>(length);
        if (data_[end - 1] != 0)
            Fail("text without terminator", end - 1);
        pos = end;
        // Built from the length, so a NUL inside a text survives, unlike in a key.
        std::string text(reinterpret_cast<const char*>(data_.data() + begin), length - 1);
        Utf8(text, begin);
        return text;
    }

    static void Utf8(std::string_view text, size_t at) {
        // Adds the offset within the text to the text's start, so the error gives a position in
        // the whole input.
        if (std::optional<size_t> bad = BadUtf8At(text))
            Fail("text that is not UTF-8", at + *bad);
    }

    SaveJson Bool(size_t& pos, size_t limit) const {
        uint64_t value = Fixed(pos, limit, 1, "bool");
        if (value > 1)
            Fail("bool that is neither 0 nor 1", pos);
        ++pos;
        return value == 1;
    }

    std::span<const uint8_t> data_;
};

}  // namespace

Bytes Bson::Encode(const SaveJson& document) {
    // An array or a plain value is refused because the top level of BSON is a document.
    if (!document.is_object())
        throw BsonError("Cannot store as BSON: the document is not an object");
    Writer writer;
    writer.Document(document, 0);
    return writer.Take();
}

SaveJson Bson::Decode(std::span<const uint8_t> bytes) {
    return Reader(bytes).Root();
}

}  // namespace corvane::saves
