/*
 * Parses console lines into a command and its arguments, runs the handlers, and feeds in scripts
 * across frames. Execute finds the command and calls its handler, which may print, throw
 * ConsoleError, or leave a request for frames, seconds or quitting. ConsoleScript::Update takes
 * that request after each line and holds back the next one until the wait is over. A script's
 * lines come from a callable built over a file, a text or a descriptor, so Update is the same for
 * all three. A ConsoleError from the source or a line ends the script with a numbered message.
 */
#include "Engine/Console/Console.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include "Engine/Files.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Engine {

namespace {

// A script is a short list of lines written by hand (1 MiB); a console line is held to the same.
constexpr std::size_t MaxScriptBytes = std::size_t{1} << 20;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The words of a line with where each starts, so that the rest after a command can be kept as written.
struct Word {
    // Points into the line that was split, so it is usable only while that line's text lives.
    std::string_view text;
    std::size_t offset = 0;
};

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i]))
            ++i;
        if (i > start)
            words.push_back({line.substr(start, i - start), start});
    }
    return words;
}

// Over a year of frames at 60 a second; added to any frame count a game reaches, it stays countable.
constexpr int64_t MostFrames = std::numeric_limits<int32_t>::max();

int64_t ReadFrames(const std::string& text) {
    int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so comparing the end pointer is what
    // refuses "12x". An empty word or a value beyond int64_t shows up in ec.
    if (ptr != text.data() + text.size() || ec != std::errc{} || value < 0 || value > MostFrames)
        throw ConsoleError(
            fmt::format("frames takes a whole number from 0 to {}, not '{}'", MostFrames, Printable(text)));
    return value;
}

double ReadSeconds(const std::string& text) {
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which the isfinite test turns away; an endless wait
    // would never let the next line run.
    if (ptr != text.data() + text.size() || ec != std::errc{} || !std::isfinite(value) || value < 0.0)
        throw ConsoleError(
            fmt::format("wait takes a number of seconds of 0 or more, not '{}'", Printable(text)));
    return value;
}

}  // namespace

// The built-in commands use the same AddCommand as the features' own, so a later AddCommand with
// one of these names replaces it.
Console::Console() {
    AddCommand("frames", "N: lets N frames pass before the next line", 1, 1,
               [](Console& c, const Arguments& a) { c.RequestFrames(ReadFrames(a.words[0])); });
    AddCommand("wait", "SECONDS: lets SECONDS of game time pass before the next line", 1, 1,
               [](Console& c, const Arguments& a) { c.RequestSeconds(ReadSeconds(a.words[0])); });
    AddCommand("set", "VARIABLE VALUE: sets a debug variable", 2, 2,
               [](Console& c, const Arguments& a) { c.FindVariable(a.words[0]).set(a.words[1]); });
    AddCommand("print var", "NAME: prints a debug variable", 1, 1, [](Console& c, const Arguments& a) {
        c.Print(fmt::format("{} = {}", a.words[0], c.FindVariable(a.words[0]).get()));
    });
    AddCommand("quit", ": ends the game after this line", 0, 0,
               [](Console& c, const Arguments&) { c.RequestQuit(); });
    AddCommand(
        "expect", "TEXT: fails unless the last printed block contains TEXT", 1, SIZE_MAX,
        [](Console& c, const Arguments& a) {
            // Compares with the text as written, inner spaces included. Nothing is printed on
            // success, so several expectations in a row can look at the same block.
            if (c.LastPrinted().find(a.rest) == std::string::npos)
                throw ConsoleError(fmt::format("expected '{}' in the last printed block, which reads '{}'",
                                               Printable(a.rest), Printable(c.LastPrinted())));
        });
    AddCommand("help", ": lists every command with its arguments", 0, 0, [](Console& c, const Arguments&) {
        std::string text = "commands:";
        // A usage that starts with ':' has no arguments and joins the name directly: "quit: ends
        // ..." beside "frames N: lets ...".
        for (const auto& [name, command] : c.commands_)
            text += fmt::format("\n  {}{}{}", name, command.usage.starts_with(':') ? "" : " ", command.usage);
        c.Print(std::move(text));
    });
}

Console& Console::Current() {
    return Runtime::Slot<Console>();
}

void Console::AddCommand(std::string name, std::string usage, std::size_t minWords, std::size_t maxWords,
                         Handler handler) {
    commands_.insert_or_assign(std::move(name),
                               Command{std::move(usage), minWords, maxWords, std::move(handler)});
}

void Console::RequestFrames(int64_t frames) {
    // Compares with the room that is left instead of adding first, because signed overflow is
    // undefined. Requests made by one line add up.
    request_.frames = frames > std::numeric_limits<int64_t>::max() - request_.frames
                          ? std::numeric_limits<int64_t>::max()
                          : request_.frames + frames;
}

void Console::RemoveCommand(std::string_view name) {
    // An unknown name is ignored. The map's transparent comparator lets find take a string_view
    // without building a string.
    if (const auto found = commands_.find(name); found != commands_.end())
        commands_.erase(found);
}

void Console::AddVariable(std::string name, Variable variable) {
    variables_.insert_or_assign(std::move(name), std::move(variable));
}

bool Console::HasCommand(std::string_view name) const {
    return commands_.find(name) != commands_.end();
}

// The reference stays good until the variable is destroyed: adding other names to the map does not
// move it.
const Console::Variable& Console::FindVariable(const std::string& name) const {
    const auto found = variables_.find(name);
    if (found == variables_.end())
        throw ConsoleError(fmt::format("unknown variable '{}'", Printable(name)));
    return found->second;
}

// The space at the end of the prefix keeps whole words apart: "print" suggests 'print var' but
// would not suggest a command named "printer". Keys with a common prefix lie next to each other in
// the sorted map, so the loop starts at lower_bound and stops at the first key without it.
std::string Console::UnknownCommand(std::string_view first) const {
    std::string meant;
    const std::string prefix = std::string(first) + ' ';
    for (auto it = commands_.lower_bound(prefix); it != commands_.end() && it->first.starts_with(prefix);
         ++it)
        meant += fmt::format("{}'{}'", meant.empty() ? "" : ", ", it->first);
    if (meant.empty())
        return fmt::format("unknown command '{}'", Printable(first));
    return fmt::format("unknown command '{}' (the commands that start with it: {})", Printable(first), meant);
}

void Console::Execute(std::string_view line) {
    line = Trim(line);
    // A '#' starts a comment only as the first character after trimming; later in a line it
    // belongs to the arguments.
    if (line.empty() || line.front() == '#')
        return;
    const std::vector<Word> words = SplitWords(line);
    // The longest run of leading words that names a command: "print var x" before "print".
    const Command* command = nullptr;
    std::string name;
    std::size_t used = 0;
    std::string candidate;
    // The search goes on after a match, since a longer name may follow. For "print  var x" the
    // candidates are "print", "print var" and "print var x"; the second matches, so used is 2 and
    // "x" is the argument. Joining with single spaces makes the spacing typed between the words
    // irrelevant.
    for (std::size_t n = 0; n < words.size(); ++n) {
        if (n > 0)
            candidate += ' ';
        candidate += words[n].text;
        if (const auto found = commands_.find(candidate); found != commands_.end()) {
            command = &found->second;
            name = candidate;
            used = n + 1;
        }
    }
    // There is at least one word here, because the trimmed line is not empty.
    if (command == nullptr)
        throw ConsoleError(UnknownCommand(words[0].text));
    Arguments arguments;
    for (std::size_t n = used; n < words.size(); ++n)
        arguments.words.emplace_back(words[n].text);
    // Cut from the line itself instead of joined from the words, so "expect a  b" keeps both
    // spaces in rest while words holds "a" and "b".
    if (used < words.size())
        arguments.rest = std::string(Trim(line.substr(words[used].offset)));
    const std::size_t count = arguments.words.size();
    if (count < command->minWords || count > command->maxWords) {
        if (command->minWords == command->maxWords)
            throw ConsoleError(fmt::format("'{}' takes {} argument{}, not {}", name, command->minWords,
                                           command->minWords == 1 ? "" : "s", count));
        throw ConsoleError(fmt::format("'{}' takes at least {} argument{}", name, command->minWords,
                                       command->minWords == 1 ? "" : "s"));
    }
    // A handler that removes or replaces commands must not pull the running one from under it.
    const Handler handler = command->handler;
    handler(*this, arguments);
}

void Console::Print(std::string block) {
    // The output gets its view before the block is moved into lastPrinted_; the other order would
    // hand it a moved-from string. During the call LastPrinted() still gives the previous block.
    if (output_) {
        output_(block);
    } else {
        std::fwrite(block.data(), 1, block.size(), stdout);
        std::fputc('\n', stdout);
        // Flushed per block, so that a program reading the output through a pipe sees the answer
        // before it sends its next line.
        std::fflush(stdout);
    }
    lastPrinted_ = std::move(block);
    ++printCount_;
}

void Console::SetOutput(std::function<void(std::string_view)> output) {
    output_ = std::move(output);
}

Console::Request Console::TakeRequest() {
    // Taking and clearing in one step keeps one line's wait from being applied again after the
    // next line.
    return std::exchange(request_, Request{});
}

ConsoleScript::ConsoleScript(std::string sourceName, LineSource source)
    : sourceName_(std::move(sourceName)), source_(std::move(source)) {}

ConsoleScript ConsoleScript::FromFile(const std::string& path) {
    auto bytes = Files::ReadPath(path, MaxScriptBytes);
    if (!bytes)
        throw FileError(fmt::format("cannot read the script {}: no such file", path), path,
                        std::make_error_code(std::errc::no_such_file_or_directory));
    // FromText copies the lines into strings of its own, so the bytes may go when this returns.
    return FromText(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

ConsoleScript ConsoleScript::FromText(std::string sourceName, std::string_view text) {
    // Shared, so that copying the std::function does not copy the lines; the position `next`
    // belongs to each copy.
    auto lines = std::make_shared<std::vector<std::string>>();
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a final line end find gives npos, which min brings down to the size. "a\n\nb\n"
        // yields "a", "" and "b": empty lines are kept so that the line numbers in messages match
        // the text, and the last line end adds no further line.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines->emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return ConsoleScript(std::move(sourceName),
                         [lines, next = std::size_t{0}]() mutable -> std::optional<std::string> {
                             if (next >= lines->size())
                                 return std::nullopt;
                             return (*lines)[next++];
                         });
}

ConsoleScript ConsoleScript::FromDescriptor(std::string sourceName, int descriptor,
                                            std::function<bool()> stopped) {
    struct Input {
        int descriptor;
        std::function<bool()> stopped;
        std::string pending;      // read, not yet handed out
        std::size_t scanned = 0;  // of `pending`, known to hold no line end
        bool ended = false;
    };
    // Copies of the source share this one buffer, so text already read from the descriptor is not
    // lost or handed out twice.
    auto input = std::make_shared<Input>(Input{descriptor, std::move(stopped), {}, 0, false});
    return ConsoleScript(std::move(sourceName), [input]() -> std::optional<std::string> {
        Input& in = *input;
        while (true) {
            // Continues where the last search ended, so a long line that arrives in many chunks is
            // not searched again from its start.
            const std::size_t end = in.pending.find('\n', in.scanned);
            // Refused as soon as it is known to be too long: the rest of it is never read.
            if (std::min(end, in.pending.size()) > MaxScriptBytes)
                throw ConsoleError("the line is longer than 1 MiB");
            if (end != std::string::npos) {
                std::string line = in.pending.substr(0, end);
                in.pending.erase(0, end + 1);
                // What remains after the erased line has not been searched yet and may already
                // hold further lines.
                in.scanned = 0;
                return line;
            }
            in.scanned = in.pending.size();
            // A last line without a line end is still handed out; the call after that finds
            // nothing pending and ends the script.
            if (in.ended) {
                if (in.pending.empty())
                    return std::nullopt;
                return std::exchange(in.pending, {});
            }
            // Asked only when no complete line is pending: lines already received are handed out
            // first, while an unfinished one is dropped.
            if (in.stopped())
                return std::nullopt;
            // Woken now and then to look at `stopped`: a signal may come just before the wait begins.
            pollfd waiting{in.descriptor, POLLIN, 0};
            const int ready = ::poll(&waiting, 1, 100);
            if (ready < 0 && errno != EINTR)
                throw ConsoleError(fmt::format("cannot read the next line: {}", std::strerror(errno)));
            // Covers both the timeout and an interrupted wait; either way the loop goes round and
            // asks `stopped` again.
            if (ready <= 0)
                continue;
            char chunk[64 * 1024];
            // poll also returns when the other end has closed, and read then gives 0, the end of
            // the input. An interrupted read, or one with nothing to give, just leads to another
            // round.
            const ssize_t count = ::read(in.descriptor, chunk, sizeof chunk);
            if (count < 0 && errno != EINTR && errno != EAGAIN)
                throw ConsoleError(fmt::format("cannot read the next line: {}", std::strerror(errno)));
            if (count == 0)
                in.ended = true;
            if (count > 0)
                in.pending.append(chunk, static_cast<std::size_t>(count));
        }
    });
}

// Runs line after line within one call until a wait is pending or the script is done. Once done,
// later calls return false without touching the source.
bool ConsoleScript::Update(Console& console, int64_t frame, double time) {
    while (!done_) {
        // When both waits are set, both have to be over before the next line is fetched.
        if (untilFrame_ && frame < *untilFrame_)
            return true;
        if (untilTime_ && time < *untilTime_)
            return true;
        untilFrame_.reset();
        untilTime_.reset();
        std::optional<std::string> line;
        try {
            line = source_();
        } catch (const ConsoleError& e) {
            // The line could not be fetched and so is not counted yet, hence the + 1; a failure in
            // Execute below comes after the count. Other exception types pass through to the
            // caller.
            failure_ = fmt::format("{}:{}: {}", sourceName_, lineNumber_ + 1, e.what());
            done_ = true;
            break;
        }
        if (!line) {
            done_ = true;
            break;
        }
        ++lineNumber_;
        try {
            console.Execute(*line);
        } catch (const ConsoleError& e) {
            failure_ = fmt::format("{}:{}: {}", sourceName_, lineNumber_, e.what());
            done_ = true;
            break;
        }
        const Console::Request request = console.TakeRequest();
        // Ends the loop at its next test, even if the same request also asked for a wait.
        if (request.quit)
            done_ = true;
        // "frames 3" run at frame 10 sets 13: the calls at 11 and 12 return true at once and the
        // next line runs at 13. "frames 0" sets nothing, so the next line runs in this same call.
        // The sum is capped at the largest int64_t.
        if (request.frames > 0)
            untilFrame_ = request.frames > std::numeric_limits<int64_t>::max() - frame
                              ? std::numeric_limits<int64_t>::max()
                              : frame + request.frames;
        // Counted from the time passed to this call: "wait 0.5" at 2.0 holds the script until a
        // call with 2.5 or more.
        if (request.seconds > 0.0)
            untilTime_ = time + request.seconds;
    }
    return false;
}

double ReadNumber(const std::string& word) {
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ptr != word.data() + word.size() || ec != std::errc{} || !std::isfinite(value))
        throw ConsoleError(fmt::format("'{}' is no number", Printable(word)));
    return value;
}

float ReadCoordinate(const std::string& word) {
    float value = 0.0f;
    const char* end = word.data() + word.size();
    // Parsed as a float from the start, so that a number such as "1e39" is reported as out of
    // range instead of being narrowed from a double later.
    const auto [parsed, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || parsed != end || !std::isfinite(value))
        throw ConsoleError(fmt::format("'{}' is no coordinate (a number of at most {:g} either way)",
                                       Printable(word), std::numeric_limits<float>::max()));
    return value;
}

int32_t ReadWholeNumber(const std::string& word, int32_t low, int32_t high, std::string_view what) {
    int32_t value = 0;
    const char* end = word.data() + word.size();
    const auto [parsed, error] = std::from_chars(word.data(), end, value);
    // Both bounds are allowed values. A number too large for int32_t, such as "3000000000", fails
    // through the error code, with value left at 0, so the range test alone would not catch it.
    if (error != std::errc() || parsed != end || value < low || value > high)
        throw ConsoleError(fmt::format("'{}' is no {} ({} to {})", Printable(word), what, low, high));
    return value;
}

}  // namespace Orvane::Engine
