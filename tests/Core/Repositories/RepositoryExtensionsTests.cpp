/*
 * Checks that the two save helpers, called on a repository, run their command at once on the
 * runners of that command. Small runners write their names into a shared journal, which shows
 * after each call who ran and in what order.
 */
#include "Core/Repositories/RepositoryExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Repositories/RepositoryFixture.h"
#include "Core/Saving/SaveCommands.h"

namespace Orvane::Core {
namespace {

inline std::vector<std::string> saveJournal;

// The command type decides which bin a runner can join, so one template serves both kinds of save.
template <class TC>
class SaveRunner final : public ICommandRunner<TC> {
public:
    explicit SaveRunner(std::string name) : name_(std::move(name)) {}
    void Run(TC, GameContext&) override { saveJournal.push_back(name_); }

private:
    std::string name_;
};

TEST(RepositoryExtensions, EachSaveRunsAtOnceOnEveryRunnerOfItsOwnCommand) {
    GameContext ctx;
    SaveRunner<DeferredSaveCommand> deferred1("deferred 1");
    SaveRunner<DeferredSaveCommand> deferred2("deferred 2");
    SaveRunner<ImmediateSaveCommand> immediate("immediate");
    // The bins keep pointers to runners on the stack, which therefore have to live until the last
    // save call.
    Add(ctx.GetBin<ICommandRunner<DeferredSaveCommand>*>(), &deferred1);
    Add(ctx.GetBin<ICommandRunner<DeferredSaveCommand>*>(), &deferred2);
    Add(ctx.GetBin<ICommandRunner<ImmediateSaveCommand>*>(), &immediate);
    // Neither set up nor initialised, since the helpers here need no save data, only the runners
    // in the context.
    const Tests::Repos::AlphaRepository repository;

    RequestSave(repository, ctx);
    EXPECT_EQ(saveJournal, (std::vector<std::string>{"deferred 1", "deferred 2"}));
    // The journal is not cleared in between, so the next check also shows that the deferred
    // runners did not run again.
    SaveImmediately(repository, ctx);
    EXPECT_EQ(saveJournal, (std::vector<std::string>{"deferred 1", "deferred 2", "immediate"}));
    // Run, not queued: nothing is left for the commands' own runner subsystems.
    EXPECT_EQ(ctx.GetBin<DeferredSaveCommand>().elems.length, 0);
    EXPECT_EQ(ctx.GetBin<ImmediateSaveCommand>().elems.length, 0);
}

}  // namespace
}  // namespace Orvane::Core
