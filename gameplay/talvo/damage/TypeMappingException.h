#pragma once

#include "engine/resources/ResourceError.h"

namespace talvo::damage {

/// A modifier or creator class that maps to nothing this library can build. It is a
/// `ResourceError` because it comes from data: readers of templates and settings treat it as
/// the bad file it is.
class TypeMappingException : public engine::ResourceError {
public:
    using engine::ResourceError::ResourceError;
};

}  // namespace talvo::damage
