#pragma once

#include <string>

#include "engine/console/commands.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {

// The log window with its command line. It shows while its object does.
class Console : public Component {
public:
    static constexpr int depth = 1000;

    explicit Console(const Commands& commands) : commands(commands) {}

    Signal<> shareRequested;

    void Awake() override;
    void OnEnable() override { wantsFocus = true; }

private:
    void ShowWidgets();
    void ShowLog();
    void ShowCommandLine();
    void Submit();
    void ListCommands();

    const Commands& commands;
    char line[200] = "";
    bool wantsFocus = false;
};

// The kept log lines as one text.
std::string LogText();

} // namespace engine
