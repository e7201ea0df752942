#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace vexa {

// A baked file is a format number, a checksum and the fields of one record. A record lists its fields once, for
// both directions:   static void Fields(auto& self, auto& file) { file(self.Name, self.Size); }

/// Turns a record into the bytes of a baked file.
class BakedWriter {
public:
    template <class Record>
    static std::string Write(const Record& record) {
        BakedWriter writer;
        writer(record);
        return writer.Seal();
    }

    void operator()(const auto&... fields) { (Put(fields), ...); }

private:
    template <class T>
    void Put(const T& value) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            _fields.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (requires { value.x, value.y; }) {
            (*this)(value.x, value.y);
        } else if constexpr (requires { typename T::value_type; }) {
            Put(static_cast<uint32_t>(value.size()));
            for (const auto& element : value) Put(element);
        } else {
            T::Fields(value, *this);
        }
    }

    std::string Seal() const;

    std::string _fields;
};

/// Reads a record back from a baked file, and throws an `AssetError` if the file is damaged.
class BakedReader {
public:
    template <class Record>
    static Record Read(std::string_view file) {
        Record record;
        BakedReader{file}(record);
        return record;
    }

    void operator()(auto&... fields) { (Get(fields), ...); }

private:
    explicit BakedReader(std::string_view file);

    template <class T>
    void Get(T& value) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            Take(std::as_writable_bytes(std::span(&value, 1)));
        } else if constexpr (requires { value.x, value.y; }) {
            (*this)(value.x, value.y);
        } else if constexpr (requires { typename T::value_type; }) {
            value.resize(TakeCount());
            if constexpr (std::is_trivially_copyable_v<typename T::value_type>) {
                Take(std::as_writable_bytes(std::span(value)));
            } else {
                for (auto& element : value) Get(element);
            }
        } else {
            T::Fields(value, *this);
        }
    }

    void Take(std::span<std::byte> destination);
    size_t TakeCount();

    std::string_view _rest;
};

} // namespace vexa
