/*
 * Declares the reporting interface as two matching families: untagged calls, and WithTag calls
 * that take the same arguments after a leading tag. An event carries no parameter, one int, one
 * text or an ordered list of mixed values, while purchases have a call of their own.
 * SpecificTagsEventsRouter picks between the families: the untagged one in its All mode, the
 * tagged one once per tag in its Specific mode.
 */
#pragma once

#include <string>

#include "framework/corvane/analytics/EventParameters.h"
#include "framework/corvane/analytics/SpendingInfo.h"

namespace corvane::analytics {

/// The one facade game code reports through. Every call goes to each installed platform
/// (with a tag: only to those carrying it, and to the debug log); no call ever throws.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void TrackGameEvent(const std::string& eventName) = 0;
    // Only int and text have a single-value form. A bool or float given here converts to int, so
    // true arrives as 1 and 2.5f as 2; pass an EventParameters list to keep the type.
    virtual void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                                int param) = 0;
    virtual void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                                const std::string& param) = 0;
    virtual void TrackGameEvent(const std::string& eventName,
                                const EventParameters& parameters) = 0;
    virtual void TrackBusinessEvent(const std::string& currency, double amount,
                                    const SpendingInfo& info, const std::string& cartType,
                                    const std::string& receiptInApp,
                                    const std::string& transactionId) = 0;

    /// An empty tag sends to every platform.
    virtual void TrackGameEventWithTag(const std::string& tag, const std::string& eventName) = 0;
    virtual void TrackGameEventWithTag(const std::string& tag, const std::string& eventName,
                                       const std::string& paramName, int param) = 0;
    virtual void TrackGameEventWithTag(const std::string& tag, const std::string& eventName,
                                       const std::string& paramName, const std::string& param) = 0;
    virtual void TrackGameEventWithTag(const std::string& tag, const std::string& eventName,
                                       const EventParameters& parameters) = 0;
    // Arguments after the tag have the same meaning and order as in TrackBusinessEvent.
    virtual void TrackBusinessEventWithTag(const std::string& tag, const std::string& currency,
                                           double amount, const SpendingInfo& info,
                                           const std::string& cartType,
                                           const std::string& receiptInApp,
                                           const std::string& transactionId) = 0;
};

}  // namespace corvane::analytics
