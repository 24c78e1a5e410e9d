#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "Engine/Text/TextBuilder.h"

namespace Orvane::Engine {

// A text builder rented from the calling thread's pool; it goes back when the handle is disposed or
// destroyed. Rented builders are reused last-in first-out and keep their capacity.
class PooledTextBuilder {
public:
    PooledTextBuilder() = default;
    PooledTextBuilder(PooledTextBuilder&& other) noexcept
        : owned_(std::move(other.owned_)), builder_(other.builder_) {
        other.builder_ = nullptr;
    }
    PooledTextBuilder& operator=(PooledTextBuilder&& other) noexcept;
    PooledTextBuilder(const PooledTextBuilder&) = delete;
    PooledTextBuilder& operator=(const PooledTextBuilder&) = delete;
    ~PooledTextBuilder() { Dispose(); }

    TextBuilder& operator*() const { return *builder_; }
    TextBuilder* operator->() const { return builder_; }
    TextBuilder* Get() const { return builder_; }
    std::string_view View() const { return builder_ ? builder_->View() : std::string_view(); }
    // False once the builder has gone back to the pool.
    bool Owns() const { return owned_ != nullptr; }

    // Gives the builder back to the pool and forgets it.
    void Dispose();
    // Gives the builder back to the pool now but keeps reading it: View() stays valid until the next
    // Rent on this thread, so the text is to be used at once.
    void ReturnNow();

private:
    friend PooledTextBuilder RentTextBuilder();
    explicit PooledTextBuilder(std::unique_ptr<TextBuilder> builder)
        : owned_(std::move(builder)), builder_(owned_.get()) {}

    std::unique_ptr<TextBuilder> owned_;  // empty once given back
    TextBuilder* builder_ = nullptr;
};

// Rents an empty builder from the calling thread's pool (a new one only when the pool is empty).
PooledTextBuilder RentTextBuilder();
// Idle builders in the calling thread's pool.
size_t IdleTextBuilders();

}  // namespace Orvane::Engine
