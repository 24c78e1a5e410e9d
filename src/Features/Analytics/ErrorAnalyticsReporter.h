#pragma once

#include <string>
#include <string_view>

#include "Engine/Log.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Features::Analytics {

// While enabled, reports every error logged on the main thread to the first analytics service, as a
// listener of the log.
class ErrorAnalyticsReporter final : public Engine::Component, private Engine::ILogListener {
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
    void OnLogLine(Engine::LogLevel level, std::string_view line) override;
};

}  // namespace Orvane::Features::Analytics
