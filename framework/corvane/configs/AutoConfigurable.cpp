/*
 * Holds the one program-wide registry, created on the first call to Program.
 */
#include "framework/corvane/configs/AutoConfigurable.h"

namespace corvane::configs {

AutoConfigurableRegistry& AutoConfigurableRegistry::Program() {
    static AutoConfigurableRegistry registry;
    return registry;
}

}  // namespace corvane::configs
