#pragma once

namespace game::bowhold {

class LevelView;

/// Knows the level view of the level in place.
class ILevelViewProvider {
public:
    virtual ~ILevelViewProvider() = default;
    /// The current level's view; null before `FindLevelView` or once its content is gone.
    virtual LevelView* Level() const = 0;
    /// Takes the level view of the current level parent's area. Throws `std::runtime_error`
    /// when no level is in place or its area has no level view.
    virtual void FindLevelView() = 0;
};

}  // namespace game::bowhold
