/*
 * Builds the panel's tabs and controls and runs the actions behind them. Modules get or create a
 * tab by name and add controls to it; both are held by pointer, so references to them survive
 * later additions. Both `Press` forms end in `Run`, which turns an action's outcome into the
 * panel's message.
 */
#include "framework/corvane/debugpanel/DebugPanel.h"

#include <exception>
#include <stdexcept>

namespace corvane::debugpanel {

std::string DebugChoice::Chosen() const {
    // Read once, so the bounds check and the returned item use the same list.
    const std::vector<std::string> all = items ? items() : std::vector<std::string>{};
    if (all.empty())
        return {};
    // An index outside the list falls back to the first item: with three items, 2 picks the last,
    // while 3 or -1 picks item 0.
    return all[index >= 0 && index < static_cast<int>(all.size()) ? index : 0];
}

DebugText& DebugTab::AddText(std::function<std::string()> text) {
    return Add(DebugText{std::move(text)});
}

DebugText& DebugTab::AddHeading(std::string heading) {
    return Add(DebugText{[heading = std::move(heading)] { return heading; }, true});
}

DebugNumber& DebugTab::AddNumber(std::string label, int initial, int step) {
    return Add(DebugNumber{std::move(label), initial, step});
}

DebugFlag& DebugTab::AddFlag(std::string label, bool initial) {
    return Add(DebugFlag{std::move(label), initial});
}

DebugChoice& DebugTab::AddChoice(std::string label,
                                 std::function<std::vector<std::string>()> items) {
    return Add(DebugChoice{std::move(label), std::move(items)});
}

DebugButton& DebugTab::AddButton(std::string label, std::function<std::string()> action,
                                 bool sameLine) {
    return Add(DebugButton{std::move(label), std::move(action), sameLine});
}

void DebugTab::AddOptions(std::shared_ptr<core::DebugOptions> options) {
    Add(DebugOptionsList{std::move(options)});
}

DebugTab& DebugPanel::Tab(const std::string& name) {
    if (DebugTab* tab = FindTab(name))
        return *tab;
    tabs_.push_back(std::make_unique<DebugTab>(name));
    return *tabs_.back();
}

DebugTab* DebugPanel::FindTab(const std::string& name) const {
    for (const auto& tab : tabs_) {
        if (tab->Name() == name)
            return tab.get();
    }
    return nullptr;
}

void DebugPanel::Press(const DebugButton& button) {
    Run(button.action);
}

void DebugPanel::Run(const std::function<std::string()>& action) {
    try {
        // A missing action counts as a success with an empty message, which clears the previous
        // one.
        message_ = action ? action() : std::string();
        messageIsError_ = false;
    } catch (const std::exception& error) {
        message_ = error.what();
        messageIsError_ = true;
    }
}

// A failed lookup throws to the caller, outside `Run`, and leaves the panel's message as it was.
void DebugPanel::Press(const std::string& tab, const std::string& label) {
    const DebugTab* found = FindTab(tab);
    const DebugButton* button = found ? found->Find<DebugButton>(label) : nullptr;
    if (button == nullptr)
        throw std::out_of_range("The debug panel has no button " + label + " in tab " + tab);
    Press(*button);
}

// Only this path checks the permission; `SetOpen` changes the state regardless.
bool DebugPanel::Toggle() {
    if (!toggleAllowed_)
        return false;
    open_ = !open_;
    return true;
}

}  // namespace corvane::debugpanel
