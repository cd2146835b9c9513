#pragma once

#include "framework/corvane/advertising/IAdEventTracker.h"

namespace corvane::advertising {

/// An ad source (a mediation service, a development stand-in, or none). At most one ad shows at
/// a time: a new show request closes a pending one. Bound by a provider module.
class IAdProvider : public IAdEventTracker {
public:
    /// Called once by the `Advertiser` when it starts.
    virtual void Start() = 0;
};

}  // namespace corvane::advertising
