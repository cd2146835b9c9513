#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "framework/corvane/commands/Command.h"
#include "framework/corvane/ui/UiBuilder.h"

namespace corvane::ui {

/// A sequence step that opens a W at the local root (no options, no background) unless one
/// is open already; it does not wait for the window to close.
template <typename W>
class WindowCreationWrapper : public commands::Command {
public:
    explicit WindowCreationWrapper(std::shared_ptr<UiBuilder> builder)
        : builder_(std::move(builder)) {}
    engine::Task<void> Execute() override {
        if (builder_->FindWindow<W>() == nullptr)
            builder_->CreateWindow<W>(UiRootType::Local);
        return engine::CompletedTask();
    }

private:
    std::shared_ptr<UiBuilder> builder_;
};

/// A sequence step that closes the first open W, if there is one.
template <typename W>
class CloseWindowCommand : public commands::Command {
public:
    explicit CloseWindowCommand(std::shared_ptr<UiBuilder> builder)
        : builder_(std::move(builder)) {}
    engine::Task<void> Execute() override {
        if (W* window = builder_->FindWindow<W>())
            window->Close();
        return engine::CompletedTask();
    }

private:
    std::shared_ptr<UiBuilder> builder_;
};

}  // namespace corvane::ui
