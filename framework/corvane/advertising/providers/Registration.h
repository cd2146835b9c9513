#pragma once

namespace corvane::advertising {

/// Registers the fake ad window component for templates.
void RegisterAdProviderComponents();

}  // namespace corvane::advertising
