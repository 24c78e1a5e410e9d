#include <gtest/gtest.h>

#include <memory>

#include "Engine/Runtime/Runtime.h"

namespace {

// Every test runs in engine state of its own, as a game does, so nothing one test leaves behind (scenes,
// the data folder, services, the random source) reaches the next one in the same process.
class FreshRuntimePerTest final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        runtime_ = std::make_unique<Orvane::Engine::Runtime>();
    }
    void OnTestEnd(const testing::TestInfo&) override { runtime_.reset(); }

private:
    std::unique_ptr<Orvane::Engine::Runtime> runtime_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRuntimePerTest);
    return RUN_ALL_TESTS();
}
