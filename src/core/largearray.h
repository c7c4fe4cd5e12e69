#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

// Zeroed memory of at least `bytes`, or nullptr; given back with
// largeMemoryFree(data, bytes) with the same size.
void *largeMemoryAllocate(size_t bytes);
void largeMemoryFree(void *data, size_t bytes);

// A fixed-size array of plain values that starts all zero bytes, for the
// large tables built in one go (tens of megabytes). Its memory comes straight
// from the system, advised for huge pages where the system offers them: such
// a table is written all over at once, and taking it 4 KiB page by 4 KiB
// page costs more than filling it. T must be valid as all zero bytes.
template <typename T> class LargeArray
{
    static_assert(std::is_trivially_copyable<T>::value && std::is_trivially_destructible<T>::value,
                  "LargeArray holds plain values only");

public:
    LargeArray() = default;
    // count elements, all zero. isNull() when the memory could not be had.
    explicit LargeArray(size_t count)
    {
        if (count > 0 && count <= size_t(-1) / sizeof(T)) {
            m_data = static_cast<T *>(largeMemoryAllocate(count * sizeof(T)));
            if (m_data)
                m_count = count;
        }
    }
    ~LargeArray() { largeMemoryFree(m_data, m_count * sizeof(T)); }
    LargeArray(LargeArray &&other) noexcept { swap(other); }
    LargeArray &operator=(LargeArray &&other) noexcept
    {
        LargeArray gone(std::move(other));
        swap(gone);
        return *this;
    }
    LargeArray(const LargeArray &) = delete;
    LargeArray &operator=(const LargeArray &) = delete;

    void swap(LargeArray &other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_count, other.m_count);
    }
    bool isNull() const { return m_data == nullptr; }
    size_t size() const { return m_count; }
    T *data() { return m_data; }
    const T *data() const { return m_data; }
    T &operator[](size_t i) { return m_data[i]; }
    const T &operator[](size_t i) const { return m_data[i]; }
    T *begin() { return m_data; }
    T *end() { return m_data + m_count; }
    const T *begin() const { return m_data; }
    const T *end() const { return m_data + m_count; }

private:
    T *m_data = nullptr;
    size_t m_count = 0;
};
