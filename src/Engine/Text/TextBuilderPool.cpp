#include "Engine/Text/TextBuilderPool.h"

#include <vector>

namespace Orvane::Engine {
namespace {

// Per thread, so renting needs no lock. The pool owns the idle builders; a rented one belongs to its
// handle until it comes back.
std::vector<std::unique_ptr<TextBuilder>>& ThreadPool() {
    thread_local std::vector<std::unique_ptr<TextBuilder>> idle;
    return idle;
}

}  // namespace

PooledTextBuilder& PooledTextBuilder::operator=(PooledTextBuilder&& other) noexcept {
    if (this != &other) {
        Dispose();
        owned_ = std::move(other.owned_);
        builder_ = other.builder_;
        other.builder_ = nullptr;
    }
    return *this;
}

void PooledTextBuilder::Dispose() {
    ReturnNow();
    builder_ = nullptr;
}

void PooledTextBuilder::ReturnNow() {
    if (owned_)
        ThreadPool().push_back(std::move(owned_));
}

PooledTextBuilder RentTextBuilder() {
    auto& idle = ThreadPool();
    if (idle.empty())
        return PooledTextBuilder(std::make_unique<TextBuilder>());
    std::unique_ptr<TextBuilder> builder = std::move(idle.back());
    idle.pop_back();
    builder->Clear();
    return PooledTextBuilder(std::move(builder));
}

size_t IdleTextBuilders() {
    return ThreadPool().size();
}

}  // namespace Orvane::Engine
