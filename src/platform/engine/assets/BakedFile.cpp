/*
 * Puts a format number and a checksum before a record's bytes, and checks both before any field of
 * the record is read. Reads go through Take, which shortens _rest and throws rather than pass the
 * end.
 */
#include "platform/engine/assets/BakedFile.h"

#include "platform/engine/assets/AssetError.h"

#include <zlib.h>

namespace vexa {
namespace {

/// Reads "VXA2" in the file. Count it up whenever a record's fields change.
constexpr uint32_t Format = 0x32'41'58'56;

uint32_t Checksum(std::string_view bytes) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

} // namespace

std::string BakedWriter::Seal() const {
    BakedWriter header;
    header(Format, Checksum(_fields));
    // The header is 8 bytes, so padding computed from offsets in _fields also suits offsets in the
    // whole file.
    return header._fields + _fields;
}

BakedReader::BakedReader(std::string_view file) : _size(file.size()), _rest(file) {
    uint32_t format = 0;
    uint32_t checksum = 0;
    (*this)(format, checksum);
    if (format != Format) throw AssetError("it was not baked for this build");
    if (checksum != Checksum(_rest)) throw AssetError("its checksum does not match");
}

const char* BakedReader::Take(size_t bytes) {
    if (bytes > _rest.size()) throw AssetError("it ends too early");

    const char* taken = _rest.data();
    _rest.remove_prefix(bytes);
    return taken;
}

size_t BakedReader::TakeCount() {
    uint32_t count = 0;
    Get(count);
    // Checked before GetList sizes a list, so a damaged count cannot ask for more elements than
    // bytes remain.
    if (count > _rest.size()) throw AssetError("it ends too early");
    return count;
}

} // namespace vexa
