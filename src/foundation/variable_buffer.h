// Room for structures that are followed by a variable amount of data, such as a bitmap header and its colour table.
#pragma once

#include "foundation/byte_reader.h"

#include <cstddef>
#include <memory>

// Copies share the block.
class OVariableBufferBase {
public:
    // Lets go of the current block and holds a new one of `size` bytes, all zero.
    void Allocate(size_t size) { m_block = std::make_shared<Bytes>(size); }

    [[nodiscard]] size_t GetSize() const { return m_block ? m_block->size() : 0; }
    // Null when there is no block or it is empty.
    [[nodiscard]] void* GetData() const { return GetSize() == 0 ? nullptr : m_block->data(); }

private:
    std::shared_ptr<Bytes> m_block;
};

template <typename T>
class OVariableBuffer : public OVariableBufferBase {
public:
    [[nodiscard]] T* Get() const { return static_cast<T*>(GetData()); }
    T* operator->() const { return Get(); }
};
