#pragma once

#include <string>
#include <string_view>

#include "Engine/Log.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Features::Analytics {

// While enabled, reports every error logged on the main thread to the first analytics service. It
// listens by standing in front of the log sink that was installed when it was enabled, and hands every
// line on to it.
class ErrorAnalyticsReporter final : public Engine::Component, private Engine::ILogSink {
public:
    // A stack frame of the services platform's sign-in; its "[Authentication]" errors are not reported.
    static constexpr std::string_view AuthenticationNamespace = "Orvane::Engine::Authentication";

    // Reports one logged message: the group is the first 8 non-empty lines of the stack trace joined by
    // line feeds. Failures of the report are swallowed.
    static void HandleLog(std::string_view message, std::string_view stackTrace, Engine::LogLevel level);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Write(Engine::LogLevel level, std::string_view line) override;

    Engine::ILogSink* previous_ = nullptr;
    bool listening_ = false;
};

}  // namespace Orvane::Features::Analytics
