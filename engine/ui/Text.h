#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

/// A text label. The text may hold colour tags ("<color=#rrggbbaa>...</color>").
class Text : public Component {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    template <typename F>
    static void Describe(F& f) {
        f.Field("text", &Text::text);
    }

    std::string text;
};

}  // namespace engine
