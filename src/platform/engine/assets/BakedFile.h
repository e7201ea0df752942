#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace vexa {

// A baked file is a format number, a checksum and the fields of one record. A record lists its fields once, for
// both directions:   static void Fields(auto& self, auto& file) { file(self.Name, self.Size); }

/// The bytes to skip before the elements of a list, so that they are aligned and can be read in one copy.
constexpr size_t BakedPadding(size_t offset) {
    return -offset % sizeof(uint32_t);
}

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
            _fields.append(BakedPadding(_fields.size()), '\0');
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
            std::memcpy(&value, Take(sizeof value), sizeof value);
        } else if constexpr (requires { value.x, value.y; }) {
            (*this)(value.x, value.y);
        } else if constexpr (requires { typename T::value_type; }) {
            GetList(value);
        } else {
            T::Fields(value, *this);
        }
    }

    template <class List, class Element = List::value_type>
    void GetList(List& list) {
        const size_t count = TakeCount();
        Take(BakedPadding(_size - _rest.size()));
        if constexpr (std::is_trivially_copyable_v<Element>) {
            const auto* first = reinterpret_cast<const Element*>(Take(count * sizeof(Element)));
            list.assign(first, first + count);
        } else {
            list.resize(count);
            for (Element& element : list) Get(element);
        }
    }

    const char* Take(size_t bytes);
    size_t TakeCount();

    size_t _size;
    std::string_view _rest;
};

} // namespace vexa
