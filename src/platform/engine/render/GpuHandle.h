#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace vexa {

/// Owns one object on a graphics device. It may die at any time, even after the device or while another device is
/// current, so it only hands its name back for the device to delete.
class GpuHandle {
public:
    using Bin = std::vector<unsigned>;

    GpuHandle() = default;
    GpuHandle(const GpuHandle&) = delete;
    GpuHandle& operator=(const GpuHandle&) = delete;
    ~GpuHandle() { Release(); }

    void Release() {
        if (const auto bin = std::exchange(_bin, {}).lock()) bin->push_back(_name);
        _name = 0;
    }

    void Adopt(unsigned name, const std::shared_ptr<Bin>& bin) {
        _name = name;
        _bin = bin;
    }

    unsigned Name() const { return _name; }
    explicit operator bool() const { return _name != 0; }

private:
    unsigned _name = 0;
    std::weak_ptr<Bin> _bin;
};

} // namespace vexa
