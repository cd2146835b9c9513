#pragma once

namespace corvane::core {

/// Whether the machine can reach a network at all (not whether a given service answers).
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual bool IsReachable() const = 0;
};

/// Reachable while some network interface other than loopback is up and has an address.
/// Asked afresh on every call, so a cable pulled mid-run is noticed; it never blocks.
class InterfaceReachability : public INetworkReachability {
public:
    bool IsReachable() const override;
};

}  // namespace corvane::core
