#pragma once

#include <string_view>

namespace Dunvark {

/// Facts about the running program, and its wish to end.
class Application {
public:
    explicit Application(bool editor) : editor_(editor) {}

    static std::string_view Version();
    static std::string_view Platform();
    /// Whether the developers' test keys and shortcuts are on.
    bool IsEditor() const { return editor_; }

    /// The program ends after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

private:
    bool editor_;
    bool quitRequested_ = false;
};

Application& App();

}  // namespace Dunvark
