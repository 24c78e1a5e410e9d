#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Engine {

// What a command says when its line cannot be carried out: a bad argument, a failed expectation.
class ConsoleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The debug console of one game: named commands and variables, and the last block it printed. The
// built-in commands are there from the start; features add theirs (a command may be several words,
// "print var"). Main thread only.
class Console {
public:
    struct Arguments {
        std::vector<std::string> words;  // after the command's own words
        std::string rest;                // the same, as written (trimmed)
    };
    using Handler = std::function<void(Console&, const Arguments&)>;
    struct Variable {
        std::function<std::string()> get;
        // Throws ConsoleError on a value the variable does not take.
        std::function<void(const std::string&)> set;
    };
    // What the lines run so far ask of whoever feeds the console.
    struct Request {
        int64_t frames = 0;
        double seconds = 0.0;
        bool quit = false;
    };

    Console();
    // Of the current game.
    static Console& Current();

    // `minWords`/`maxWords` bound the arguments; a line outside them is refused before the handler.
    // `usage` is the rest of the command's line in `help`: its arguments, then ": " and what it does
    // (": lists ..." for a command without arguments).
    void AddCommand(std::string name, std::string usage, std::size_t minWords, std::size_t maxWords,
                    Handler handler);
    // For whoever added a command and goes before the console does; a running command finishes.
    void RemoveCommand(std::string_view name);
    void AddVariable(std::string name, Variable variable);
    bool HasCommand(std::string_view name) const;

    // Runs one line; blank lines and comments do nothing. Throws ConsoleError with a message that names
    // what is wrong.
    void Execute(std::string_view line);

    // Prints a block (to the output and as the block `expect` looks at).
    void Print(std::string block);
    const std::string& LastPrinted() const { return lastPrinted_; }
    // How many blocks were printed so far: whether a line printed anything.
    uint64_t PrintCount() const { return printCount_; }
    // Standard output unless set.
    void SetOutput(std::function<void(std::string_view)> output);

    // Handed out once: the next call answers no request until a line asks again.
    Request TakeRequest();
    // Saturates: a wait longer than a game can run is a wait to the end.
    void RequestFrames(int64_t frames);
    void RequestSeconds(double seconds) { request_.seconds += seconds; }
    void RequestQuit() { request_.quit = true; }

private:
    struct Command {
        std::string usage;
        std::size_t minWords = 0;
        std::size_t maxWords = 0;
        Handler handler;
    };
    const Variable& FindVariable(const std::string& name) const;
    // Names the commands a line of unknown words may have meant: those that start with its first word.
    std::string UnknownCommand(std::string_view first) const;

    std::map<std::string, Command, std::less<>> commands_;
    std::map<std::string, Variable, std::less<>> variables_;
    std::function<void(std::string_view)> output_;
    std::string lastPrinted_;
    uint64_t printCount_ = 0;
    Request request_;
};

// Feeds lines to a console as the frames go by: a line at a time until one asks to wait or to quit.
// Names each failure "source:line: message" and stops there.
class ConsoleScript {
public:
    // The next line, or nothing at the end; throws ConsoleError for a line it cannot hand out.
    using LineSource = std::function<std::optional<std::string>()>;

    ConsoleScript(std::string sourceName, LineSource source);
    // The lines of a script file, read as a regular file of limited size; throws FileError.
    static ConsoleScript FromFile(const std::string& path);
    static ConsoleScript FromText(std::string sourceName, std::string_view text);
    // The lines of an open file descriptor (standard input) as they come. While it waits for a line it
    // asks `stopped` a few times a second and ends the script once that says so. A line longer than a
    // script file may be fails the script, unread past that length.
    static ConsoleScript FromDescriptor(std::string sourceName, int descriptor,
                                        std::function<bool()> stopped);

    // Runs the lines that are due at this frame and time; false once the script has ended, quit or failed.
    bool Update(Console& console, int64_t frame, double time);
    // The message of the line that failed.
    const std::optional<std::string>& Failure() const { return failure_; }

private:
    std::string sourceName_;
    LineSource source_;
    int lineNumber_ = 0;
    bool done_ = false;
    std::optional<int64_t> untilFrame_;
    std::optional<double> untilTime_;
    std::optional<std::string> failure_;
};

// A command's number argument: a finite decimal number, else ConsoleError naming the word.
double ReadNumber(const std::string& word);
// A command's coordinate: a number that stays finite as a float, else ConsoleError naming the word.
float ReadCoordinate(const std::string& word);
// A command's whole-number argument from `low` to `high`, else ConsoleError naming the word and `what`
// it should be.
int32_t ReadWholeNumber(const std::string& word, int32_t low, int32_t high, std::string_view what);

}  // namespace Orvane::Engine
