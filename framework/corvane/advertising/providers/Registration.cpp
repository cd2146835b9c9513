/*
 * Enters the fake ad window type in the global component registry, under the name that templates
 * use.
 */
#include "framework/corvane/advertising/providers/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/corvane/advertising/providers/FakeAdWindow.h"

namespace corvane::advertising {

void RegisterAdProviderComponents() {
    engine::ComponentRegistry::Global().Register<FakeAdWindow>("FakeAdWindow");
}

}  // namespace corvane::advertising
