/*
 * Judges reachability from the flags and addresses in the system's interface list, without sending
 * anything.
 */
#include "framework/corvane/core/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace corvane::core {

bool InterfaceReachability::IsReachable() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool reachable = false;
    for (const ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        const bool loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // Null for an interface without an address; entries of other families, such as link-layer
        // ones, do not count either.
        const sockaddr* address = entry->ifa_addr;
        const bool routable =
            address != nullptr && (address->sa_family == AF_INET || address->sa_family == AF_INET6);
        reachable = up && !loopback && routable;
    }
    // A match ends the loop through its condition rather than a return, so the list is always
    // freed.
    freeifaddrs(list);
    return reachable;
}

}  // namespace corvane::core
