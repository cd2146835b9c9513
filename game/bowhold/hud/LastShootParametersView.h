#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game::bowhold {

/// The read-out of the last shot: empty until the first release, then its authored text as a
/// format of the shot's strength ({0}, percent) and angle ({1}, degrees).
class LastShootParametersView : public engine::Component {
public:
    engine::Handle<engine::Text> lastShootText;
    /// Taken from the label's authored text before the first frame.
    std::string angleFormat;

    void Start() override;
    void UpdateParameters(int force, int angle);

    template <typename F>
    static void Describe(F& f) {
        f.Field("lastShootText", &LastShootParametersView::lastShootText);
    }
};

}  // namespace game::bowhold
