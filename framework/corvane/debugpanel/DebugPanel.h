#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace corvane::core {
class DebugOptions;
}

namespace corvane::debugpanel {

/// A line of text, read again every frame it is shown.
struct DebugText {
    std::function<std::string()> text;
    /// Drawn as the title of the controls after it. Default false.
    bool heading = false;
};

/// A whole number typed or stepped by the user, read by the buttons of its tab.
struct DebugNumber {
    std::string label;
    int value = 0;
    /// Step of the minus and plus buttons. Default 1.
    int step = 1;
};

/// A switch read by the buttons of its tab.
struct DebugFlag {
    std::string label;
    bool value = false;
};

/// One item picked from a list that is read again every frame it is shown.
struct DebugChoice {
    std::string label;
    std::function<std::vector<std::string>()> items;
    /// Into `items()`; 0 by default.
    int index = 0;
    /// The picked item, or empty when the list is empty.
    std::string Chosen() const;
};

/// An action. It returns the text shown after it succeeded and throws, having changed
/// nothing, for input it cannot use; the panel shows the exception's text.
struct DebugButton {
    std::string label;
    std::function<std::string()> action;
    /// Drawn beside the control before it rather than below. Default false.
    bool sameLine = false;
};

/// Every `DebugOptions` toggle and value, by name, in the order they were added.
struct DebugOptionsList {
    std::shared_ptr<core::DebugOptions> options;
};

using DebugControl =
    std::variant<DebugText, DebugNumber, DebugFlag, DebugChoice, DebugButton, DebugOptionsList>;

/// A page of the panel: its controls, drawn top to bottom.
class DebugTab {
public:
    explicit DebugTab(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    /// The references stay valid for the tab's life: buttons capture them.
    DebugText& AddText(std::function<std::string()> text);
    DebugText& AddHeading(std::string heading);
    DebugNumber& AddNumber(std::string label, int initial, int step = 1);
    DebugFlag& AddFlag(std::string label, bool initial);
    DebugChoice& AddChoice(std::string label, std::function<std::vector<std::string>()> items);
    DebugButton& AddButton(std::string label, std::function<std::string()> action,
                           bool sameLine = false);
    void AddOptions(std::shared_ptr<core::DebugOptions> options);

    const std::vector<std::unique_ptr<DebugControl>>& Controls() const { return controls_; }
    /// The first control of kind T with this label (texts have none), or null.
    template <typename T>
    T* Find(const std::string& label) const {
        for (const auto& control : controls_) {
            if (auto* found = std::get_if<T>(control.get()); found && found->label == label)
                return found;
        }
        return nullptr;
    }

private:
    template <typename T>
    T& Add(T control) {
        controls_.push_back(std::make_unique<DebugControl>(std::move(control)));
        return std::get<T>(*controls_.back());
    }

    std::string name_;
    std::vector<std::unique_ptr<DebugControl>> controls_;
};

/// The debug panel's content and state, apart from any drawing: tabs of controls that modules
/// add as they start, whether it is open, its opacity and the message of the last action.
class DebugPanel {
public:
    /// The tab named `name`, added after the others when it is new.
    DebugTab& Tab(const std::string& name);
    /// Null when there is no such tab.
    DebugTab* FindTab(const std::string& name) const;
    const std::vector<std::unique_ptr<DebugTab>>& Tabs() const { return tabs_; }

    /// Runs the button's action. Its text, or the text of what it threw, becomes the message;
    /// nothing escapes, so a faulty cheat never takes the frame down.
    void Press(const DebugButton& button);
    /// Presses the button `label` of tab `tab`; throws `std::out_of_range` when there is none.
    void Press(const std::string& tab, const std::string& label);
    /// Runs any change made through the panel (a button, an option's new value) as `Press` runs
    /// a button.
    void Run(const std::function<std::string()>& action);

    const std::string& Message() const { return message_; }
    /// True when the last action failed.
    bool MessageIsError() const { return messageIsError_; }

    /// Whether the toggle key may open and close the panel: always in development builds,
    /// in release builds only when the program was asked for the panel. Default false.
    bool ToggleAllowed() const { return toggleAllowed_; }
    void SetToggleAllowed(bool allowed) { toggleAllowed_ = allowed; }
    bool IsOpen() const { return open_; }
    void SetOpen(bool open) { open_ = open; }
    /// The toggle key: opens or closes the panel when that is allowed; true when it did.
    bool Toggle();

    /// Asks the drawing to show tab `name` once it has something to show; the drawing clears
    /// the request when it did.
    void RequestTab(std::string name) { tabRequest_ = std::move(name); }
    const std::string& RequestedTab() const { return tabRequest_; }
    void ClearTabRequest() { tabRequest_.clear(); }

    /// Of the panel's background, 0.2 to 1. Default 0.85.
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = opacity; }

private:
    std::vector<std::unique_ptr<DebugTab>> tabs_;
    std::string message_;
    std::string tabRequest_;
    bool messageIsError_ = false;
    bool toggleAllowed_ = false;
    bool open_ = false;
    float opacity_ = 0.85f;
};

}  // namespace corvane::debugpanel
